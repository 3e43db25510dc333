#pragma once

// The model-free first half of the catalogue's load (readCatalogueArchive) started on a thread of
// its own, so that channels.dat is read, decrypted and inflated while the window is being built.

#include "catalogue/catalogue_loader.h"

#include <QString>

#include <optional>
#include <thread>

class CatalogueReadAhead {
 public:
  CatalogueReadAhead(QString path, CatalogueKeys keys, CatalogueLoadLimits limits = {});
  ~CatalogueReadAhead();
  CatalogueReadAhead(const CatalogueReadAhead&) = delete;
  CatalogueReadAhead& operator=(const CatalogueReadAhead&) = delete;

  // Waits for the read to end.
  void wait();
  // Waits for the read and gives its archive once: when it was read from this path with these
  // keys and limits and the file there is still the one read (else nothing, and the caller reads
  // it anew).
  std::optional<CatalogueArchive> take(const QString& path, const CatalogueKeys& keys,
                                       const CatalogueLoadLimits& limits = {});

  // What tells one file from another at the same path: a replaced or rewritten file differs.
  struct FileIdentity {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
  };
  static FileIdentity IdentityOf(const QString& path);

 private:
  const QString path_;
  const CatalogueKeys keys_;
  const CatalogueLoadLimits limits_;
  CatalogueArchive archive_;
  FileIdentity identity_;
  bool unchanged_ = false;  // the file was the same before and after the read
  bool taken_ = false;
  std::thread thread_;
};
