/*
 * Presents the catalogue's visible channels as a six-column table for a Qt view, with two caches
 * that the const data calls fill lazily. For the Now column it asks nowProvider_ for a channel's
 * current title and keeps each answer per row until that answer's end. One precise single-shot
 * timer is armed for the earliest end, so the column repaints when a programme changes. The
 * Channel column can show a logo from logoProvider_ beside the state image; rows whose logo is not
 * yet loaded are remembered by address, so logoArrived repaints just them. Bulk updates nest as
 * model resets, and every row reset drops both caches.
 */
#include "browse/channel_table_model.h"

#include "catalogue/text_codec.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace {

struct ColumnSpec {
  const char* caption;
  int width;
};
// Rows remembered as waiting for a logo: a few screens full.
constexpr int kWaitingLimit = 2048;
// Rows whose Now answers are kept: a few screens full; past it the rows ask again.
constexpr int kNowCellLimit = 2048;
// The Now timer waits at most this long; it then looks again (the clock may have been changed).
constexpr qint64 kNowTimerLongestMs = 3600 * 1000;

// The captions are marked for translation in the ChannelTableModel context, and caption translates
// them through tr.
constexpr ColumnSpec kColumns[ChannelTableModel::kColumnCount] = {
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Channel"), 140},
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Genre"), 75},
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Rating"), 45},
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Bitrate"), 40},
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Comments"), 120},
    {QT_TRANSLATE_NOOP("ChannelTableModel", "Now"), 150}};

}  // namespace

ChannelTableModel::ChannelTableModel(const CatalogueModel& catalogue, QObject* parent)
    : QAbstractTableModel(parent), catalogue_(catalogue) {
  // A programme ends on its second: a coarse timer could repaint the column a minute late.
  nowTimer_.setSingleShot(true);
  nowTimer_.setTimerType(Qt::PreciseTimer);
  connect(&nowTimer_, &QTimer::timeout, this, &ChannelTableModel::nowBoundaryPassed);
}

QString ChannelTableModel::caption(int column) {
  return column >= 0 && column < kColumnCount ? tr(kColumns[column].caption) : QString();
}

int ChannelTableModel::initialWidth(int column) {
  return column >= 0 && column < kColumnCount ? kColumns[column].width : 0;
}

void ChannelTableModel::setStateImages(const QList<QIcon>& images) {
  stateImages_ = images;
  // Built pictures contain the old state images, so they are dropped along with them.
  decorated_.clear();
  if (rows_ > 0 && bulkDepth_ == 0)
    emit dataChanged(index(0, kChannel), index(rows_ - 1, kChannel), {Qt::DecorationRole});
}

void ChannelTableModel::beginBulkUpdate() {
  if (bulkDepth_++ == 0) beginResetModel();
}

void ChannelTableModel::endBulkUpdate() {
  if (bulkDepth_ > 0 && --bulkDepth_ == 0) {
    // The row-keyed caches are cleared before the reset ends, because the rows may now show
    // different channels.
    forgetWaitingRows();
    forgetNowTitles();
    endResetModel();
  }
}

void ChannelTableModel::setRowCount(int rows) {
  // Inside a bulk update only the count is stored; endBulkUpdate clears the caches and closes the
  // reset.
  if (bulkDepth_ > 0) {
    rows_ = rows;
    return;
  }
  beginResetModel();
  rows_ = rows;
  forgetWaitingRows();
  forgetNowTitles();
  endResetModel();
}

void ChannelTableModel::setNowProvider(NowProvider provider) {
  nowProvider_ = std::move(provider);
  refreshNow();
}

void ChannelTableModel::refreshNow() {
  forgetNowTitles();
  if (rows_ > 0 && bulkDepth_ == 0) emit dataChanged(index(0, kNow), index(rows_ - 1, kNow), {Qt::DisplayRole});
}

void ChannelTableModel::forgetNowTitles() {
  nowCells_.clear();
  nowTimer_.stop();
  nowTimerAt_ = 0;
}

