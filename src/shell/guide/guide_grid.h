#pragma once

// The programme grid: time across (half-hour ticks in local time), channels down, a line at
// now. Painted by hand and only what the viewport shows, so a week of a few hundred channels
// scrolls as quickly as an hour of one.
//
// Keys: Left and Right step through a channel's programmes, Up and Down move to the programme
// of the next channel at the same time, Page Up and Page Down by a screen of channels, Home
// back to now, Return or Enter plays the channel. A click selects, a double click plays. While
// the user has not scrolled it away, the grid moves along with the clock.

#include "shell/guide/guide_channels.h"

#include "guide/guide_types.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QTimer>
#include <functional>
#include <vector>

struct GuideGridRow {
  GuideListChannel channel;
  std::vector<GuideProgramme> programmes;  // by start, none overlapping
};

class GuideGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  static constexpr int kChannelColumnWidth = 160;
  static constexpr int kHeaderHeight = 26;
  static constexpr int kRowHeight = 40;
  static constexpr int kPixelsPerHalfHour = 120;
  // Now stands this far from the timeline's left edge when the grid is at now.
  static constexpr qint64 kNowLeadSeconds = 30 * 60;

  struct Cell {
    int row = -1;
    int index = -1;  // in the row's programmes
    bool operator==(const Cell&) const = default;
  };

  explicit GuideGrid(QWidget* parent = nullptr);

  // The rows over [fromUtc, toUtc); shows now with the running programme of the first row
  // selected.
  void setRows(std::vector<GuideGridRow> rows, qint64 fromUtc, qint64 toUtc);
  const std::vector<GuideGridRow>& rows() const { return rows_; }
  // The time the grid takes for now (the computer's clock unless set).
  void setClock(std::function<qint64()> nowUtc);

  Cell selected() const { return selected_; }
  const GuideGridRow* selectedRow() const;
  const GuideProgramme* selectedProgramme() const;
  void select(Cell cell);
  // Home: now in view, followed with the clock, the running programme of the row selected.
  void goToNow();
  bool followsClock() const { return following_; }
  // The clock moved on: the now line, and the view with it while followed.
  void clockTick();

  // The viewport's picture for its visible area (paintEvent; the bench paints into an image).
  void paintViewport(QPainter& painter);
  // Seconds since 1970 at a viewport x, and back.
  qint64 timeAt(int x) const;
  int xOf(qint64 utc) const;
  // The programme under a viewport point; row -1 when none.
  Cell cellAt(QPoint point) const;

 signals:
  void selectionChanged();
  void playRequested(int32_t channelId);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  qint64 now() const;
  void updateScrollBars();
  void scrollHorizontallyTo(int value);
  // Scrolls so the cell is in view (the start of a long programme, when it fits).
  void ensureVisible(Cell cell);
  // The programme of row running at atUtc, else the nearest one; index -1 for an empty row.
  Cell cellAtTime(int row, qint64 atUtc) const;
  void moveRows(int delta);
  int visibleRowCount() const;
  void describeSelection();
  // A programme's local times, worked out once: the zone lookups cost more than the painting.
  const QString& timeText(const GuideProgramme& programme);

  std::vector<GuideGridRow> rows_;
  qint64 fromUtc_ = 0;
  qint64 toUtc_ = 0;
  std::function<qint64()> clock_;
  Cell selected_;
  qint64 focusUtc_ = 0;  // the time Up and Down keep to
  bool following_ = true;
  bool scrollingItself_ = false;  // a horizontal scroll of ours, not the user's
  QTimer clockTimer_;
  QHash<qint64, QString> timeTexts_;  // by programme id
};
