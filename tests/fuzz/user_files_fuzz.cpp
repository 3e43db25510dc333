// libFuzzer target: the readers of favorites.dat and userdef.dat.
//
// The input is written as each file in a temporary folder (on tmpfs when there is one) and
// read back the way the program reads it; every line also goes through parseUserChannelLine.
// A file that loads must survive the save and load again unchanged.

#include "catalogue/explode.h"
#include "catalogue/model.h"
#include "catalogue/user_files.h"
#include "fuzz_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

const QString& fuzzFolder() {
  static const std::unique_ptr<QTemporaryDir> dir = [] {
    const QString base =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    auto d = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tellvane-fuzz-XXXXXX"));
    FUZZ_CHECK(d->isValid());
    return d;
  }();
  static const QString path = dir->path();
  return path;
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray readFileBytes(const QString& path) {
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

bool sameUserChannel(const Channel& a, const Channel& b) {
  return a.id == b.id && a.category == b.category && a.sent == b.sent && a.name == b.name && a.url == b.url &&
         a.bitrate == b.bitrate && a.playerType == b.playerType && a.homepage == b.homepage &&
         a.countryId == b.countryId && a.genreId == b.genreId && a.comment == b.comment && a.favorited == b.favorited &&
         a.genre == b.genre && a.userDefined == b.userDefined;
}

void prepareModel(CatalogueModel& model) {
  resetModel(model);
  model.favoriteIds = {12, 100001};
  model.catalogue.genres = {{7, "News"}, {8, "Music"}};
}

void checkFavorites(const QByteArray& bytes, const QString& dir) {
  const QString path = QDir(dir).filePath(QString::fromLatin1(kFavoritesFileName));
  writeFileBytes(path, bytes);
  const std::optional<QByteArray> text = readUserFile(path);
  FUZZ_CHECK(text.has_value());
  CatalogueModel model;
  resetModel(model);
  if (loadFavoritesFile(model, path)) {
    FUZZ_CHECK(model.favoriteIds.size() == size_t(splitLines(*text).size()));
    return;
  }
  // A malformed file leaves no favourites; reading never changes the file.
  FUZZ_CHECK(model.favoriteIds.empty());
  FUZZ_CHECK(readFileBytes(path) == bytes);
}

void checkUserChannels(const QByteArray& bytes, const QString& dir) {
  const QString path = QDir(dir).filePath(QString::fromLatin1(kUserDefFileName));
  writeFileBytes(path, bytes);
  const std::optional<QByteArray> text = readUserFile(path);
  FUZZ_CHECK(text.has_value());
  const QList<QByteArrayView> lines = splitLines(*text);

  CatalogueModel model;
  prepareModel(model);
  const std::optional<int> failure = loadUserChannelsFile(model, path);
  FUZZ_CHECK(readFileBytes(path) == bytes);  // reading never changes the file

  // Line by line, with each parsed line written back and parsed again.
  bool allParse = true;
  for (QByteArrayView line : lines) {
    Channel item;
    if (!parseUserChannelLine(line, model, item)) {
      allParse = false;
      continue;
    }
    FUZZ_CHECK(item.userDefined == 1 && item.name.size() <= kMaxNameBytes);
    FUZZ_CHECK(item.genre == nameById(item.genreId, model.catalogue.genres));
    Channel again;
    FUZZ_CHECK(parseUserChannelLine(userChannelLine(item), model, again));
    FUZZ_CHECK(sameUserChannel(item, again));
  }
  FUZZ_CHECK(failure.has_value() == !allParse);
  if (failure) {
    FUZZ_CHECK(model.catalogue.channels.empty());
    return;
  }
  const auto& channels = model.catalogue.channels;
  FUZZ_CHECK(channels.size() == size_t(lines.size()));
  FUZZ_CHECK(model.catalogue.highestUserId >= kUserIdFloor);
  for (const Channel& item : channels) FUZZ_CHECK(item.userDefined == 1 && item.id <= model.catalogue.highestUserId);

  // What was loaded is saved and loads again the same.
  QString error;
  FUZZ_CHECK(writeUserChannels(model, dir, &error));
  CatalogueModel reloaded;
  prepareModel(reloaded);
  FUZZ_CHECK(!loadUserChannelsFile(reloaded, path).has_value());
  FUZZ_CHECK(reloaded.catalogue.channels.size() == channels.size());
  FUZZ_CHECK(reloaded.catalogue.highestUserId == model.catalogue.highestUserId);
  for (size_t i = 0; i < channels.size(); ++i) FUZZ_CHECK(sameUserChannel(channels[i], reloaded.catalogue.channels[i]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString& dir = fuzzFolder();
  checkFavorites(bytes, dir);
  checkUserChannels(bytes, dir);
  return 0;
}
