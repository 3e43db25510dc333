/*
 * Routes each request the server hands over: the per-address rate limit first, then a fixed set of
 * paths, then GET or HEAD only, then one of the catalogue, guide, media, front-page or notice
 * handlers. start() builds the notice store, catalogue, media folder, guide file and limiter
 * before the server, because the handlers read them from the loop and worker threads. Catalogue,
 * guide and media bodies are shared snapshots, so a file replaced while a reply is being sent does
 * not disturb that reply. Notices are checked, matched against the current catalogue and written
 * to the store before the reply, and every request then gets one log line, held and flushed once
 * per loop round.
 */
#include "reference_service.h"

#include "catalogue_file.h"
#include "http_server.h"
#include "media_folder.h"
#include "notice_request.h"
#include "notice_store.h"
#include "rate_limiter.h"
#include "service_log.h"
#include "static_file.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Printable ASCII as it is, everything else as \xHH, so a request cannot forge log lines.
std::string printable(std::string_view text, size_t limit = 200) {
  // Backslash is escaped as well, so an escaped byte cannot be confused with a literal one: a line
  // feed becomes \x0a and a backslash \x5c. Only the first limit bytes are looked at, so a
  // 250-byte text gives its first 200 bytes, escaped, plus "...".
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

// strftime writes the 19 characters up to the seconds, and n marks where they end. The
// milliseconds left over from the epoch count are appended there, as in T12:00:05.042Z.
std::string utcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const int millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buf[48];
  const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", millis);
  return buf;
}

// Wraps a message in frameReply's framing under the given code; no-store keeps caches from
// answering a later request with this reply.
void sendFramed(HttpResponse& res, uint16_t code, std::string_view payload) {
  res.setContent(frameReply(code, payload), "application/octet-stream");
  res.headers.emplace_back("Cache-Control", "no-store");
}

// The reason goes both to the client and into the log note.
void sendRefusal(HttpResponse& res, const Refusal& refusal) {
  res.status = refusal.status;
  res.setContent(refusal.reason + "\n", "text/plain");
  res.note = "refused: " + refusal.reason;
}

// A request id a client or the front may send so that a retried notice is recorded once.
bool acceptableRequestId(std::string_view id) {
  // Allows 1 to 64 characters from letters, digits, '-', '_' and '.'. For example, "retry-7.a"
  // passes, while an empty id, one containing a space, or one of 65 characters is refused. The id
  // is both stored and logged.
  if (id.empty() || id.size() > 64) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
          c == '.'))
      return false;
  return true;
}

