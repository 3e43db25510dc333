#include "catalogue/user_files.h"

#include "catalogue/atomic_file.h"
#include "catalogue/channel_attribute_file.h"
#include "catalogue/entries.h"
#include "catalogue/explode.h"
#include "catalogue/text_codec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <unordered_set>

namespace {

QString pathOf(const QString& dataDir, const char* name) { return QDir(dataDir).filePath(QString::fromLatin1(name)); }

bool writeLines(const QString& dataDir, const char* name, const QByteArray& content, QString* errorText) {
  if (!QDir().mkpath(dataDir)) {
    if (errorText) *errorText = QCoreApplication::translate("UserFiles", "Cannot create folder %1").arg(dataDir);
    return false;
  }
  return writeFileAtomically(pathOf(dataDir, name), content, errorText);
}

// Reads the whole file; on failure returns the system's error code (EISDIR for a folder).
std::optional<QByteArray> readWhole(const QString& path, int* errorCode) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  int error = 0;
  QByteArray data;
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    error = EISDIR;
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      data.append(buffer, n);
    }
  }
  if (fd >= 0) ::close(fd);
  if (error == 0) return data;
  if (errorCode) *errorCode = error;
  errno = error;
  return std::nullopt;
}

// The first free name of "<path>.damaged", "<path>.damaged.2", ... beside the file.
QString damagedName(const QString& path) {
  QString name = path + QStringLiteral(".damaged");
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = path + QStringLiteral(".damaged.%1").arg(n);
  return name;
}

constexpr int kUserFields = 11;

}  // namespace

QString cataloguePathIn(const QString& dataFolder) { return pathOf(dataFolder, kCatalogueFileName); }

std::optional<QByteArray> readUserFile(const QString& path, int* errorCode) {
  std::optional<QByteArray> read = readWhole(path, errorCode);
  if (!read) return std::nullopt;
  QByteArray data = std::move(*read);
  if (data.startsWith("\xEF\xBB\xBF")) return data.mid(3);
  const bool le = data.startsWith("\xFF\xFE"), be = data.startsWith("\xFE\xFF");
  if (le || be) {
    QStringDecoder decoder(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder.decode(QByteArrayView(data).sliced(2));
    return encodeText(text);
  }
  return data;
}

bool loadFavorites(CatalogueModel& model, const QString& dataDir, QString* movedTo) {
  const QString path = pathOf(dataDir, kFavoritesFileName);
  if (loadFavoritesFile(model, path)) return true;
  // Kept for the user to look at or repair; the next start runs without favourites.
  const QString aside = damagedName(path);
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0 && movedTo)
    *movedTo = aside;
  return false;
}

bool loadFavoritesFile(CatalogueModel& model, const QString& path) {
  model.favoriteIds.clear();
  if (!QFile::exists(path)) return true;
  const std::optional<QByteArray> data = readUserFile(path);
  bool ok = data.has_value();
  if (ok) {
    const QList<QByteArrayView> lines = splitLines(*data);
    model.favoriteIds.resize(static_cast<size_t>(lines.size()));
    for (qsizetype k = 0; ok && k < lines.size(); ++k) {
      const auto id = parseInt32(lines[k]);
      ok = id.has_value();
      if (ok) model.favoriteIds[static_cast<size_t>(k)] = *id;
    }
  }
  if (!ok) model.favoriteIds.clear();
  return ok;
}

bool parseUserChannelLine(QByteArrayView line, const CatalogueModel& model, Channel& item) {
  const QList<QByteArrayView> f = explodeBytes("|", line);
  if (f.size() < kUserFields - 1) return false;
  int32_t ints[kUserFields] = {};
  for (int i : {0, 1, 2, 5, 6, 8, 9}) {
    const auto v = parseInt32(f[i]);
    if (!v) return false;
    ints[i] = *v;
  }
  item = Channel{};
  item.id = ints[0];
  item.category = ints[1];
  item.sent = ints[2];
  item.favorited = isFavorite(model, item.id);
  item.name = cutBounded(f[3].toByteArray(), kMaxNameBytes);
  item.url = f[4].toByteArray();
  item.bitrate = ints[5];
  item.playerType = ints[6];
  item.homepage = f[7].toByteArray();
  item.countryId = ints[8];
  item.genreId = ints[9];
  if (f.size() > kUserFields - 1) item.comment = f[10].toByteArray();
  item.genre = nameById(item.genreId, model.catalogue.genres);
  item.userDefined = 1;
  return true;
}

std::optional<int> loadUserChannels(CatalogueModel& model, const QString& dataDir, QString* message) {
  return loadUserChannelsFile(model, pathOf(dataDir, kUserDefFileName), message);
}

