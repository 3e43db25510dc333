#pragma once

// The channel list's rows, read on demand from the catalogue through visibleIndex: the list
// keeps no copy of channel data, only the number of rows the last rebuild produced.
//
// A channel with a logo address (CatalogueModel::attributes) shows its logo beside its state
// image in the Channel column once the logo provider has it; the view asks only for the rows it
// paints, so only those logos are fetched. Rows without a logo look as before and cost one hash
// lookup more.
//
// The Now column shows the title of the programme running on a row's channel, from a provider
// the window sets (browse knows no guide). Only the rows the view paints ask; an answer is kept
// per row until its programme ends, and a timer set for the earliest such end repaints the column
// then, so no row is asked twice within one programme.

#include "catalogue/model.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

class ChannelTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kChannel = 0, kGenre, kRating, kBitrate, kComments, kNow, kColumnCount };
  // A header click sorts by the columns before Now; Now sorts nothing.
  static constexpr int kSortColumnCount = kNow;
  static constexpr int kStateImageCount = 6;
  // The Channel column's picture: the 16-pixel state image, then a logo fitted into a slot of
  // kLogoSlotWidth x 16 pixels.
  static constexpr int kStateImageSide = 16;
  static constexpr int kLogoGap = 3;
  static constexpr int kLogoSlotWidth = 32;

  explicit ChannelTableModel(const CatalogueModel& catalogue, QObject* parent = nullptr);

  // Header caption and initial width in pixels of each column.
  static QString caption(int column);
  static int initialWidth(int column);
  // Background of a user-defined channel's row (the window sets one that suits the theme); other
  // rows have the view's own base colour.
  QColor userChannelColor() const { return userChannelColor_; }
  void setUserChannelColor(const QColor& color) { userChannelColor_ = color; }

  // Six images indexed by the channel's flag state.
  void setStateImages(const QList<QIcon>& images);

  // The small picture for a logo address, or a null one while it is not at hand (asking may start
  // its fetch). Without a provider no logos are shown.
  using LogoProvider = std::function<QPixmap(const QString& address)>;
  void setLogoProvider(LogoProvider provider);
  // The logo of this address is at hand now: the rows shown that asked for it are repainted.
  void logoArrived(const QString& address);

  // The Now column's answer for a channel: the programme's title ("" for none) and the UTC second
  // up to which it holds (the programme's end, the next one's start; kNowForever while the guide
  // has nothing coming for the channel).
  struct NowTitle {
    QString title;
    qint64 untilUtc = 0;
  };
  static constexpr qint64 kNowForever = std::numeric_limits<qint64>::max();
  // One answer for each position in catalogue.channels, in the same order, at atUtc.
  using NowProvider = std::function<std::vector<NowTitle>(const std::vector<int32_t>& positions, qint64 atUtc)>;
  // Without a provider the Now column stays empty.
  void setNowProvider(NowProvider provider);
  // The guide changed: every row asks again when it is next painted.
  void refreshNow();

  // Rows shown; the first rows entries of visibleIndex are valid.
  void setRowCount(int rows);
  int rows() const { return rows_; }

  // Bulk updates nest; the views learn of all changes once, when the outermost one closes.
  void beginBulkUpdate();
  void endBulkUpdate();

  // Position in info.channels of a row; -1 for a row that is not shown.
  int position(int row) const;
  const Channel* channel(int row) const;
  // A row's channel name and homepage, "" for a row that is not shown; its favorite mark.
  QString nameAt(int row) const;
  QString homepageAt(int row) const;
  bool isFavoriteAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text of a cell as the list shows it (the Now column's comes from the provider).
  QString cellText(const Channel& channel, int column) const;

 private:
  struct Decorated {
    QPixmap picture;
    qint64 logoKey = 0;  // the logo pixmap it was made from
  };
  QPixmap decorated(const QString& address, const QPixmap& logo, int status) const;
  void noteWaiting(const QString& address, int row) const;
  void forgetWaitingRows();
  QString nowTitle(int row, int32_t position) const;
  void forgetNowTitles();
  void armNowTimer() const;
  void nowBoundaryPassed();

  const CatalogueModel& catalogue_;
  QList<QIcon> stateImages_;
  QColor userChannelColor_{192, 220, 192};
  int rows_ = 0;
  int bulkDepth_ = 0;
  LogoProvider logoProvider_;
  // State image and logo together, by logo address and state.
  mutable QCache<std::pair<QString, int>, Decorated> decorated_{512};
  // Rows painted without their logo, by logo address; past a bound, an arrival repaints the column.
  mutable QHash<QString, QList<int>> waitingRows_;
  mutable int waitingCount_ = 0;
  mutable bool waitingOverflow_ = false;
  // The Now column: answers by row (with the position they are for), and the timer for the
  // earliest end among them.
  struct NowCell {
    int32_t position = -1;
    QString title;
    qint64 untilUtc = 0;
  };
  NowProvider nowProvider_;
  mutable QHash<int, NowCell> nowCells_;
  mutable QTimer nowTimer_;
  mutable qint64 nowTimerAt_ = 0;  // the UTC second the timer is set for, 0 while it is not
};
