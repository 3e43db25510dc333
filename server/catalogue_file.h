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
std::string frameReply(uint16_t code, std::string_view payload);

struct CatalogueSnapshot {
  std::string framed;  // kReplyCatalogue reply carrying the file's bytes
  std::string stamp;   // the first 12 characters of version.dat ("YYYYMMDDhhmm"), may be short or empty
  std::unordered_set<int32_t> ids;
  std::string problem;     // why the file could not be read in full; empty when it loaded cleanly
  std::string framedName;  // the file holding `framed` in the framed folder, when there is one
};

class CatalogueFile {
 public:
  // framedDir: when not empty, each catalogue read is also written there as its framed reply
  // (for a front that sends files itself).
  explicit CatalogueFile(std::string path, std::string framedDir = {});

  // The catalogue as it is on disk now; empty when there is no readable file. A file that is
  // replaced (the catalogue build writes a new one) is picked up by the next call. The file
  // is looked at outside any lock; only a changed file is read, by one caller at a time.
  std::shared_ptr<const CatalogueSnapshot> current();
  const std::string& path() const { return path_; }

 private:
  // Identity of the file a snapshot was made from.
  struct Identity {
    long long mtimeNs = 0;
    long long size = -1;
    unsigned long long inode = 0;
    bool operator==(const Identity&) const = default;
  };
  std::string path_;
  std::string framedDir_;
  std::mutex mutex_;        // guards snapshot_ and identity_ only, for a pointer copy
  std::mutex reloadMutex_;  // one reader of a changed file
  std::shared_ptr<const CatalogueSnapshot> snapshot_;
  Identity identity_;
};

// Whether a client holding a catalogue stamped `date` already has the current one: both are
// 12 decimal digits and date is not older than stamp. Anything else gets the catalogue.
bool clientIsUpToDate(std::string_view date, std::string_view stamp);
