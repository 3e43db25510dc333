/*
 * Serves files by plain name from one folder and keeps their contents in an in-memory cache
 * bounded by cacheBytes_, evicting the least recently served first. get checks the name, stats the
 * file and returns a cached copy only when size and modification time still match; otherwise it
 * drops the entry, reads the file outside the lock and inserts the new copy, evicting from the
 * back of uses_ until it fits. Each cache_ entry holds an iterator into uses_, and forget keeps
 * cache_, uses_ and cached_ in step, all under mutex_.
 */
#include "media_folder.h"

#include <sys/stat.h>
#include <fstream>

MediaFolder::MediaFolder(std::string folder, size_t cacheBytes) : folder_(std::move(folder)), cacheBytes_(cacheBytes) {}

size_t MediaFolder::cachedBytes() const {
  std::lock_guard lock(mutex_);
  return cached_;
}

void MediaFolder::forget(std::map<std::string, Cached, std::less<>>::iterator it) {
  cached_ -= it->second.file.bytes->size();
  uses_.erase(it->second.use);
  cache_.erase(it);
}

bool MediaFolder::IsPlainName(std::string_view name) {
  // A leading dot rules out "." and ".." as well as hidden files, and '/' is not in the allowed
  // set, so the name can only refer to an entry directly inside the folder.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string MediaFolder::ContentTypeFor(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {
      {".wav", "audio/wav"},   {".mp3", "audio/mpeg"},       {".ogg", "audio/ogg"},
      {".oga", "audio/ogg"},   {".mp4", "video/mp4"},        {".ts", "video/mp2t"},
      {".webm", "video/webm"}, {".mkv", "video/x-matroska"}, {".m3u8", "application/vnd.apple.mpegurl"}};
  for (const auto& [suffix, type] : kTypes)
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) return std::string(type);
  return "application/octet-stream";
}

MediaFile MediaFolder::get(std::string_view name) {
  if (!IsPlainName(name)) return {};
  const std::string path = folder_ + "/" + std::string(name);
  struct stat info {};
  const bool servable =
      ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) <= kMaxMediaBytes;
  // Computed even when stat failed; info is then still zeroed, but servable is false, so this
  // value only matters when the entry is kept.
  const long long mtimeNs = (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
  {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(name);
    if (it != cache_.end()) {
      if (servable && it->second.size == info.st_size && it->second.mtimeNs == mtimeNs) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.file;
      }
      forget(it);  // gone or changed
    }
  }
  if (!servable) return {};
  // Read outside the lock: a large file does not hold up the others.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  auto bytes = std::make_shared<std::string>(size_t(info.st_size), '\0');
  if (!in.read(bytes->data(), std::streamsize(bytes->size()))) return {};
  MediaFile file{std::move(bytes), ContentTypeFor(name)};
  // A file larger than the whole cache is returned without evicting anything.
  if (file.bytes->size() > cacheBytes_) return file;  // served, not kept

  std::lock_guard lock(mutex_);
  auto it = cache_.find(name);
  // Another thread may have cached the same name while this one was reading; its entry is
  // replaced, not duplicated.
  if (it != cache_.end()) forget(it);
  while (cached_ + file.bytes->size() > cacheBytes_ && !uses_.empty()) forget(cache_.find(uses_.back()));
  uses_.push_front(std::string(name));
  cache_.emplace(std::string(name), Cached{file, info.st_size, mtimeNs, uses_.begin()});
  cached_ += file.bytes->size();
  return file;
}
