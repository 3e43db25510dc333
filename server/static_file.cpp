/*
 * Serves one file from memory and answers conditional GETs for it. current() stats the file and
 * compares its modification time in nanoseconds, size and inode with the identity cached under the
 * mutex. When any of them differ, it reads the file again and builds a new snapshot with its ETag
 * and Last-Modified value. Snapshots are shared pointers, so a caller still holding an older one
 * keeps it alive after a reload. notModified then checks a request's validators against whichever
 * snapshot the caller holds.
 */
#include "static_file.h"

#include <sys/stat.h>
#include <cstdio>
#include <fstream>

namespace {

// Formats in UTC, for example "Sun, 06 Nov 1994 08:49:37 GMT", which fits in the 40-byte buffer.
std::string httpDate(std::time_t time) {
  std::tm tm{};
  gmtime_r(&time, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return buf;
}

// Any of the three forms HTTP allows would do; clients send back what they were given.
bool parseHttpDate(const std::string& text, std::time_t* time) {
  std::tm tm{};
  // Any text left after "GMT" fails the parse; timegm reads the fields as UTC.
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
  if (!end || *end != '\0') return false;
  *time = timegm(&tm);
  return true;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

StaticFile::StaticFile(std::string path) : path_(std::move(path)) {}

std::shared_ptr<const StaticSnapshot> StaticFile::current() {
  struct stat info {};
  // A missing path, a directory or other non-regular file, or one above kMaxStaticFileBytes gives
  // null.
  if (::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) > kMaxStaticFileBytes)
    return nullptr;
  // The inode makes a file replaced by rename count as changed even when its time and size match.
  const Identity identity{(long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec, info.st_size,
                          info.st_ino};
  std::lock_guard lock(mutex_);
  if (snapshot_ && identity == identity_) return snapshot_;
  std::ifstream in(path_, std::ios::binary);
  auto snapshot = std::make_shared<StaticSnapshot>();
  snapshot->bytes.resize(size_t(info.st_size));
  // A read shorter than the stat size gives null and leaves the cached snapshot and identity
  // untouched, so the next call tries again.
  if (!in || !in.read(snapshot->bytes.data(), std::streamsize(snapshot->bytes.size()))) return nullptr;
  char tag[64];
  // Hex of the nanosecond time and the size, quoted: time 0x10 with size 255 gives "10-ff" in
  // quotes.
  std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", (unsigned long long)identity.mtimeNs,
                (unsigned long long)identity.size);
  snapshot->etag = tag;
  snapshot->mtime = info.st_mtim.tv_sec;
  snapshot->lastModified = httpDate(snapshot->mtime);
  snapshot_ = std::move(snapshot);
  identity_ = identity;
  return snapshot_;
}

bool notModified(const StaticSnapshot& snapshot, const std::string* ifNoneMatch, const std::string* ifModifiedSince) {
  if (ifNoneMatch) {
    std::string_view list = *ifNoneMatch;
    while (!list.empty()) {
      const size_t comma = list.find(',');
      std::string_view tag = trimmed(list.substr(0, comma));
      // A tag sent as W/ followed by the quoted tag then equals the stored quoted tag.
      if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);  // a weak comparison is what a GET asks for
      if (tag == "*" || tag == snapshot.etag) return true;
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    // A present header that lists no match answers false, and If-Modified-Since is not consulted;
    // an empty header also gives false.
    return false;
  }
  std::time_t since = 0;
  // Both sides are whole seconds, so a date equal to the file's second counts as not modified.
  return ifModifiedSince && parseHttpDate(*ifModifiedSince, &since) && since >= snapshot.mtime;
}
