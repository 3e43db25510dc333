#pragma once

// The reference catalogue service: the catalogue download (get.php), the four notices
// (rate.php, flag.php, bad.php, new2.php) recorded in SQLite, and the demo's own stream files
// under /media/. Requests run on a fixed pool of threads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

class CatalogueFile;
class ConnectionServer;
class MediaFolder;
class NoticeStore;
class RateLimiter;

struct ServiceOptions {
  std::string address = "127.0.0.1";
  int port = 8808;  // 0 picks a free port (see ReferenceService::port)
  std::string dataDir;        // holds notices.sqlite
  std::string cataloguePath;  // empty: dataDir + "/channels.dat"
  std::string mediaDir;       // empty: dataDir + "/media"
  int threads = 16;
  double ratePerSecond = 20;  // per client address
  double rateBurst = 100;
  int readTimeoutSeconds = 5;
  // One line per request; empty writes to standard error.
  std::function<void(std::string_view line)> logSink;
};

inline constexpr const char* kNoticeDatabaseName = "notices.sqlite";

// The texts of the service's message replies.
inline constexpr std::string_view kUpToDateText = "Your list of channels is up to date.";
inline constexpr std::string_view kMissingKeyText = "Access key missing.";
inline constexpr std::string_view kBadKeyText = "Access key not accepted.";
inline constexpr std::string_view kNoCatalogueText = "No list of channels is available at the moment.";

class ReferenceService {
 public:
  explicit ReferenceService(ServiceOptions options);
  ~ReferenceService();
  ReferenceService(const ReferenceService&) = delete;
  ReferenceService& operator=(const ReferenceService&) = delete;

  // Opens the notice store, binds the address and starts serving on a thread of its own.
  bool start(std::string* error);
  // Stops accepting, finishes the requests in progress and joins the serving thread.
  void stop();
  // Blocks until the service has stopped (stop() called from elsewhere).
  void wait();

  int port() const { return boundPort_; }
  const ServiceOptions& options() const { return options_; }

 private:
  void installRoutes();
  void log(std::string_view line) const;

  ServiceOptions options_;
  int boundPort_ = 0;
  std::unique_ptr<ConnectionServer> server_;
  std::unique_ptr<NoticeStore> store_;
  std::unique_ptr<CatalogueFile> catalogue_;
  std::unique_ptr<MediaFolder> media_;
  std::unique_ptr<RateLimiter> limiter_;
  std::thread thread_;
};
