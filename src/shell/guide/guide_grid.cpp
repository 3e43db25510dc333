/*
 * Draws and drives the scrollable programme grid. setRows stores the rows and time span, sets the
 * scroll ranges and jumps to now; paintViewport draws only the rows and programmes inside the
 * visible area, mapping times to x through xOf and timeAt at a fixed seconds-per-pixel scale. The
 * selection is a row and a programme index; focusUtc_ holds the time Up and Down keep to, and
 * following_ decides whether the clock timer drags the view along. Any horizontal scroll not
 * flagged by scrollingItself_ clears following_. Each selection change updates the accessible
 * description and emits selectionChanged.
 */
#include "shell/guide/guide_grid.h"

#include "guide/guide_time.h"
#include "shell/guide/guide_days.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// 1800 seconds over 120 pixels gives 15 seconds a pixel, so an hour is 240 pixels. This is integer
// division, so kPixelsPerHalfHour has to divide 1800 for the scale to stay exact.
constexpr qint64 kSecondsPerPixel = 1800 / GuideGrid::kPixelsPerHalfHour;
constexpr qint64 kTickSeconds = 30 * 60;
// The now line moves a pixel every kSecondsPerPixel; twice a minute is smooth enough.
constexpr int kClockTickMs = 30 * 1000;
constexpr int kTextMargin = 4;

// Straight blend per colour channel: share 0 gives a, 1 gives b. The result is opaque whatever the
// inputs' alpha.
QColor mixed(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                          static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                          static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

// The first programme of a row still running at atUtc or later (stops rise with starts).
std::vector<GuideProgramme>::const_iterator firstEndingAfter(const std::vector<GuideProgramme>& programmes,
                                                             qint64 atUtc) {
  // Compares by stop, so a programme stopping exactly at atUtc is passed over and the next one
  // returned. Binary search is valid only because stops rise in the same order as starts.
  return std::upper_bound(programmes.begin(), programmes.end(), atUtc,
                          [](qint64 at, const GuideProgramme& p) { return at < p.stopUtc; });
}

}  // namespace

GuideGrid::GuideGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("GuideGrid"));
  setAccessibleName(QStringLiteral("Programme guide"));
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  horizontalScrollBar()->setSingleStep(kPixelsPerHalfHour / 4);
  verticalScrollBar()->setSingleStep(kRowHeight);
  clockTimer_.setInterval(kClockTickMs);
  connect(&clockTimer_, &QTimer::timeout, this, &GuideGrid::clockTick);
  clockTimer_.start();
}

void GuideGrid::setClock(std::function<qint64()> nowUtc) { clock_ = std::move(nowUtc); }

// A set clock replaces the system time everywhere the grid reads now, including painting and
// following.
qint64 GuideGrid::now() const { return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch(); }

const QString& GuideGrid::timeText(const GuideProgramme& programme) {
  // Cached by programme id; setRows clears the cache so texts never outlive the rows they were
  // made for.
  auto found = timeTexts_.find(programme.id);
  if (found == timeTexts_.end())
    found = timeTexts_.insert(programme.id, formatLocalTimeRange(programme.startUtc, programme.stopUtc));
  return *found;
}

void GuideGrid::setRows(std::vector<GuideGridRow> rows, qint64 fromUtc, qint64 toUtc) {
  rows_ = std::move(rows);
  fromUtc_ = fromUtc;
  // An end before the start is raised to it, so the timeline width is never negative.
  toUtc_ = std::max(toUtc, fromUtc);
  // Cleared first so goToNow falls back to row 0 instead of an index into the old rows.
  selected_ = {};
  timeTexts_.clear();
  updateScrollBars();
  verticalScrollBar()->setValue(0);
  goToNow();
}

const GuideGridRow* GuideGrid::selectedRow() const {
  return selected_.row >= 0 && selected_.row < static_cast<int>(rows_.size()) ? &rows_[selected_.row] : nullptr;
}

const GuideProgramme* GuideGrid::selectedProgramme() const {
  const GuideGridRow* row = selectedRow();
  if (!row || selected_.index < 0 || selected_.index >= static_cast<int>(row->programmes.size())) return nullptr;
  return &row->programmes[static_cast<size_t>(selected_.index)];
}

int GuideGrid::xOf(qint64 utc) const {
  // E.g. 45 minutes after fromUtc_ with the bar at 0: 160 + 2700 / 15 = 340.
  return kChannelColumnWidth + static_cast<int>((utc - fromUtc_) / kSecondsPerPixel) - horizontalScrollBar()->value();
}

