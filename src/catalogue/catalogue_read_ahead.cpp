#include "catalogue/catalogue_read_ahead.h"

#include <QFile>

#include <sys/stat.h>

#include <system_error>
#include <utility>

CatalogueReadAhead::CatalogueReadAhead(QString path, CatalogueKeys keys, CatalogueLoadLimits limits)
    : path_(std::move(path)), keys_(std::move(keys)), limits_(limits) {
  try {
    thread_ = std::thread([this] {
      try {
        identity_ = IdentityOf(path_);
        archive_ = readCatalogueArchive(path_, keys_, limits_);
        // A file replaced while it was read may have given parts of two files.
        unchanged_ = IdentityOf(path_) == identity_;
      } catch (...) {
        // Given up: the load reads the file itself, and meets what went wrong there.
        archive_ = CatalogueArchive();
        unchanged_ = false;
      }
    });
  } catch (const std::system_error&) {
    taken_ = true;  // no thread to be had: the load reads the file itself
  }
}

CatalogueReadAhead::~CatalogueReadAhead() { wait(); }

void CatalogueReadAhead::wait() {
  if (thread_.joinable()) thread_.join();
}

std::optional<CatalogueArchive> CatalogueReadAhead::take(const QString& path, const CatalogueKeys& keys,
                                                         const CatalogueLoadLimits& limits) {
  wait();
  if (std::exchange(taken_, true)) return std::nullopt;
  CatalogueArchive archive = std::move(archive_);
  archive_ = CatalogueArchive();
  if (path != path_ || keys.key != keys_.key || keys.iv != keys_.iv || limits.memoryBytes != limits_.memoryBytes ||
      !unchanged_ || !identity_.exists || IdentityOf(path) != identity_)
    return std::nullopt;
  return archive;
}

CatalogueReadAhead::FileIdentity CatalogueReadAhead::IdentityOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {true,
          static_cast<unsigned long long>(info.st_dev),
          static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}
