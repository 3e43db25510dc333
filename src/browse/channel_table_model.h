#pragma once

// The channel list's rows, read on demand from the catalogue through visibleIndex: the list
// keeps no copy of channel data, only the number of rows the last rebuild produced.

#include "catalogue/model.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>

class ChannelTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kChannel = 0, kGenre, kRating, kBitrate, kComments, kColumnCount };
  static constexpr int kStateImageCount = 6;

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

  // The text of a cell as the list shows it.
  QString cellText(const Channel& channel, int column) const;

 private:
  const CatalogueModel& catalogue_;
  QList<QIcon> stateImages_;
  QColor userChannelColor_{192, 220, 192};
  int rows_ = 0;
  int bulkDepth_ = 0;
};