std::optional<int> loadUserChannelsFile(CatalogueModel& model, const QString& path, QString* message) {
  model.storedUserIds.clear();
  if (!QFile::exists(path)) return std::nullopt;
  model.catalogue.order.clear();
  const auto fail = [&](int code, const QString& reason) {
    model.catalogue.channels.clear();
    model.catalogue.votes.clear();
    if (message)
      *message = QCoreApplication::translate("UserFiles", "Error reading userdef.dat %1: %2").arg(code).arg(reason);
    return code;
  };
  int readError = 0;
  const std::optional<QByteArray> data = readUserFile(path, &readError);
  if (!data) return fail(readError, qt_error_string(readError));
  const QList<QByteArrayView> lines = splitLines(*data);
  std::vector<Channel>& channels = model.catalogue.channels;
  channels.assign(static_cast<size_t>(lines.size()), Channel{});
  model.catalogue.votes.clear();
  for (qsizetype k = 0; k < lines.size(); ++k) {
    Channel& item = channels[static_cast<size_t>(k)];
    // The file was read, so no system error stands behind a bad line: its code is 0.
    if (!parseUserChannelLine(lines[k], model, item))
      return fail(0, QCoreApplication::translate("UserFiles", "line %1 is not a valid user channel").arg(k + 1));
    if (item.id > model.catalogue.highestUserId) model.catalogue.highestUserId = item.id;
  }
  for (const Channel& item : channels) model.storedUserIds.push_back(item.id);
  readUserAttributes(model, QFileInfo(path).dir().filePath(QString::fromLatin1(kAttributesFileName)));
  return std::nullopt;
}

void readUserAttributes(CatalogueModel& model, const QString& path) {
  QString error;
  std::optional<ChannelAttributeMap> read = readChannelAttributeFile(path, &error);
  if (!read) {
    // Never overwritten by the next save: kept aside for the user, the channels go on without.
    qWarning("%s", qPrintable(error));
    ::rename(QFile::encodeName(path).constData(), QFile::encodeName(damagedName(path)).constData());
    return;
  }
  const std::unordered_set<int32_t> userIds(model.storedUserIds.begin(), model.storedUserIds.end());
  for (auto& [id, attributes] : *read)
    if (userIds.contains(id)) model.attributes[id] = std::move(attributes);
}

void showKeptGroups(CatalogueModel& model) {
  if (model.attributes.empty()) return;
  for (Channel& channel : model.catalogue.channels) {
    if (channel.userDefined == kCatalogueChannel || channel.genreId != 0) continue;
    const auto kept = model.attributes.find(channel.id);
    if (kept != model.attributes.end() && !kept->second.groupTitle.isEmpty())
      channel.genre = cutBounded(encodeText(kept->second.groupTitle), kMaxNameBytes);
  }
}

bool writeFavorites(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  // Favourites read at start-up whose channel is not loaded now (no catalogue, a damaged one, or
  // an update without them) are not the user's to lose: they follow, in the order they were read.
  // The others are settled by what is in memory: the channels loaded now, and the user channels
  // read from userdef.dat (one of those missing now was deleted by the user, its mark with it).
  // Only the favourites are looked up: a set of every id would be tens of MB at a million.
  std::unordered_set<int32_t> unsettled(model.favoriteIds.begin(), model.favoriteIds.end());
  for (int32_t id : model.storedUserIds) unsettled.erase(id);
  forEachInListOrder(model.catalogue, [&](size_t i) {
    const Channel& item = model.catalogue.channels[i];
    if (!unsettled.empty()) unsettled.erase(item.id);
    if (item.favorited == 1) content += QByteArray::number(item.id) + "\r\n";
  });
  for (int32_t id : model.favoriteIds)
    if (unsettled.contains(id)) content += QByteArray::number(id) + "\r\n";
  return writeLines(dataDir, kFavoritesFileName, content, errorText);
}

QByteArray userChannelLine(const Channel& item) {
  QByteArray line;
  line.reserve(item.name.size() + item.url.size() + item.homepage.size() + item.comment.size() + 64);
  const char sep = '|';
  line += QByteArray::number(item.id) + sep + QByteArray::number(item.category) + sep + QByteArray::number(item.sent) +
          sep + item.name + sep + item.url + sep + QByteArray::number(item.bitrate) + sep +
          QByteArray::number(item.playerType) + sep + item.homepage + sep + QByteArray::number(item.countryId) + sep +
          QByteArray::number(item.genreId) + sep + item.comment;
  return line;
}

bool writeUserChannels(const CatalogueModel& model, const QString& dataDir, QString* errorText) {
  QByteArray content;
  std::vector<int32_t> ids;
  forEachInListOrder(model.catalogue, [&](size_t i) {
    const Channel& item = model.catalogue.channels[i];
    if (item.userDefined != kUserChannel) return;
    content += userChannelLine(item) + "\r\n";
    ids.push_back(item.id);
  });
  // The attributes go first: killed between the two, userattr.dat may name a channel userdef.dat
  // does not hold yet (ignored when read), never the other way round.
  if (!QDir().mkpath(dataDir)) {
    if (errorText) *errorText = QCoreApplication::translate("UserFiles", "Cannot create folder %1").arg(dataDir);
    return false;
  }
  const QString attributesPath = pathOf(dataDir, kAttributesFileName);
  if (!model.attributes.empty() || QFileInfo::exists(attributesPath)) {
    if (!writeChannelAttributeFile(dataDir, channelAttributeFileText(model.attributes, ids), errorText)) return false;
  }
  return writeLines(dataDir, kUserDefFileName, content, errorText);
}