// The cache is keyed by row, but a kept cell is used only when it holds the same channel position
// and its end is still ahead. A reordered list or an ended programme therefore asks the provider
// again.
QString ChannelTableModel::nowTitle(int row, int32_t position) const {
  if (!nowProvider_) return {};
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  if (const auto kept = nowCells_.constFind(row);
      kept != nowCells_.cend() && kept->position == position && kept->untilUtc > now)
    return kept->title;
  // Past the limit the whole cache is dropped rather than trimmed; the rows on screen fill it
  // again as they repaint.
  if (nowCells_.size() >= kNowCellLimit) nowCells_.clear();
  const std::vector<NowTitle> answer = nowProvider_({position}, now);
  // With no answer the cell holds an empty title until kNowForever. Such a channel is not asked
  // again until the cache is cleared, and it arms no timer.
  NowCell cell{position, QString(), kNowForever};
  if (!answer.empty()) {
    cell.title = answer.front().title;
    // An answer that is over already holds for this second, so a repaint does not ask again.
    cell.untilUtc = std::max(answer.front().untilUtc, now + 1);
  }
  nowCells_.insert(row, cell);
  // The target only moves earlier. For example, with the timer set for second 1000, a cell ending
  // at 900 re-arms it for 900, while one ending at 1200 leaves it alone.
  if (cell.untilUtc != kNowForever && (nowTimerAt_ == 0 || cell.untilUtc < nowTimerAt_)) {
    nowTimerAt_ = cell.untilUtc;
    armNowTimer();
  }
  return cell.title;
}

void ChannelTableModel::armNowTimer() const {
  // The wait is clamped between zero and kNowTimerLongestMs. An end already passed fires at once,
  // and a far end fires after an hour, when nowBoundaryPassed works out the next target again.
  const qint64 wait = nowTimerAt_ * 1000 - QDateTime::currentMSecsSinceEpoch();
  nowTimer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, kNowTimerLongestMs)));
}

void ChannelTableModel::nowBoundaryPassed() {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  bool ended = false;
  qint64 next = kNowForever;
  // Ended cells only trigger a repaint; they stay in the cache, and nowTitle replaces them when
  // asked. The earliest end still ahead becomes the next target, and with none left the timer
  // stays off.
  for (const NowCell& cell : std::as_const(nowCells_)) {
    if (cell.untilUtc <= now)
      ended = true;
    else
      next = std::min(next, cell.untilUtc);
  }
  nowTimerAt_ = next == kNowForever ? 0 : next;
  if (nowTimerAt_ != 0) armNowTimer();
  // The view asks again for the rows it shows; the answers that still hold come from the cells.
  if (ended && rows_ > 0 && bulkDepth_ == 0)
    emit dataChanged(index(0, kNow), index(rows_ - 1, kNow), {Qt::DisplayRole});
}

void ChannelTableModel::setLogoProvider(LogoProvider provider) {
  logoProvider_ = std::move(provider);
  // Pictures and waiting rows from the previous provider no longer apply.
  decorated_.clear();
  forgetWaitingRows();
  if (rows_ > 0 && bulkDepth_ == 0)
    emit dataChanged(index(0, kChannel), index(rows_ - 1, kChannel), {Qt::DecorationRole});
}

void ChannelTableModel::logoArrived(const QString& address) {
  if (rows_ == 0 || bulkDepth_ > 0) return;
  if (waitingOverflow_) {
    // Too many rows waited to remember them all: the view repaints what it shows (it does not
    // ask for the rows out of view).
    emit dataChanged(index(0, kChannel), index(rows_ - 1, kChannel), {Qt::DecorationRole});
    return;
  }
  // take removes the address, so a row whose logo is still missing on repaint is noted again by
  // data.
  const QList<int> rows = waitingRows_.take(address);
  waitingCount_ -= static_cast<int>(rows.size());
  for (int row : rows)
    if (row < rows_) emit dataChanged(index(row, kChannel), index(row, kChannel), {Qt::DecorationRole});
}

void ChannelTableModel::forgetWaitingRows() {
  waitingRows_.clear();
  waitingCount_ = 0;
  waitingOverflow_ = false;
}

// This is called from the const data path, so the waiting bookkeeping must be mutable. A row
// already noted for an address is ignored. Reaching kWaitingLimit drops every entry and switches
// to overflow, where logoArrived repaints the whole column until forgetWaitingRows clears the
// flag.
void ChannelTableModel::noteWaiting(const QString& address, int row) const {
  if (waitingOverflow_) return;
  QList<int>& rows = waitingRows_[address];
  if (rows.contains(row)) return;
  if (waitingCount_ >= kWaitingLimit) {
    waitingRows_.clear();
    waitingCount_ = 0;
    waitingOverflow_ = true;
    return;
  }
  rows.append(row);
  ++waitingCount_;
}