qint64 GuideGrid::timeAt(int x) const {
  // Inverse of xOf, exact only to the 15-second pixel: x 340 with the bar at 0 gives fromUtc_ +
  // 180 × 15.
  return fromUtc_ + static_cast<qint64>(x - kChannelColumnWidth + horizontalScrollBar()->value()) * kSecondsPerPixel;
}

// At least 1, so Page Up and Page Down still move in a viewport shorter than a row.
int GuideGrid::visibleRowCount() const { return std::max(1, (viewport()->height() - kHeaderHeight) / kRowHeight); }

void GuideGrid::updateScrollBars() {
  // The scroll value is the count of timeline pixels hidden left of the channel column, and the
  // range ends where the timeline's end meets the right edge. E.g. seven days is 604800 / 15 =
  // 40320 px; with an 820 px view the maximum is 39500.
  const int timelineWidth = static_cast<int>((toUtc_ - fromUtc_) / kSecondsPerPixel);
  const int shownWidth = std::max(0, viewport()->width() - kChannelColumnWidth);
  horizontalScrollBar()->setRange(0, std::max(0, timelineWidth - shownWidth));
  horizontalScrollBar()->setPageStep(std::max(1, shownWidth));
  const int shownHeight = std::max(0, viewport()->height() - kHeaderHeight);
  // Same for rows: the last row can come up to the viewport's bottom and no further.
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(rows_.size()) * kRowHeight - shownHeight));
  verticalScrollBar()->setPageStep(std::max(1, shownHeight));
}

void GuideGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A range that shrinks moves the view: not the user's doing.
  scrollingItself_ = true;
  updateScrollBars();
  scrollingItself_ = false;
}

void GuideGrid::scrollHorizontallyTo(int value) {
  // setValue calls scrollContentsBy when the value changes; the flag tells it this scroll is ours,
  // so following_ survives.
  scrollingItself_ = true;
  horizontalScrollBar()->setValue(value);
  scrollingItself_ = false;
}

void GuideGrid::scrollContentsBy(int dx, int dy) {
  // The user took the view away from now: the clock no longer moves it.
  if (dx != 0 && !scrollingItself_) following_ = false;
  (void)dy;
  // Nothing is shifted by pixels: the whole viewport repaints from the new scroll values.
  viewport()->update();
}

void GuideGrid::goToNow() {
  const qint64 at = now();
  following_ = true;
  // Places now kNowLeadSeconds right of the timeline's left edge; the scroll bar clamps a value
  // outside its range.
  scrollHorizontallyTo(static_cast<int>((at - kNowLeadSeconds - fromUtc_) / kSecondsPerPixel));
  focusUtc_ = at;
  // Keeps the selected row, else the first; an empty grid selects nothing and emits no
  // selectionChanged.
  const int row = selected_.row >= 0 ? selected_.row : (rows_.empty() ? -1 : 0);
  if (row >= 0) {
    selected_ = cellAtTime(row, at);
    // Index -1 only brings the row into view, so the horizontal position set for now stays.
    ensureVisible({row, -1});
    describeSelection();
  }
  viewport()->update();
}

void GuideGrid::clockTick() {
  // Scrolls only while followed; the repaint happens either way so the now line and running
  // highlight move on.
  if (following_) scrollHorizontallyTo(static_cast<int>((now() - kNowLeadSeconds - fromUtc_) / kSecondsPerPixel));
  viewport()->update();
}

GuideGrid::Cell GuideGrid::cellAtTime(int row, qint64 atUtc) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  const std::vector<GuideProgramme>& programmes = rows_[static_cast<size_t>(row)].programmes;
  if (programmes.empty()) return {row, -1};
  const auto after = firstEndingAfter(programmes, atUtc);
  // Every programme has stopped by atUtc: the last one is taken.
  if (after == programmes.end()) return {row, static_cast<int>(programmes.size()) - 1};
  const int index = static_cast<int>(after - programmes.begin());
  // In a gap: the nearer neighbour.
  if (after->startUtc > atUtc && index > 0 && atUtc - programmes[index - 1].stopUtc < after->startUtc - atUtc)
    return {row, index - 1};
  return {row, index};
}

