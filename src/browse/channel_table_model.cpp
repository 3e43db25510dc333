#include "browse/channel_table_model.h"

#include "catalogue/text_codec.h"

#include <QLocale>

namespace {

struct ColumnSpec {
  const char* caption;
  int width;
};
constexpr ColumnSpec kColumns[ChannelTableModel::kColumnCount] = {
    {"Channel", 140}, {"Genre", 75}, {"Rating", 45}, {"Bitrate", 40}, {"Comments", 120}};

}  // namespace

ChannelTableModel::ChannelTableModel(const CatalogueModel& catalogue, QObject* parent)
    : QAbstractTableModel(parent), catalogue_(catalogue) {}

QString ChannelTableModel::caption(int column) {
  return column >= 0 && column < kColumnCount ? QString::fromLatin1(kColumns[column].caption) : QString();
}

int ChannelTableModel::initialWidth(int column) {
  return column >= 0 && column < kColumnCount ? kColumns[column].width : 0;
}

void ChannelTableModel::setStateImages(const QList<QIcon>& images) {
  stateImages_ = images;
  if (rows_ > 0 && bulkDepth_ == 0)
    emit dataChanged(index(0, kChannel), index(rows_ - 1, kChannel), {Qt::DecorationRole});
}

void ChannelTableModel::beginBulkUpdate() {
  if (bulkDepth_++ == 0) beginResetModel();
}

void ChannelTableModel::endBulkUpdate() {
  if (bulkDepth_ > 0 && --bulkDepth_ == 0) endResetModel();
}

void ChannelTableModel::setRowCount(int rows) {
  if (bulkDepth_ > 0) {
    rows_ = rows;
    return;
  }
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

int ChannelTableModel::position(int row) const {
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
    case kRating: return c.userDefined != kCatalogueChannel ? QStringLiteral("no") : QLocale::c().toString(c.meanRating, 'f', 2);
    case kBitrate: return QString::number(c.bitrate);
    case kComments: return decodeText(c.comment);
    default: return QString();
  }
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || bulkDepth_ > 0) return {};
  const Channel* c = channel(index.row());
  if (!c) return {};
  switch (role) {
    case Qt::DisplayRole: return cellText(*c, index.column());
    case Qt::DecorationRole:
      if (index.column() == kChannel && c->status < stateImages_.size())
        return stateImages_[c->status];
      return {};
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
