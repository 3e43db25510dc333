/*
 * Turns channels.dat into immutable CatalogueSnapshot objects that are shared by pointer. Each
 * snapshot holds the whole file framed as a download reply, plus the stamp, channel ids and any
 * load problem that the program's loader reports. When a framed folder is set, the reply is also
 * written there under a name built from its content. current() compares the file's mtime, size and
 * inode with the cached Identity and reads the file again only when they differ. reloadMutex_ lets
 * one caller at a time reload, and mutex_ guards only the pointer copy.
 */
#include "catalogue_file.h"

#include "catalogue/catalogue_loader.h"

#include "catalogue/atomic_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <cstdio>

namespace {

// Exactly 12 ASCII digits. Signs, spaces and non-ASCII digits all fail.
bool twelveDigits(std::string_view text) {
  if (text.size() != 12) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Gives null only when the file cannot be opened. A file that fails to load still gives a snapshot
// with its framed bytes and a problem text.
std::shared_ptr<const CatalogueSnapshot> readSnapshot(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  auto snapshot = std::make_shared<CatalogueSnapshot>();
  snapshot->framed = frameReply(kReplyCatalogue, std::string_view(bytes.constData(), size_t(bytes.size())));

  // The program's own loader reads the stamp and the ids, so the service sees the file as the
  // program will.
  CatalogueModel model;
  QByteArray plain = bytes;
  const CatalogueLoadResult result = loadCatalogueData(model, plain, CatalogueKeys{});
  plain.fill('\0');
  if (!result.archiveOpened)
    snapshot->problem = "not a catalogue (cannot be decrypted and opened)";
  else if (result.error)
    snapshot->problem = catalogueErrorText(*result.error).toStdString();
  else if (result.kind == CatalogueLoadResult::Kind::TooLarge)
    snapshot->problem = catalogueTooLargeText(result.channels).toStdString();
  snapshot->stamp = model.catalogue.versionStamp.toStdString();
  snapshot->ids.reserve(model.catalogue.channels.size());
  // The set drops duplicate ids, so ids.size() can be smaller than the channel count.
  for (const Channel& item : model.catalogue.channels) snapshot->ids.insert(item.id);
  return snapshot;
}

// Writes framed under a name made from its content, so every instance sharing the folder
// names the same catalogue alike. Framed replies more than an hour old are removed: a front
// that opened one keeps reading it, and no instance still names it.
std::string publishFramed(const std::string& dir, const std::string& framed, std::string* error) {
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : framed) hash = (hash ^ c) * 1099511628211ULL;
  char name[64];
  // The name is 16 hex digits of the hash, a dash, the byte count and ".258". For example, a
  // 1000-byte reply gives "<16 hex digits>-1000.258".
  std::snprintf(name, sizeof name, "%016llx-%zu.258", (unsigned long long)hash, framed.size());
  const std::string path = dir + "/" + name;
  struct stat info {};
  // A file that already has this name and this size is taken as already written, so other
  // instances and repeated reloads skip the write.
  if (::stat(path.c_str(), &info) != 0 || size_t(info.st_size) != framed.size()) {
    QString writeError;
    if (!writeFileAtomically(QString::fromStdString(path), QByteArrayView(framed.data(), qsizetype(framed.size())),
                             &writeError)) {
      if (error) *error = writeError.toStdString();
      return {};
    }
  }
  if (DIR* folder = ::opendir(dir.c_str())) {
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
      const std::string other = entry->d_name;
      // The entry itself, and names that do not end in ".258", are never touched.
      if (other == name || other.size() < 4 || other.compare(other.size() - 4, 4, ".258") != 0) continue;
      const std::string otherPath = dir + "/" + other;
      // Only files whose mtime is more than 3600 seconds old are removed.
      if (::stat(otherPath.c_str(), &info) == 0 && now - info.st_mtime > 3600) ::unlink(otherPath.c_str());
    }
    ::closedir(folder);
  }
  return name;
}

}  // namespace

// The header is 6 bytes. For a 10-byte payload with code 258, the bytes are 02 01, then 10 00 00
// 00 (total 16), then the payload.
std::string frameReply(uint16_t code, std::string_view payload) {
  const uint64_t total = uint64_t(payload.size()) + 6;
  std::string reply;
  reply.reserve(size_t(total));
  reply += char(code & 0xff);
  reply += char(code >> 8);
  // Only the low 32 bits of total are written, least significant byte first.
  for (int shift = 0; shift < 32; shift += 8) reply += char((total >> shift) & 0xff);
  reply += payload;
  return reply;
}

// Two equal-length digit strings compare lexically in the same order as numerically:
// "000000000002" >= "000000000001". A short or empty stamp is never up to date, so that client
// downloads.
bool clientIsUpToDate(std::string_view date, std::string_view stamp) {
  // Fixed-width digit strings compare in time order.
  return twelveDigits(date) && twelveDigits(stamp) && date >= stamp;
}

CatalogueFile::CatalogueFile(std::string path, std::string framedDir)
    : path_(std::move(path)), framedDir_(std::move(framedDir)) {}

std::shared_ptr<const CatalogueSnapshot> CatalogueFile::current() {
  struct stat info {};
  const bool exists = ::stat(path_.c_str(), &info) == 0;
  Identity seen;
  if (exists)
    seen = {(long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec, (long long)info.st_size,
            (unsigned long long)info.st_ino};
  {
    std::lock_guard lock(mutex_);
    // A missing file drops the cached snapshot, so a file that comes back later is read fresh.
    if (!exists) {
      snapshot_.reset();
      identity_ = {};
      return nullptr;
    }
    if (snapshot_ && identity_ == seen) return snapshot_;
  }
  // Callers that see the same change queue here, and only the first one reads the file.
  std::lock_guard reload(reloadMutex_);
  {
    std::lock_guard lock(mutex_);
    // The first caller's result is reused by the later ones instead of being read again.
    if (snapshot_ && identity_ == seen) return snapshot_;  // another caller read it meanwhile
  }
  auto fresh = readSnapshot(path_);
  if (fresh && !framedDir_.empty()) {
    // readSnapshot gives a const snapshot, so a copy is made to carry framedName.
    auto named = std::make_shared<CatalogueSnapshot>(*fresh);
    std::string error;
    named->framedName = publishFramed(framedDir_, named->framed, &error);
    // A publishing error is added to any load problem, after a "; " separator.
    if (named->framedName.empty()) named->problem += (named->problem.empty() ? "" : "; ") + error;
    fresh = std::move(named);
  }
  std::lock_guard lock(mutex_);
  // A failed read stores null, so the next call tries the file again.
  snapshot_ = fresh;
  identity_ = seen;
  return snapshot_;
}