GuideGrid::Cell GuideGrid::cellAt(QPoint point) const {
  if (point.y() < kHeaderHeight) return {};
  const int row = (point.y() - kHeaderHeight + verticalScrollBar()->value()) / kRowHeight;
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  // A click in the channel column picks the row's programme at the focus time, as Up and Down
  // would.
  if (point.x() < kChannelColumnWidth) return cellAtTime(row, focusUtc_);
  const qint64 at = timeAt(point.x());
  const std::vector<GuideProgramme>& programmes = rows_[static_cast<size_t>(row)].programmes;
  const auto hit = firstEndingAfter(programmes, at);
  // Over a gap or past the last programme: the row with no programme.
  if (hit == programmes.end() || hit->startUtc > at) return {row, -1};
  return {row, static_cast<int>(hit - programmes.begin())};
}

void GuideGrid::select(Cell cell) {
  // Only the row is checked here; selectedProgramme treats an index outside the row as no
  // programme.
  if (cell.row < 0 || cell.row >= static_cast<int>(rows_.size())) return;
  selected_ = cell;
  describeSelection();
  viewport()->update();
}

void GuideGrid::describeSelection() {
  const GuideGridRow* row = selectedRow();
  const GuideProgramme* programme = selectedProgramme();
  QString text;
  // Set for assistive technology: channel, local times and title, or just the channel when no
  // programme is selected.
  if (row && programme)
    text = QStringLiteral("%1, %2, %3")
               .arg(row->channel.name, formatLocalTimeRange(programme->startUtc, programme->stopUtc),
                    programmeTitle(*programme));
  else if (row)
    text = row->channel.name;
  setAccessibleDescription(text);
  emit selectionChanged();
}

void GuideGrid::ensureVisible(Cell cell) {
  if (cell.row < 0) return;
  const int top = cell.row * kRowHeight;
  // At least a row high, so a viewport shorter than a row still scrolls to the row's top.
  const int shownHeight = std::max(kRowHeight, viewport()->height() - kHeaderHeight);
  QScrollBar* vertical = verticalScrollBar();
  // Scrolls as little as shows the whole row: up to its top, or down until its bottom meets the
  // view's bottom.
  if (top < vertical->value())
    vertical->setValue(top);
  else if (top + kRowHeight > vertical->value() + shownHeight)
    vertical->setValue(top + kRowHeight - shownHeight);

  const GuideGridRow& row = rows_[static_cast<size_t>(cell.row)];
  if (cell.index < 0) return;
  const GuideProgramme& p = row.programmes[static_cast<size_t>(cell.index)];
  const int shownWidth = std::max(1, viewport()->width() - kChannelColumnWidth);
  const int start = static_cast<int>((p.startUtc - fromUtc_) / kSecondsPerPixel);
  const int stop = static_cast<int>((p.stopUtc - fromUtc_) / kSecondsPerPixel);
  QScrollBar* horizontal = horizontalScrollBar();
  if (start < horizontal->value())
    horizontal->setValue(start);
  else if (stop > horizontal->value() + shownWidth)
    horizontal->setValue(std::min(start, stop - shownWidth));
}

void GuideGrid::moveRows(int delta) {
  if (rows_.empty()) return;
  // With nothing selected the move counts from row 0.
  const int from = std::max(selected_.row, 0);
  const int row = std::clamp(from + delta, 0, static_cast<int>(rows_.size()) - 1);
  // Already at the first or last row, so nothing changes.
  if (row == selected_.row) return;
  // Chosen at focusUtc_, not at the current programme's start, so repeated Up and Down keep to one
  // time instead of drifting with programme boundaries.
  const Cell cell = cellAtTime(row, focusUtc_);
  // Only a programme wholly out of view moves the view across; rows move it down.
  const qint64 viewFrom = timeAt(kChannelColumnWidth), viewTo = timeAt(viewport()->width());
  const GuideProgramme* p =
      cell.index >= 0 ? &rows_[static_cast<size_t>(row)].programmes[static_cast<size_t>(cell.index)] : nullptr;
  if (p && (p->stopUtc <= viewFrom || p->startUtc >= viewTo))
    ensureVisible(cell);
  else
    ensureVisible({cell.row, -1});
  select(cell);
}

