#pragma once

// The reference catalogue service: the catalogue download (get.php), the programme guide for
// the catalogue's channels (guide.xml.gz, with ETag and Last-Modified; 404 without one), the four notices
// (rate.php, flag.php, bad.php, new2.php) recorded in the notice store (SQLite or
// PostgreSQL), and the demo's own stream files under /media/. Connections live on one event
// loop; handlers run on a small pool of workers (see HttpServer).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <chrono>

class CatalogueFile;
class HttpServer;
struct HttpRequest;
struct HttpResponse;
class MediaFolder;
class NoticeStore;
class RateLimiter;
class StaticFile;
class ServiceLog;

struct ServiceOptions {
  std::string address = "127.0.0.1";
  int port = 8808;      // 0 picks a free port (see ReferenceService::port)
  std::string dataDir;  // holds notices.sqlite
  // Where notices are kept: empty for dataDir/notices.sqlite, a SQLite file path, or a
  // PostgreSQL location ("postgresql://..." or "postgresql:" + libpq connection string).
  std::string store;
  std::string cataloguePath;  // empty: dataDir + "/channels.dat"
  std::string mediaDir;       // empty: dataDir + "/media"
  std::string guidePath;      // the gzipped XMLTV served as /service/guide.xml.gz; empty: dataDir + "/guide.xml.gz"
  int threads = 8;            // handler workers; connections do not hold them
  double ratePerSecond = 20;  // per client address
  double rateBurst = 100;
  size_t maxConnectionsPerAddress = 32;
  std::chrono::milliseconds headDeadline{10000};  // the whole request head must arrive within this
  std::chrono::milliseconds idleTimeout{5000};
  size_t mediaCacheBytes = 256u * 1024 * 1024;  // stream files kept in memory, least recently used dropped
  // Behind nginx: the framed catalogue reply is written into framedDir (a file named after
  // its content) and get.php answers with "X-Accel-Redirect: catalogueRedirect + name", so
  // the front sends the bytes itself. Both empty: the service sends them.
  std::string framedDir;
  std::string catalogueRedirect;
  // The address of a front (nginx) whose X-Real-IP names the client; empty: trust no one.
  std::string trustedFront;
  // A UNIX socket for a front on the same machine, besides the address and port; its
  // connections are the front's (see HttpServerOptions::frontSocket). Empty: none.
  std::string frontSocket;
  // One line per request (and one when it starts listening); empty writes to standard error.
  std::function<void(std::string_view line)> logSink;
};

inline constexpr const char* kNoticeDatabaseName = "notices.sqlite";
inline constexpr const char* kGuideRequestPath = "/service/guide.xml.gz";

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

  // Opens the notice store, binds the address and starts serving on threads of its own.
  bool start(std::string* error);
  // Stops accepting, lets the requests being handled finish (about a second at most) and
  // joins every thread. Safe to call from any thread, more than once.
  void stop();
  // Blocks until the service has stopped (stop() called from elsewhere).
  void wait();

  int port() const { return boundPort_; }
  const ServiceOptions& options() const { return options_; }

 private:
  void handle(const HttpRequest& req, HttpResponse& res);
  void serveCatalogue(const HttpRequest& req, HttpResponse& res);
  void serveGuide(const HttpRequest& req, HttpResponse& res);
  void serveMedia(const HttpRequest& req, HttpResponse& res, std::string_view name);
  void serveFrontPage(HttpResponse& res);
  template <typename Checked>
  void recordNotice(const HttpRequest& req, HttpResponse& res, const Checked& checked, std::optional<int32_t> channelId,
                    const char* what);
  void logRequest(const HttpRequest& req, const HttpResponse& res, double handlerMs);

  ServiceOptions options_;
  std::unique_ptr<ServiceLog> log_;  // outlives the server, whose loop writes to it
  int boundPort_ = 0;
  std::unique_ptr<HttpServer> server_;
  std::unique_ptr<NoticeStore> store_;
  std::unique_ptr<CatalogueFile> catalogue_;
  std::unique_ptr<MediaFolder> media_;
  std::unique_ptr<StaticFile> guide_;
  std::unique_ptr<RateLimiter> limiter_;
};
