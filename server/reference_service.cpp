#include "reference_service.h"

#include "catalogue_file.h"
#include "connection_server.h"
#include "media_folder.h"
#include "notice_request.h"
#include "notice_store.h"
#include "rate_limiter.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// What the log line of the request being handled on this thread should say beyond the basics.
struct RequestContext {
  bool routed = false;  // false for a request the library refused before routing
  std::chrono::steady_clock::time_point start;
  std::string note;
};
thread_local RequestContext tContext;

constexpr int kListenBacklog = 1024;

void Note(std::string text) { tContext.note = std::move(text); }

// Printable ASCII as it is, everything else as \xHH, so a request cannot forge log lines.
std::string Printable(std::string_view text, size_t limit = 200) {
  std::string out;
  for (unsigned char c : text.substr(0, limit)) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += char(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const int millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm {};
  gmtime_r(&seconds, &tm);
  char buf[48];
  const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", millis);
  return buf;
}

// Serves a buffer that stays alive as long as the response needs it, in modest pieces.
void ServeShared(httplib::Response& res, std::shared_ptr<const std::string> bytes, const std::string& contentType) {
  const size_t size = bytes->size();
  res.set_content_provider(size, contentType,
                           [bytes = std::move(bytes)](size_t offset, size_t length, httplib::DataSink& sink) {
                             constexpr size_t kPiece = 256 * 1024;
                             if (offset >= bytes->size()) return false;
                             return sink.write(bytes->data() + offset,
                                               std::min({length, kPiece, bytes->size() - offset}));
                           });
}

void SendFramed(httplib::Response& res, uint16_t code, std::string_view payload) {
  res.set_content(FrameReply(code, payload), "application/octet-stream");
  res.set_header("Cache-Control", "no-store");
}

void Refuse(httplib::Response& res, const Refusal& refusal) {
  res.status = refusal.status;
  res.set_content(refusal.reason + "\n", "text/plain");
  Note("refused: " + refusal.reason);
}

bool AcceptableKey(std::string_view key) {
  if (key.size() > 256) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

ReferenceService::ReferenceService(ServiceOptions options) : options_(std::move(options)) {
  if (options_.cataloguePath.empty()) options_.cataloguePath = options_.dataDir + "/channels.dat";
  if (options_.mediaDir.empty()) options_.mediaDir = options_.dataDir + "/media";
}

ReferenceService::~ReferenceService() { stop(); }

void ReferenceService::log(std::string_view line) const {
  if (options_.logSink) {
    options_.logSink(line);
    return;
  }
  // One write per line keeps lines from several threads whole.
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

bool ReferenceService::start(std::string* error) {
  store_ = NoticeStore::Open(options_.dataDir + "/" + kNoticeDatabaseName, NoticeStore::Mode::kReadWrite, error);
  if (!store_) return false;
  catalogue_ = std::make_unique<CatalogueFile>(options_.cataloguePath);
  media_ = std::make_unique<MediaFolder>(options_.mediaDir);
  limiter_ = std::make_unique<RateLimiter>(options_.ratePerSecond, options_.rateBurst);
  server_ = std::make_unique<ConnectionServer>();

  const size_t threads = size_t(std::max(1, options_.threads));
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // Nothing the service takes has a body; headers and the request line are capped by the
  // library (8 KiB each).
  server_->set_payload_max_length(4096);
  server_->set_read_timeout(options_.readTimeoutSeconds, 0);
  server_->set_write_timeout(10, 0);
  server_->set_keep_alive_timeout(5);
  server_->set_keep_alive_max_count(100);
  installRoutes();

  if (options_.port == 0) {
    boundPort_ = server_->bind_to_any_port(options_.address);
    if (boundPort_ <= 0) boundPort_ = 0;
  } else if (server_->bind_to_port(options_.address, options_.port)) {
    boundPort_ = options_.port;
  }
  if (boundPort_ == 0) {
    if (error) *error = "cannot listen on " + options_.address + ":" + std::to_string(options_.port);
    return false;
  }
  if (!server_->widenBacklog(kListenBacklog)) log(UtcNow() + " could not widen the listen backlog");
  auto ended = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([this, ended] {
    server_->listen_after_bind();
    *ended = true;
  });
  // The library ignores a stop() that comes before its accept loop runs, so start() returns
  // only once it does.
  while (!server_->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (*ended) {
    thread_.join();
    if (error) *error = "cannot serve on " + options_.address + ":" + std::to_string(boundPort_);
    return false;
  }
  const auto snapshot = catalogue_->current();
  log(UtcNow() + " listening on http://" + options_.address + ":" + std::to_string(boundPort_) + " catalogue " +
      options_.cataloguePath +
      (snapshot ? " stamp " + Printable(snapshot->stamp) + ", " + std::to_string(snapshot->ids.size()) + " channels" +
                      (snapshot->problem.empty() ? "" : " (" + snapshot->problem + ")")
                : std::string(" (missing)")));
  return true;
}

void ReferenceService::stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void ReferenceService::wait() {
  if (thread_.joinable()) thread_.join();
}

void ReferenceService::installRoutes() {
  httplib::Server& s = *server_;

  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    tContext.routed = true;
    tContext.start = std::chrono::steady_clock::now();
    tContext.note.clear();
    if (limiter_->allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 429;
    res.set_header("Retry-After", "1");
    res.set_content("too many requests\n", "text/plain");
    Note("rate limited");
    return httplib::Server::HandlerResponse::Handled;
  });

  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    char timing[32] = "-";
    if (tContext.routed)
      std::snprintf(timing, sizeof timing, "%.1f ms",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tContext.start).count());
    const size_t bytes = res.body.empty() ? res.content_length_ : res.body.size();
    const std::string& peer = req.remote_addr.empty() ? ConnectionServer::CurrentPeer() : req.remote_addr;
    // The path only: the query carries the access key and user text.
    log(UtcNow() + " " + Printable(peer) + " " + Printable(req.method.empty() ? "-" : req.method) + " " +
        Printable(req.path.empty() ? "-" : req.path) + " " + std::to_string(res.status) + " " + std::to_string(bytes) +
        " B " + timing + (tContext.note.empty() ? "" : " " + Printable(tContext.note)));
    tContext.routed = false;
    tContext.note.clear();
  });

  s.Get("/service/get.php", [this](const httplib::Request& req, httplib::Response& res) {
    const QueryParams params = ParseRawQuery(req.target);
    const auto key = QueryValue(params, "key");
    if (!key || key->empty()) {
      SendFramed(res, kReplyMessage, kMissingKeyText);
      Note("259 missing key");
      return;
    }
    if (!AcceptableKey(*key)) {
      SendFramed(res, kReplyMessage, kBadKeyText);
      Note("259 key refused");
      return;
    }
    const auto snapshot = catalogue_->current();
    if (!snapshot) {
      SendFramed(res, kReplyMessage, kNoCatalogueText);
      Note("259 no catalogue");
      return;
    }
    const auto date = QueryValue(params, "date");
    if (date && ClientIsUpToDate(*date, snapshot->stamp)) {
      SendFramed(res, kReplyMessage, kUpToDateText);
      Note("259 up to date");
      return;
    }
    // Shares the snapshot: a catalogue replaced meanwhile does not cut this transfer short.
    ServeShared(res, std::shared_ptr<const std::string>(snapshot, &snapshot->framed), "application/octet-stream");
    res.set_header("Cache-Control", "no-store");
    Note("258 stamp " + snapshot->stamp);
  });

  // Every notice: refused when invalid or about a channel the catalogue does not hold,
  // otherwise one row, committed before the reply.
  auto recordNotice = [this](httplib::Response& res, const auto& checked, std::optional<int32_t> channelId,
                             const char* what) {
    if (!checked.notice) return Refuse(res, checked.refusal);
    if (channelId) {
      const auto snapshot = catalogue_->current();
      if (!snapshot || !snapshot->ids.count(*channelId))
        return Refuse(res, Refusal{404, "no channel " + std::to_string(*channelId)});
    }
    if (!store_->record(*checked.notice, int64_t(std::time(nullptr)))) {
      res.status = 500;
      res.set_content("not recorded\n", "text/plain");
      Note("store failed");
      return;
    }
    res.set_content("OK\n", "text/plain");
    Note(std::string("recorded ") + what + (channelId ? " " + std::to_string(*channelId) : std::string()));
  };

  s.Get("/service/rate.php", [recordNotice](const httplib::Request& req, httplib::Response& res) {
    const auto checked = CheckRatingRequest(ParseRawQuery(req.target));
    recordNotice(res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt, "rating");
  });
  s.Get("/service/flag.php", [recordNotice](const httplib::Request& req, httplib::Response& res) {
    const auto checked = CheckFlagRequest(ParseRawQuery(req.target));
    recordNotice(res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt, "flag");
  });
  s.Get("/service/bad.php", [recordNotice](const httplib::Request& req, httplib::Response& res) {
    const auto checked = CheckBadChannelRequest(ParseRawQuery(req.target));
    recordNotice(res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt, "report");
  });
  s.Get("/service/new2.php", [recordNotice](const httplib::Request& req, httplib::Response& res) {
    recordNotice(res, CheckSubmissionRequest(ParseRawQuery(req.target)), std::nullopt, "submission");
  });

  // The page the program opens after an update ("visit our website").
  s.Get("/", [this](const httplib::Request&, httplib::Response& res) {
    const auto snapshot = catalogue_->current();
    std::string list = "No list of channels is available at the moment.";
    if (snapshot) {
      std::string stamp;  // digits only: the page is HTML
      for (char c : snapshot->stamp)
        if (c >= '0' && c <= '9') stamp += c;
      list = "The current list of channels holds " + std::to_string(snapshot->ids.size()) + " channels (version " +
             stamp + ").";
    }
    res.set_content("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tellvane reference service</title>"
                    "</head>\n<body><h1>Tellvane reference service</h1>\n<p>" +
                        list +
                        "</p>\n<p>This service hands out the catalogue and takes the program's ratings, flags, "
                        "reports and channel submissions. There is no newer program version here.</p>\n"
                        "</body></html>\n",
                    "text/html; charset=utf-8");
  });

  s.Get(R"(/media/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    const MediaFile file = media_->get(req.matches[1].str());
    if (!file.bytes) {
      res.status = 404;
      res.set_content("no such file\n", "text/plain");
      return;
    }
    res.set_header("Accept-Ranges", "bytes");
    ServeShared(res, file.bytes, file.contentType);
  });
}