void GuideGrid::keyPressEvent(QKeyEvent* event) {
  if (rows_.empty()) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  // With nothing selected the keys act on row 0.
  const int row = std::max(selected_.row, 0);
  const int count = static_cast<int>(rows_[static_cast<size_t>(row)].programmes.size());
  auto step = [&](int delta) {
    if (count == 0) return;
    // With no programme selected, Left and Right both take the row's first.
    const int index = std::clamp(selected_.index < 0 ? 0 : selected_.index + delta, 0, count - 1);
    const Cell cell{row, index};
    ensureVisible(cell);
    const GuideProgramme& p = rows_[static_cast<size_t>(row)].programmes[static_cast<size_t>(index)];
    // ensureVisible ran first, so this is the left edge after the scroll, kept inside the
    // programme so Up and Down land near what is on screen. stopUtc - 1 keeps it before the stop,
    // which cellAtTime would read as the next programme.
    focusUtc_ = std::clamp(timeAt(kChannelColumnWidth), p.startUtc, p.stopUtc - 1);
    select(cell);
  };
  switch (event->key()) {
    case Qt::Key_Left: step(-1); break;
    case Qt::Key_Right: step(1); break;
    case Qt::Key_Up: moveRows(-1); break;
    case Qt::Key_Down: moveRows(1); break;
    case Qt::Key_PageUp: moveRows(-visibleRowCount()); break;
    case Qt::Key_PageDown: moveRows(visibleRowCount()); break;
    case Qt::Key_Home: goToNow(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (const GuideGridRow* selectedChannel = selectedRow()) emit playRequested(selectedChannel->channel.channelId);
      break;
    // Keys not handled here go to the scroll area, returning before accept.
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void GuideGrid::mousePressEvent(QMouseEvent* event) {
  // Only the left button selects.
  if (event->button() != Qt::LeftButton) return;
  const Cell cell = cellAt(event->position().toPoint());
  if (cell.row < 0) return;
  // The focus time becomes the clicked time kept inside the programme; a click on a gap leaves
  // focusUtc_ as it was.
  if (const GuideProgramme* p =
          cell.index >= 0 ? &rows_[static_cast<size_t>(cell.row)].programmes[static_cast<size_t>(cell.index)] : nullptr)
    focusUtc_ = std::clamp(timeAt(event->position().toPoint().x()), p->startUtc, p->stopUtc - 1);
  select(cell);
}

void GuideGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Cell cell = cellAt(event->position().toPoint());
  if (cell.row < 0) return;
  select(cell);
  // Plays the row's channel even when the double click lands on a gap.
  emit playRequested(rows_[static_cast<size_t>(cell.row)].channel.channelId);
}

void GuideGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  paintViewport(painter);
}

void GuideGrid::paintViewport(QPainter& painter) {
  const QRect area = viewport()->rect();
  const QPalette& colours = palette();
  const QColor base = colours.color(QPalette::Base);
  const QColor cellColour = colours.color(QPalette::Button);
  const QColor runningColour = mixed(cellColour, colours.color(QPalette::Highlight), 0.18);
  const QColor line = colours.color(QPalette::Mid);
  const QColor text = colours.color(QPalette::ButtonText);
  painter.fillRect(area, base);

  const qint64 at = now();
  // One pixel's worth past the right edge, so a programme starting in the last pixel is still
  // drawn.
  const qint64 viewFrom = timeAt(kChannelColumnWidth), viewTo = timeAt(area.width()) + kSecondsPerPixel;
  const int scrolledDown = verticalScrollBar()->value();
  // Only rows overlapping the viewport: scrolled 100 px in a 300 px viewport gives rows 100 / 40 =
  // 2 through (100 + 274) / 40 = 9.
  const int firstRow = scrolledDown / kRowHeight;
  const int lastRow =
      std::min(static_cast<int>(rows_.size()) - 1, (scrolledDown + area.height() - kHeaderHeight) / kRowHeight);
  const QFontMetrics metrics = fontMetrics();
  QFont smallFont = font();
  smallFont.setPointSizeF(font().pointSizeF() * 0.85);
  const QFontMetrics smallMetrics(smallFont);
  // The title baseline is centred in the row's top half and the time baseline in its bottom half.
  const int titleBase = (kRowHeight / 2 - metrics.height()) / 2 + metrics.ascent() + 1;
  const int timeBase = kRowHeight / 2 + (kRowHeight / 2 - smallMetrics.height()) / 2 + smallMetrics.ascent() - 1;

  // Programmes.
  painter.save();
  painter.setClipRect(
      QRect(kChannelColumnWidth, kHeaderHeight, area.width() - kChannelColumnWidth, area.height() - kHeaderHeight));
  for (int r = firstRow; r <= lastRow; ++r) {
    const int y = kHeaderHeight + r * kRowHeight - scrolledDown;
    const std::vector<GuideProgramme>& programmes = rows_[static_cast<size_t>(r)].programmes;
    for (auto p = firstEndingAfter(programmes, viewFrom); p != programmes.end() && p->startUtc < viewTo; ++p) {
      // Edges are clamped just past the visible area, so a long programme's rect stays small and
      // its left line falls outside the clip.
      const int left = std::max(xOf(p->startUtc), kChannelColumnWidth - 1);
      const int right = std::min(xOf(p->stopUtc), area.width() + 1);
      const QRect cell(left, y, right - left, kRowHeight);
      const bool isSelected = selected_.row == r && selected_.index == static_cast<int>(p - programmes.begin());
      const bool running = p->startUtc <= at && at < p->stopUtc;
      // Selection wins over running, which wins over the plain cell colour.
      painter.fillRect(cell, isSelected ? colours.color(QPalette::Highlight) : running ? runningColour : cellColour);
      painter.setPen(line);
      painter.drawLine(cell.topLeft(), cell.bottomLeft());
      painter.drawLine(cell.bottomLeft(), cell.bottomRight());
      const int textWidth = cell.width() - 2 * kTextMargin;
      // Cells narrower than about one character get no text.
      if (textWidth < metrics.averageCharWidth()) continue;
      painter.setPen(isSelected ? colours.color(QPalette::HighlightedText) : text);
      painter.setFont(font());
      painter.drawText(left + kTextMargin, y + titleBase, metrics.elidedText(p->title, Qt::ElideRight, textWidth));
      painter.setFont(smallFont);
      painter.drawText(left + kTextMargin, y + timeBase,
                       smallMetrics.elidedText(timeText(*p), Qt::ElideRight, textWidth));
    }
  }
  painter.restore();
  painter.setFont(font());

  // Now.
  const int nowX = xOf(at);
  // Only when now falls within the timeline area; drawn over the programmes.
  if (nowX >= kChannelColumnWidth && nowX < area.width())
    painter.fillRect(QRect(nowX - 1, kHeaderHeight, 2, area.height() - kHeaderHeight), QColor(220, 40, 40));

  // Channel names.
  painter.fillRect(QRect(0, kHeaderHeight, kChannelColumnWidth, area.height()), colours.color(QPalette::Window));
  painter.setPen(colours.color(QPalette::WindowText));
  painter.save();
  painter.setClipRect(QRect(0, kHeaderHeight, kChannelColumnWidth, area.height() - kHeaderHeight));
  for (int r = firstRow; r <= lastRow; ++r) {
    const QRect place(kTextMargin, kHeaderHeight + r * kRowHeight - scrolledDown, kChannelColumnWidth - 2 * kTextMargin,
                      kRowHeight);
    QFont nameFont = font();
    // The selected row's name is bold.
    nameFont.setBold(r == selected_.row);
    painter.setFont(nameFont);
    painter.drawText(
        place, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(nameFont).elidedText(rows_[static_cast<size_t>(r)].channel.name, Qt::ElideRight, place.width()));
    painter.setPen(line);
    painter.drawLine(0, place.bottom(), kChannelColumnWidth, place.bottom());
    painter.setPen(colours.color(QPalette::WindowText));
  }
  painter.restore();
  painter.setFont(font());

  // Time across: a tick every half hour of local time, the day at each midnight.
  painter.fillRect(QRect(0, 0, area.width(), kHeaderHeight), colours.color(QPalette::Window));
  painter.save();
  painter.setClipRect(QRect(kChannelColumnWidth, 0, area.width() - kChannelColumnWidth, kHeaderHeight));
  const QLocale locale;
  // Ticks step in half hours from fromUtc_, starting one before the first visible so a label begun
  // left of the edge still shows its tail. E.g. a view starting 95 minutes in: 5700 / 1800 = 3,
  // minus 1, so the first tick is 60 minutes in.
  const qint64 firstTick = fromUtc_ + std::max<qint64>(0, (viewFrom - fromUtc_) / kTickSeconds - 1) * kTickSeconds;
  for (qint64 tick = firstTick; tick < viewTo; tick += kTickSeconds) {
    const int x = xOf(tick);
    painter.setPen(line);
    painter.drawLine(x, kHeaderHeight - 6, x, kHeaderHeight - 1);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(tick).toLocalTime();
    QString label = locale.toString(local.time(), QStringLiteral("HH:mm"));
    // A tick before 00:30 local is the day's first and carries the date too.
    if (local.time() < QTime(0, 30)) label = locale.toString(local.date(), QStringLiteral("ddd d MMM ")) + label;
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(x + 3, (kHeaderHeight - metrics.height()) / 2 + metrics.ascent(), label);
  }
  painter.restore();
  painter.setPen(line);
  // Lines under the header and right of the channel column go last, over everything else.
  painter.drawLine(0, kHeaderHeight - 1, area.width(), kHeaderHeight - 1);
  painter.drawLine(kChannelColumnWidth - 1, 0, kChannelColumnWidth - 1, area.height());
}
