#pragma once

// One file the service hands out as it is (the programme guide), with the validators a client
// revalidates its copy by: an ETag made of the file's size and time, and Last-Modified. The
// file is read into memory once and again only when it changes on disk, so a replaced file is
// served from the next request on, and a transfer already running keeps the old bytes.

#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct StaticSnapshot {
  std::string bytes;
  std::string etag;          // quoted, as sent
  std::string lastModified;  // an HTTP date
  std::time_t mtime = 0;
};

// Files above this size are not served.
inline constexpr size_t kMaxStaticFileBytes = size_t{1} << 30;

class StaticFile {
 public:
  explicit StaticFile(std::string path);

  // The file as it is on disk now; null when there is none (or it cannot be read).
  std::shared_ptr<const StaticSnapshot> current();

 private:
  struct Identity {
    long long mtimeNs = 0;
    long long size = -1;
    unsigned long long inode = 0;
    bool operator==(const Identity&) const = default;
  };
  std::string path_;
  std::mutex mutex_;
  std::shared_ptr<const StaticSnapshot> snapshot_;
  Identity identity_;
};

// Whether a GET with these If-None-Match and If-Modified-Since values (null when absent) may be
// answered 304 for snapshot: If-None-Match decides when it is there (a listed tag or "*"),
// otherwise a date not older than the file's.
bool notModified(const StaticSnapshot& snapshot, const std::string* ifNoneMatch, const std::string* ifModifiedSince);
