#include "catalogue_file.h"

#include "catalogue/catalogue_loader.h"

#include <QFile>
#include <sys/stat.h>

namespace {

bool TwelveDigits(std::string_view text) {
  if (text.size() != 12) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::shared_ptr<const CatalogueSnapshot> ReadSnapshot(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  auto snapshot = std::make_shared<CatalogueSnapshot>();
  snapshot->framed = FrameReply(kReplyCatalogue, std::string_view(bytes.constData(), size_t(bytes.size())));

  // The program's own loader reads the stamp and the ids, so the service sees the file as the
  // program will.
  CatalogueModel model;
  QByteArray plain = bytes;
  const CatalogueLoadResult result = LoadCatalogueData(model, plain, CatalogueKeys{});
  plain.fill('\0');
  if (!result.archiveOpened)
    snapshot->problem = "not a catalogue (cannot be decrypted and opened)";
  else if (result.error)
    snapshot->problem = CatalogueErrorText(*result.error).toStdString();
  snapshot->stamp = model.catalogue.versionStamp.toStdString();
  snapshot->ids.reserve(model.catalogue.channels.size());
  for (const Channel& item : model.catalogue.channels) snapshot->ids.insert(item.id);
  return snapshot;
}

}  // namespace

std::string FrameReply(uint16_t code, std::string_view payload) {
  const uint64_t total = uint64_t(payload.size()) + 6;
  std::string reply;
  reply.reserve(size_t(total));
  reply += char(code & 0xff);
  reply += char(code >> 8);
  for (int shift = 0; shift < 32; shift += 8) reply += char((total >> shift) & 0xff);
  reply += payload;
  return reply;
}

bool ClientIsUpToDate(std::string_view date, std::string_view stamp) {
  // Fixed-width digit strings compare in time order.
  return TwelveDigits(date) && TwelveDigits(stamp) && date >= stamp;
}

CatalogueFile::CatalogueFile(std::string path) : path_(std::move(path)) {}

std::shared_ptr<const CatalogueSnapshot> CatalogueFile::current() {
  std::lock_guard lock(mutex_);
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    snapshot_.reset();
    size_ = -1;
    return nullptr;
  }
  const bool same = snapshot_ && info.st_size == size_ && info.st_ino == inode_ &&
                    info.st_mtim.tv_sec == mtime_.tv_sec && info.st_mtim.tv_nsec == mtime_.tv_nsec;
  if (!same) {
    snapshot_ = ReadSnapshot(path_);
    size_ = info.st_size;
    inode_ = info.st_ino;
    mtime_ = info.st_mtim;
  }
  return snapshot_;
}
