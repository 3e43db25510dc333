/*
 * Presents the catalogue's visible channels as a five-column table for a Qt view. A row r maps
 * through visible_index to a channel in info.channels. rows_ is the count the view sees, and it
 * changes only through setRowCount. Bulk updates nest, opening one model reset at the outermost
 * begin and closing it at the outermost end; while one is open, data returns nothing.
 */
#include "browse/channel_list_model.h"

#include "catalogue/text_codec.h"

#include <QLocale>

namespace {

struct ColumnSpec {
  const char* caption;
  int width;
};
// The captions here are plain Latin-1 text, not marked for translation.
constexpr ColumnSpec kColumns[ChannelListModel::kColumnCount] = {
    {"Channel", 140}, {"Genre", 75}, {"Rating", 45}, {"Bitrate", 40}, {"Comments", 120}};

}  // namespace

ChannelListModel::ChannelListModel(const CatalogueModel& catalogue, QObject* parent)
    : QAbstractTableModel(parent), catalogue_(catalogue) {}

QString ChannelListModel::caption(int column) {
  return column >= 0 && column < kColumnCount ? QString::fromLatin1(kColumns[column].caption) : QString();
}

int ChannelListModel::initialWidth(int column) {
  return column >= 0 && column < kColumnCount ? kColumns[column].width : 0;
}

void ChannelListModel::setStateImages(const QList<QIcon>& images) {
  stateImages_ = images;
  if (rows_ > 0 && bulkDepth_ == 0) emit dataChanged(index(0, kChannel), index(rows_ - 1, kChannel), {Qt::DecorationRole});
}

void ChannelListModel::beginBulkUpdate() {
  // For example, two nested begins raise bulkDepth_ to 2 but call beginResetModel once. Only the
  // second end brings it back to 0 and calls endResetModel.
  if (bulkDepth_++ == 0) beginResetModel();
}

void ChannelListModel::endBulkUpdate() {
  // The test for zero keeps an unmatched end from taking the depth below zero.
  if (bulkDepth_ > 0 && --bulkDepth_ == 0) endResetModel();
}

void ChannelListModel::setRowCount(int rows) {
  // Inside a bulk update the outer reset already covers the change, so only the count is stored.
  if (bulkDepth_ > 0) {
    rows_ = rows;
    return;
  }
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

int ChannelListModel::position(int row) const {
  // Both the row and the position it maps to are range-checked. A visible_index shorter than
  // rows_, or one holding a stale position, gives -1 rather than an out-of-range read.
  if (row < 0 || row >= rows_ || row >= static_cast<int>(catalogue_.visible_index.size())) return -1;
  const int position = catalogue_.visible_index[static_cast<size_t>(row)];
  if (position < 0 || position >= static_cast<int>(catalogue_.info.channels.size())) return -1;
  return position;
}

const TItem* ChannelListModel::channel(int row) const {
  const int at = position(row);
  return at < 0 ? nullptr : &catalogue_.info.channels[static_cast<size_t>(at)];
}

int ChannelListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ChannelListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QString ChannelListModel::cellText(const TItem& c, int column) const {
  switch (column) {
    case kChannel:
      return DecodeText(c.name);
    case kGenre: {
      // The genre list is the one source of the genre's name; an unknown id shows nothing.
      const int at = GenreIndexById(catalogue_.info, c.genre_id);
      return at == kNoIndex ? QString() : DecodeText(catalogue_.info.genres[at].name);
    }
    case kRating:
      // User-defined channels (usdef 1) show "no". Others show their rating with two decimals in
      // the C locale, so 3.5 becomes "3.50" whatever the user's locale.
      return c.usdef == 1 ? QStringLiteral("no") : QLocale::c().toString(c.rt, 'f', 2);
    case kBitrate:
      return QString::number(c.bitrate);
    case kComments:
      return DecodeText(c.comment);
    default:
      return QString();
  }
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || bulkDepth_ > 0) return {};
  const TItem* c = channel(index.row());
  if (!c) return {};
  switch (role) {
    case Qt::DisplayRole:
      return cellText(*c, index.column());
    case Qt::DecorationRole:
      if (index.column() == kChannel && c->status >= 0 && c->status < stateImages_.size())
        return stateImages_[c->status];
      return {};
    case Qt::BackgroundRole:
      return c->usdef == 1 ? userChannelColor() : QColor(Qt::white);
    default:
      return {};
  }
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return caption(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChannelListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
