#include "catalogue/user_files.h"

#include "catalogue/entries.h"
#include "catalogue/explode.h"
#include "catalogue/text_codec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>

namespace {

QString PathOf(const QString& dataDir, const char* name) {
  return QDir(dataDir).filePath(QString::fromLatin1(name));
}

bool WriteLines(const QString& dataDir, const char* name, const QByteArray& content, QString* errorText) {
  if (!QDir().mkpath(dataDir)) {
    if (errorText) *errorText = QStringLiteral("Cannot create folder %1").arg(dataDir);
    return false;
  }
  QSaveFile file(PathOf(dataDir, name));
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
    if (errorText) *errorText = QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

constexpr int kUserFields = 11;

}  // namespace

std::optional<QByteArray> ReadUserFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  if (data.startsWith("\xEF\xBB\xBF")) return data.mid(3);
  const bool le = data.startsWith("\xFF\xFE"), be = data.startsWith("\xFE\xFF");
  if (le || be) {
    QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder.decode(QByteArrayView(data).sliced(2));
    return EncodeText(text);
  }
  return data;
}

bool LoadFavorites(CatalogueModel& model, const QString& dataDir) {
  return LoadFavoritesFile(model, PathOf(dataDir, kFavoritesFileName));
}

bool LoadFavoritesFile(CatalogueModel& model, const QString& path) {
  model.favoriteIds.clear();
  if (!QFile::exists(path)) return true;
  const std::optional<QByteArray> data = ReadUserFile(path);
  bool ok = data.has_value();
  if (ok) {
    const QList<QByteArrayView> lines = SplitLines(*data);
    model.favoriteIds.resize(static_cast<size_t>(lines.size()));
    for (qsizetype k = 0; ok && k < lines.size(); ++k) {
      const auto id = ParseInt32(lines[k]);
      ok = id.has_value();
      if (ok) model.favoriteIds[static_cast<size_t>(k)] = *id;
    }
  }
  if (!ok) {
    model.favoriteIds.clear();
    QFile::remove(path);
  }
  return ok;
}

bool ParseUserChannelLine(QByteArrayView line, const CatalogueModel& model, Channel& item) {
  const QList<QByteArrayView> f = ExplodeBytes("|", line);
  if (f.size() < kUserFields - 1) return false;
  int32_t ints[kUserFields] = {};
  for (int i : {0, 1, 2, 5, 6, 8, 9}) {
    const auto v = ParseInt32(f[i]);
    if (!v) return false;
    ints[i] = *v;
  }
  item = Channel{};
  item.id = ints[0];
  item.category = ints[1];
  item.sent = ints[2];
  item.favorited = IsFavorite(model, item.id);
  item.name = CutBounded(f[3].toByteArray(), kMaxNameBytes);
  item.url = f[4].toByteArray();
  item.bitrate = ints[5];
  item.playerType = ints[6];
  item.homepage = f[7].toByteArray();
  item.countryId = ints[8];
  item.genreId = ints[9];
  if (f.size() > kUserFields - 1) item.comment = f[10].toByteArray();
  item.genre = NameById(item.genreId, model.catalogue.genres);
  item.userDefined = 1;
  return true;
}

std::optional<int> LoadUserChannels(CatalogueModel& model, const QString& dataDir) {
  return LoadUserChannelsFile(model, PathOf(dataDir, kUserDefFileName));
}

std::optional<int> LoadUserChannelsFile(CatalogueModel& model, const QString& path) {
  if (!QFile::exists(path)) return std::nullopt;
  errno = 0;
  const std::optional<QByteArray> data = ReadUserFile(path);
  if (!data) return errno;
  const QList<QByteArrayView> lines = SplitLines(*data);
  std::vector<Channel>& channels = model.catalogue.channels;
  channels.assign(static_cast<size_t>(lines.size()), Channel{});
  for (qsizetype k = 0; k < lines.size(); ++k) {
    Channel& item = channels[static_cast<size_t>(k)];
    if (!ParseUserChannelLine(lines[k], model, item)) {
      const int code = errno;
      channels.clear();
      return code;
    }
    if (item.id > model.catalogue.highestUserId) model.catalogue.highestUserId = item.id;
  }
  return std::nullopt;
}

bool SaveFavorites(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  for (const Channel& item : model.catalogue.channels)
    if (item.favorited == 1) content += QByteArray::number(item.id) + "\r\n";
  return WriteLines(dataDir, kFavoritesFileName, content, errorText);
}

QByteArray UserChannelLine(const Channel& item) {
  QByteArray line;
  line.reserve(item.name.size() + item.url.size() + item.homepage.size() + item.comment.size() + 64);
  const char sep = '|';
  line += QByteArray::number(item.id) + sep + QByteArray::number(item.category) + sep +
          QByteArray::number(item.sent) + sep + item.name + sep + item.url + sep +
          QByteArray::number(item.bitrate) + sep + QByteArray::number(item.playerType) + sep +
          item.homepage + sep + QByteArray::number(item.countryId) + sep +
          QByteArray::number(item.genreId) + sep + item.comment;
  return line;
}

bool SaveUserChannels(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  for (const Channel& item : model.catalogue.channels)
    if (item.userDefined == 1) content += UserChannelLine(item) + "\r\n";
  return WriteLines(dataDir, kUserDefFileName, content, errorText);
}
