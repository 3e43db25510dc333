#pragma once

// Stream files the service itself serves (the demo's tone and test card), from one folder.
// Only plain file names are served, never paths, so a request cannot leave the folder.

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
  explicit MediaFolder(std::string folder);

  // The file's content, or an empty result when name is not a plain file name of the folder.
  MediaFile get(std::string_view name);

  static bool IsPlainName(std::string_view name);
  static std::string ContentTypeFor(std::string_view name);

 private:
  struct Cached {
    MediaFile file;
    long long size = -1;
    long long mtimeNs = 0;
  };
  std::string folder_;
  std::mutex mutex_;
  std::map<std::string, Cached, std::less<>> cache_;
};
