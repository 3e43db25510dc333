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
  model.favorite_ids.clear();
  if (!QFile::exists(path)) return true;
  const std::optional<QByteArray> data = ReadUserFile(path);
  bool ok = data.has_value();
  if (ok) {
    const QList<QByteArrayView> lines = SplitLines(*data);
    model.favorite_ids.resize(static_cast<size_t>(lines.size()));
    for (qsizetype k = 0; ok && k < lines.size(); ++k) {
      const auto id = ParseInt32(lines[k]);
      ok = id.has_value();
      if (ok) model.favorite_ids[static_cast<size_t>(k)] = *id;
    }
  }
  if (!ok) {
    model.favorite_ids.clear();
    QFile::remove(path);
  }
  return ok;
}

bool ParseUserChannelLine(QByteArrayView line, const CatalogueModel& model, TItem& item) {
  const QList<QByteArrayView> f = ExplodeBytes("|", line);
  if (f.size() < kUserFields - 1) return false;
  int32_t ints[kUserFields] = {};
  for (int i : {0, 1, 2, 5, 6, 8, 9}) {
    const auto v = ParseInt32(f[i]);
    if (!v) return false;
    ints[i] = *v;
  }
  item = TItem{};
  item.id = ints[0];
  item.group_id = ints[1];
  item.sent = ints[2];
  item.favorited = IsFavorite(model, item.id);
  item.name = CutBounded(f[3].toByteArray(), kMaxNameBytes);
  item.url = f[4].toByteArray();
  item.bitrate = ints[5];
  item.type_id = ints[6];
  item.homepage = f[7].toByteArray();
  item.country_id = ints[8];
  item.genre_id = ints[9];
  if (f.size() > kUserFields - 1) item.comment = f[10].toByteArray();
  item.genre = NameById(item.genre_id, model.info.genres);
  item.usdef = 1;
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
  std::vector<TItem>& channels = model.info.channels;
  channels.assign(static_cast<size_t>(lines.size()), TItem{});
  for (qsizetype k = 0; k < lines.size(); ++k) {
    TItem& item = channels[static_cast<size_t>(k)];
    if (!ParseUserChannelLine(lines[k], model, item)) {
      const int code = errno;
      channels.clear();
      return code;
    }
    if (item.id > model.info.ud_max) model.info.ud_max = item.id;
  }
  return std::nullopt;
}

bool SaveFavorites(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  for (const TItem& item : model.info.channels)
    if (item.favorited == 1) content += QByteArray::number(item.id) + "\r\n";
  return WriteLines(dataDir, kFavoritesFileName, content, errorText);
}

QByteArray UserChannelLine(const TItem& item) {
  QByteArray line;
  line.reserve(item.name.size() + item.url.size() + item.homepage.size() + item.comment.size() + 64);
  const char sep = '|';
  line += QByteArray::number(item.id) + sep + QByteArray::number(item.group_id) + sep +
          QByteArray::number(item.sent) + sep + item.name + sep + item.url + sep +
          QByteArray::number(item.bitrate) + sep + QByteArray::number(item.type_id) + sep +
          item.homepage + sep + QByteArray::number(item.country_id) + sep +
          QByteArray::number(item.genre_id) + sep + item.comment;
  return line;
}

bool SaveUserChannels(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  for (const TItem& item : model.info.channels)
    if (item.usdef == 1) content += UserChannelLine(item) + "\r\n";
  return WriteLines(dataDir, kUserDefFileName, content, errorText);
}
