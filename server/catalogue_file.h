#pragma once

// The catalogue the service hands out: channels.dat read whole, with the stamp of its
// version.dat and the ids of its channels, reloaded when the file on disk changes.

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

// The download reply: code (uint16), total length (int32, header included), payload;
// little-endian.
inline constexpr uint16_t kReplyCatalogue = 258;
inline constexpr uint16_t kReplyMessage = 259;
std::string FrameReply(uint16_t code, std::string_view payload);

struct CatalogueSnapshot {
  std::string framed;  // kReplyCatalogue reply carrying the file's bytes
  std::string stamp;   // the first 12 characters of version.dat ("YYYYMMDDhhmm"), may be short or empty
  std::unordered_set<int32_t> ids;
  std::string problem;  // why the file could not be read in full; empty when it loaded cleanly
};

class CatalogueFile {
 public:
  explicit CatalogueFile(std::string path);

  // The catalogue as it is on disk now; empty when there is no readable file. A file that is
  // replaced (the catalogue build writes a new one) is picked up by the next call.
  std::shared_ptr<const CatalogueSnapshot> current();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::mutex mutex_;
  std::shared_ptr<const CatalogueSnapshot> snapshot_;
  // Identity of the file the snapshot was made from.
  struct timespec mtime_ {};
  off_t size_ = -1;
  ino_t inode_ = 0;
};

// Whether a client holding a catalogue stamped `date` already has the current one: both are
// 12 decimal digits and date is not older than stamp. Anything else gets the catalogue.
bool ClientIsUpToDate(std::string_view date, std::string_view stamp);