// Draws the state image at the left, then a gap, then the logo scaled into its slot. The result is
// cached by address and status and reused only while the logo's cacheKey matches, so a replaced
// logo for the same address is drawn again.
QPixmap ChannelTableModel::decorated(const QString& address, const QPixmap& logo, int status) const {
  const std::pair<QString, int> key(address, status);
  if (const Decorated* made = decorated_.object(key); made && made->logoKey == logo.cacheKey()) return made->picture;
  // Without a QGuiApplication the ratio falls back to 1. Otherwise the picture is sized in device
  // pixels so it stays sharp on scaled screens.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  const QSize size(kStateImageSide + kLogoGap + kLogoSlotWidth, kStateImageSide);
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  {
    // The painter lives in its own block, so painting has finished before the pixmap is cached and
    // returned.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (status >= 0 && status < stateImages_.size())
      painter.drawPixmap(QPoint(0, 0), stateImages_[status].pixmap(QSize(kStateImageSide, kStateImageSide), ratio));
    const QSizeF logoSize = QSizeF(logo.size()) / logo.devicePixelRatio();
    // KeepAspectRatio gives the largest size with the logo's shape that fits the slot. The slot
    // offsets split the leftover space equally on both sides, centring the logo.
    const QSizeF fitted = logoSize.scaled(QSizeF(kLogoSlotWidth, kStateImageSide), Qt::KeepAspectRatio);
    const QRectF slot(kStateImageSide + kLogoGap + (kLogoSlotWidth - fitted.width()) / 2,
                      (kStateImageSide - fitted.height()) / 2, fitted.width(), fitted.height());
    painter.drawPixmap(slot, logo, QRectF(logo.rect()));
  }
  decorated_.insert(key, new Decorated{picture, logo.cacheKey()});
  return picture;
}

int ChannelTableModel::position(int row) const {
  // Gives -1 for a row outside the count or the index, and for an index entry that names no
  // channel. channel and the At accessors then return nothing instead of reading out of range.
  if (row < 0 || row >= rows_ || row >= static_cast<int>(catalogue_.visibleIndex.size())) return -1;
  const int position = catalogue_.visibleIndex[static_cast<size_t>(row)];
  if (position < 0 || position >= static_cast<int>(catalogue_.catalogue.channels.size())) return -1;
  return position;
}

const Channel* ChannelTableModel::channel(int row) const {
  const int at = position(row);
  return at < 0 ? nullptr : &catalogue_.catalogue.channels[static_cast<size_t>(at)];
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ChannelTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QString ChannelTableModel::cellText(const Channel& c, int column) const {
  switch (column) {
    case kChannel: return decodeText(c.name);
    case kGenre: {
      // The genre list is the one source of a genre's name; a channel without a catalogue genre
      // shows its own text (a playlist's group title), else nothing.
      const int at = genreIndexById(catalogue_.catalogue, c.genreId);
      return at == kNoIndex ? decodeText(c.genre) : decodeText(catalogue_.catalogue.genres[at].name);
    }
    // Only catalogue channels have a rating, shown with two decimals in the C locale, so 4.25
    // never becomes "4,25". Other channels show a translated "no".
    case kRating: return c.userDefined != kCatalogueChannel ? tr("no") : QLocale::c().toString(c.meanRating, 'f', 2);
    case kBitrate: return QString::number(c.bitrate);
    case kComments: return decodeText(c.comment);
    default: return QString();
  }
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || bulkDepth_ > 0) return {};
  const Channel* c = channel(index.row());
  if (!c) return {};
  // Display and tooltip get the same title. An empty title returns no value, so both stay blank.
  if (index.column() == kNow) {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const QString title = nowTitle(index.row(), position(index.row()));
    return title.isEmpty() ? QVariant() : QVariant(title);
  }
  switch (role) {
    case Qt::DisplayRole: return cellText(*c, index.column());
    case Qt::DecorationRole: {
      if (index.column() != kChannel) return {};
      // The logo is found by channel id in the attributes map. A null pixmap means it has not
      // loaded yet, so the row is noted for logoArrived and shows its plain state image in the
      // meantime.
      if (logoProvider_ && !catalogue_.attributes.empty()) {
        const auto found = catalogue_.attributes.find(c->id);
        if (found != catalogue_.attributes.end() && !found->second.tvgLogo.isEmpty()) {
          const QString& address = found->second.tvgLogo;
          const QPixmap logo = logoProvider_(address);
          // A pixmap, not an icon: the view shows it at its own width rather than in the
          // 16-pixel icon square.
          if (!logo.isNull()) return decorated(address, logo, c->status);
          noteWaiting(address, index.row());
        }
      }
      if (c->status < stateImages_.size()) return stateImages_[c->status];
      return {};
    }
    case Qt::BackgroundRole: return c->userDefined == kUserChannel ? QVariant(userChannelColor_) : QVariant();
    default: return {};
  }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return caption(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString ChannelTableModel::nameAt(int row) const {
  const Channel* c = channel(row);
  return c ? decodeText(c->name) : QString();
}

QString ChannelTableModel::homepageAt(int row) const {
  const Channel* c = channel(row);
  return c ? decodeText(c->homepage) : QString();
}

bool ChannelTableModel::isFavoriteAt(int row) const {
  const Channel* c = channel(row);
  return c && c->favorited == 1;
}
