#pragma once

// Stream files the service itself serves (the demo's tone and test card), from one folder.
// Only plain file names are served, never paths, so a request cannot leave the folder.

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct MediaFile {
  std::shared_ptr<const std::string> bytes;
  std::string contentType;
};

// Files above this size are not served from memory.
inline constexpr size_t kMaxMediaBytes = 256u * 1024 * 1024;

class MediaFolder {
 public:
  // Keeps at most cacheBytes of file contents in memory; the least recently served go first.
  explicit MediaFolder(std::string folder, size_t cacheBytes = 256u * 1024 * 1024);

  // The file's content, or an empty result when name is not a plain file name of the folder.
  MediaFile get(std::string_view name);

  static bool IsPlainName(std::string_view name);
  static std::string ContentTypeFor(std::string_view name);

  size_t cachedBytes() const;

 private:
  struct Cached {
    MediaFile file;
    long long size = -1;
    long long mtimeNs = 0;
    std::list<std::string>::iterator use;  // position in uses_
  };
  void forget(std::map<std::string, Cached, std::less<>>::iterator it);

  std::string folder_;
  size_t cacheBytes_;
  mutable std::mutex mutex_;
  std::map<std::string, Cached, std::less<>> cache_;
  std::list<std::string> uses_;  // most recently served first
  size_t cached_ = 0;
};
