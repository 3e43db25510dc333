#pragma once

// One HTTP GET into memory (or into a file) on the calling thread: the GUI thread, or a work
// thread of its own. The transfer runs inside a nested QEventLoop, so windows keep painting and
// handlers (even another request) run while it waits. Each call
// creates its own QNetworkAccessManager and destroys it before returning, on every path.
//
// Failures come back in the result, never as an exception: ok is false and error holds a
// message for the user (transport errors, HTTP error statuses, a closed transfer, a timeout,
// a reply over the size cap). A 304 Not Modified is no failure: ok with an empty body.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// The whole reply is held in memory: anything larger is refused.
inline constexpr int64_t kMaxReplyBytes = int64_t{256} * 1024 * 1024;

// The error texts of our own making; the others come from the network layer.
inline QString transferClosedText() { return QCoreApplication::translate("HttpGet", "Transfer cancelled"); }
QString tooLargeText(int64_t cap);
QString timedOutText(std::chrono::milliseconds timeout);

struct HttpGetResult {
  bool ok = false;
  QByteArray body;          // the reply body when ok
  QString error;            // the failure's message when not ok; never empty then
  int httpStatus = 0;       // status of the final reply (after redirects); 0 when none came
  QByteArray etag;          // the final reply's ETag and Last-Modified, as sent (for a later
  QByteArray lastModified;  // conditional request)
};

class HttpGet {
 public:
  HttpGet();
  ~HttpGet();
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  void setUserAgent(const QString& userAgent) { userAgent_ = userAgent; }
  // Ends the transfer when no data has moved for this long.
  void setTransferTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  void setMaxBytes(int64_t cap) { maxBytes_ = cap; }
  // Called once, when the body starts: the announced size, none when the server sends no length.
  void setWorkBegin(std::function<void(std::optional<int64_t>)> handler) { workBegin_ = std::move(handler); }
  // Called after each received chunk with the bytes received so far.
  void setWork(std::function<void(int64_t)> handler) { work_ = std::move(handler); }

  // Sent with every request of the chain (If-None-Match, If-Modified-Since, ...).
  void setRequestHeader(const QByteArray& name, const QByteArray& value) { headers_.push_back({name, value}); }
  // The body goes to device as it arrives instead of into the result (still within the cap);
  // a failed write ends the transfer with the device's error.
  void setBodyDevice(QIODevice* device) { device_ = device; }

  // Redirects are followed (up to 10, never from https to http).
  HttpGetResult get(const QUrl& url);

  // Closes the running transfer (for instance from the work handler); get() then fails with
  // transferClosedText(). Does nothing when no transfer runs.
  void abort();
  bool running() const { return reply_ != nullptr; }

 private:
  // One request of the redirect chain; sets redirectTarget_ when the reply is a redirect.
  HttpGetResult fetch(QNetworkAccessManager& manager, const QUrl& url);

  QString userAgent_;
  std::vector<std::pair<QByteArray, QByteArray>> headers_;
  QIODevice* device_ = nullptr;
  std::chrono::milliseconds timeout_{std::chrono::seconds(30)};
  int64_t maxBytes_ = kMaxReplyBytes;
  std::function<void(std::optional<int64_t>)> workBegin_;
  std::function<void(int64_t)> work_;
  QNetworkReply* reply_ = nullptr;
  bool closedByCaller_ = false;
  bool begun_ = false;
  QUrl redirectTarget_;
};