// Allows at most 256 bytes and refuses control bytes (below 0x20, and 0x7f); bytes above 0x7f
// pass. An empty key never reaches this check, because serveCatalogue answers it first.
bool acceptableKey(std::string_view key) {
  if (key.size() > 256) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

// Any path left empty is derived from dataDir, so a service given only dataDir finds the
// catalogue, media, guide and notice database side by side there.
ReferenceService::ReferenceService(ServiceOptions options)
    : options_(std::move(options)), log_(std::make_unique<ServiceLog>(options_.logSink)) {
  if (options_.cataloguePath.empty()) options_.cataloguePath = options_.dataDir + "/channels.dat";
  if (options_.mediaDir.empty()) options_.mediaDir = options_.dataDir + "/media";
  if (options_.guidePath.empty()) options_.guidePath = options_.dataDir + "/guide.xml.gz";
  if (options_.store.empty()) options_.store = options_.dataDir + "/" + kNoticeDatabaseName;
}

ReferenceService::~ReferenceService() { stop(); }

bool ReferenceService::start(std::string* error) {
  // The store is opened first, so a database that cannot be opened fails start before anything is
  // bound.
  store_ = NoticeStore::Open(options_.store, NoticeStore::Mode::kReadWrite, error);
  if (!store_) return false;
  catalogue_ = std::make_unique<CatalogueFile>(options_.cataloguePath, options_.framedDir);
  media_ = std::make_unique<MediaFolder>(options_.mediaDir, options_.mediaCacheBytes);
  guide_ = std::make_unique<StaticFile>(options_.guidePath);
  // Every object the handlers use exists before server_ is created, because requests can arrive as
  // soon as it listens.
  limiter_ = std::make_unique<RateLimiter>(options_.ratePerSecond, options_.rateBurst);

  HttpServerOptions http;
  http.address = options_.address;
  http.port = options_.port;
  // There is at least one worker, even when threads is zero or negative.
  http.workers = std::max(1, options_.threads);
  http.maxConnectionsPerAddress = options_.maxConnectionsPerAddress;
  http.headDeadline = options_.headDeadline;
  http.idleTimeout = options_.idleTimeout;
  http.trustedFront = options_.trustedFront;
  http.frontSocket = options_.frontSocket;
  // Writes out, in one go, the lines that logRequest held during the round just finished.
  http.afterEvents = [this] { log_->flush(); };
  // The catalogue is answered from memory (or handed to the front by name), once the file has
  // been read; the notices wait on the store and go to the workers.
  http.answerOnLoop = [](const HttpRequest& req) { return req.path == "/service/get.php"; };
  server_ = std::make_unique<HttpServer>(
      http, [this](const HttpRequest& req, HttpResponse& res) { handle(req, res); },
      [this](const HttpRequest& req, const HttpResponse& res, double ms) { logRequest(req, res, ms); });
  if (!server_->start(error)) return false;
  // Read after start, so a port of 0 in the options becomes the port actually bound.
  boundPort_ = server_->port();

  // The start line reports the catalogue as it is read now. Its stamp comes from the file and is
  // escaped, and a missing catalogue shows as "(missing)".
  const auto snapshot = catalogue_->current();
  log_->write(utcNow() + " listening on http://" + options_.address + ":" + std::to_string(boundPort_) +
              (options_.frontSocket.empty() ? "" : " and unix:" + options_.frontSocket) + " catalogue " +
              options_.cataloguePath + " notices " + store_->describe() +
              (snapshot ? " stamp " + printable(snapshot->stamp) + ", " + std::to_string(snapshot->ids.size()) +
                              " channels" + (snapshot->problem.empty() ? "" : " (" + snapshot->problem + ")")
                        : std::string(" (missing)")));
  return true;
}

void ReferenceService::stop() {
  if (server_) server_->stop();
}

void ReferenceService::wait() {
  if (server_) server_->wait();
}

// Called once per answered request with the handler's time. The line is held rather than written,
// and it goes out with the round's flush.
void ReferenceService::logRequest(const HttpRequest& req, const HttpResponse& res, double handlerMs) {
  char timing[32];
  std::snprintf(timing, sizeof timing, "%.1f ms", handlerMs);
  // The path only: the query carries the access key and user text.
  log_->hold(utcNow() + " " + printable(req.client) + " " + printable(req.method.empty() ? "-" : req.method) + " " +
             printable(req.path.empty() ? "-" : req.path) + " " + std::to_string(res.status) + " " +
             std::to_string(res.bodySize()) + " B " + timing + (res.note.empty() ? "" : " " + printable(res.note)));
}

void ReferenceService::handle(const HttpRequest& req, HttpResponse& res) {
  // The checks run in a fixed order. The rate limit comes first, so unknown paths and wrong
  // methods also spend a token. An unknown path is answered 404 before the method is looked at, so
  // a POST to one gets 404, not 405.
  if (!limiter_->allow(req.client)) {
    res.status = 429;
    res.headers.emplace_back("Retry-After", "1");
    res.setContent("too many requests\n", "text/plain");
    res.note = "rate limited";
    return;
  }
  const std::string& path = req.path;
  // rfind starting at position 0 can only match at the start, so this is a prefix test.
  const bool media = path.rfind("/media/", 0) == 0;
  const bool known = media || path == "/" || path == "/service/get.php" || path == kGuideRequestPath ||
                     path == "/service/rate.php" || path == "/service/flag.php" || path == "/service/bad.php" ||
                     path == "/service/new2.php";
  if (!known) {
    res.status = 404;
    res.setContent("not found\n", "text/plain");
    return;
  }
  if (req.method != "GET" && req.method != "HEAD") {
    res.status = 405;
    res.headers.emplace_back("Allow", "GET, HEAD");
    res.setContent("method not allowed\n", "text/plain");
    return;
  }
  if (path == "/service/get.php") return serveCatalogue(req, res);
  if (path == kGuideRequestPath) return serveGuide(req, res);
  if (path == "/") return serveFrontPage(res);
  // Drops the 7 characters of "/media/", so /media/a.ts asks the folder for a.ts.
  if (media) return serveMedia(req, res, std::string_view(path).substr(7));
  // Only the notice paths parse the query here; get.php parses its own.
  const QueryParams params = parseRawQuery(req.target);
  if (path == "/service/rate.php") {
    const auto checked = checkRatingRequest(params);
    // When the check produced a notice, its channel id is passed on so that recordNotice can
    // refuse channels the catalogue lacks.
    return recordNotice(req, res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt,
                        "rating");
  }
  if (path == "/service/flag.php") {
    const auto checked = checkFlagRequest(params);
    return recordNotice(req, res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt,
                        "flag");
  }
  if (path == "/service/bad.php") {
    const auto checked = checkBadChannelRequest(params);
    return recordNotice(req, res, checked, checked.notice ? std::optional(checked.notice->channelId) : std::nullopt,
                        "report");
  }
  // new2.php is the only known path left. A submission names no existing channel, so no channel is
  // checked.
  recordNotice(req, res, checkSubmissionRequest(params), std::nullopt, "submission");
}

// Each early reply is a framed message with a log note, in this order: key missing or empty, key
// refused, no catalogue, client already up to date. Only a request that passes all four gets the
// catalogue.
void ReferenceService::serveCatalogue(const HttpRequest& req, HttpResponse& res) {
  const QueryParams params = parseRawQuery(req.target);
  const auto key = queryValue(params, "key");
  if (!key || key->empty()) {
    sendFramed(res, kReplyMessage, kMissingKeyText);
    res.note = "259 missing key";
    return;
  }
  if (!acceptableKey(*key)) {
    sendFramed(res, kReplyMessage, kBadKeyText);
    res.note = "259 key refused";
    return;
  }
  const auto snapshot = catalogue_->current();
  if (!snapshot) {
    sendFramed(res, kReplyMessage, kNoCatalogueText);
    res.note = "259 no catalogue";
    return;
  }
  const auto date = queryValue(params, "date");
  // Without a date parameter the client always gets the full catalogue.
  if (date && clientIsUpToDate(*date, snapshot->stamp)) {
    sendFramed(res, kReplyMessage, kUpToDateText);
    res.note = "259 up to date";
    return;
  }
  res.headers.emplace_back("Cache-Control", "no-store");
  res.note = "258 stamp " + snapshot->stamp;
  // The whole framed reply, whatever Range says: the program reads it from the start, and
  // a part of it would not be a reply. Shares the snapshot, so a catalogue replaced meanwhile
  // does not cut this transfer short.
  if (!options_.catalogueRedirect.empty()) {
    // Behind a front that serves files: it sends the framed file itself.
    res.headers.emplace_back("X-Accel-Redirect", options_.catalogueRedirect + snapshot->framedName);
    // The body is left empty because the front replaces it with the named framed file.
    res.setContent("", "application/octet-stream");
    return;
  }
  // This aliasing shared_ptr points at the framed bytes but owns the whole snapshot, which keeps
  // the snapshot alive until the body has been sent.
  res.setShared(std::shared_ptr<const std::string>(snapshot, &snapshot->framed), 0, snapshot->framed.size(),
                "application/octet-stream");
}

void ReferenceService::serveGuide(const HttpRequest& req, HttpResponse& res) {
  const auto guide = guide_->current();
  if (!guide) {
    res.status = 404;
    res.setContent("no guide\n", "text/plain");
    return;
  }
  // ETag and Last-Modified are sent with both the 304 and the full reply.
  res.headers.emplace_back("ETag", guide->etag);
  res.headers.emplace_back("Last-Modified", guide->lastModified);
  res.headers.emplace_back("Cache-Control", "no-cache");
  if (notModified(*guide, req.header("If-None-Match"), req.header("If-Modified-Since"))) {
    res.status = 304;
    res.setContent("", "application/gzip");
    res.note = "not modified";
    return;
  }
  res.setShared(std::shared_ptr<const std::string>(guide, &guide->bytes), 0, guide->bytes.size(), "application/gzip");
}

void ReferenceService::serveMedia(const HttpRequest& req, HttpResponse& res, std::string_view name) {
  const MediaFile file = media_->get(name);
  if (!file.bytes) {
    res.status = 404;
    res.setContent("no such file\n", "text/plain");
    return;
  }
  const uint64_t size = file.bytes->size();
  res.headers.emplace_back("Accept-Ranges", "bytes");
  const std::string* range = req.header("Range");
  // Without a Range header the default RangeAnswer applies, and the request falls through to the
  // whole file.
  const RangeAnswer answer = range ? answerRange(*range, size) : RangeAnswer{};
  if (answer.kind == RangeAnswer::kUnsatisfiable) {
    res.status = 416;
    res.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
    res.setContent("", file.contentType);
    res.note = "range not satisfiable";
    return;
  }
  if (answer.kind == RangeAnswer::kPart) {
    // answer.last is inclusive. With first 0 and last 99 of a 1000-byte file, the header reads
    // "bytes 0-99/1000" and 100 bytes are sent.
    res.status = 206;
    res.headers.emplace_back("Content-Range", "bytes " + std::to_string(answer.first) + "-" +
                                                  std::to_string(answer.last) + "/" + std::to_string(size));
    res.setShared(file.bytes, size_t(answer.first), size_t(answer.last - answer.first + 1), file.contentType);
    return;
  }
  res.setShared(file.bytes, 0, file.bytes->size(), file.contentType);
}

void ReferenceService::serveFrontPage(HttpResponse& res) {
  const auto snapshot = catalogue_->current();
  std::string list = "No list of channels is available at the moment.";
  if (snapshot) {
    std::string stamp;  // digits only: the page is HTML
    // Keeping digits only means a stamp of "12<b>34" shows as 1234, so nothing from the file
    // reaches the page as markup.
    for (char c : snapshot->stamp)
      if (c >= '0' && c <= '9') stamp += c;
    list = "The current list of channels holds " + std::to_string(snapshot->ids.size()) + " channels (version " +
           stamp + ").";
  }
  res.setContent(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tellvane reference service</title>"
      "</head>\n<body><h1>Tellvane reference service</h1>\n<p>" +
          list +
          "</p>\n<p>This service hands out the catalogue and takes the program's ratings, flags, "
          "reports and channel submissions. There is no newer program version here.</p>\n"
          "</body></html>\n",
      "text/html; charset=utf-8");
}

// Every notice: refused when invalid or about a channel the catalogue does not hold,
// otherwise one row, committed before the reply. A request id seen before is answered as a
// success without a second row.
template <typename Checked>
void ReferenceService::recordNotice(const HttpRequest& req, HttpResponse& res, const Checked& checked,
                                    std::optional<int32_t> channelId, const char* what) {
  // The checks run in this order: the request's own validation, then the optional X-Request-Id,
  // then the channel against the current catalogue, and only then the store.
  if (!checked.notice) return sendRefusal(res, checked.refusal);
  std::string requestId;
  if (const std::string* id = req.header("X-Request-Id")) {
    if (!acceptableRequestId(*id)) return sendRefusal(res, Refusal{400, "bad request id"});
    requestId = *id;
  }
  // Only ratings, flags and reports carry a channel id. While no catalogue is loaded, all of them
  // are refused with 404.
  if (channelId) {
    const auto snapshot = catalogue_->current();
    if (!snapshot || !snapshot->ids.count(*channelId))
      return sendRefusal(res, Refusal{404, "no channel " + std::to_string(*channelId)});
  }
  // The time is in seconds since the epoch; requestId is empty when the header was absent.
  const auto outcome = store_->record(*checked.notice, int64_t(std::time(nullptr)), requestId);
  if (outcome == NoticeStore::Outcome::kFailed) {
    res.status = 500;
    res.setContent("not recorded\n", "text/plain");
    res.note = "store failed";
    return;
  }
  // A duplicate also gets OK, so a client retrying a notice that was already stored sees success.
  // The note tells the two apart, as "recorded rating 42" against "repeated rating 42".
  res.setContent("OK\n", "text/plain");
  res.note = std::string(outcome == NoticeStore::Outcome::kDuplicate ? "repeated " : "recorded ") + what +
             (channelId ? " " + std::to_string(*channelId) : std::string());
}
