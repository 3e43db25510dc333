/*
 * Fetches one URL over HTTP: get() checks the address and follows the redirect chain itself,
 * calling fetch() once per hop with a single QNetworkAccessManager, and fetch() runs one request
 * inside a nested QEventLoop until the reply finishes. While it waits, fetch's handlers keep the
 * body in memory or write it to the device, enforce the byte cap by announced length and by bytes
 * received, and report progress through workBegin_ and work_. The members reply_, closedByCaller_,
 * begun_ and redirectTarget_ link the calls: abort() reaches the live reply through reply_, and
 * redirectTarget_ carries fetch's Location back to get().
 */
#include "service/http_get.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace {

constexpr int kMaxRedirects = 10;

bool isHttpUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

// 304 is not in the list, so a Not Modified reply ends the chain as an ordinary reply; fetch also
// requires a Location header before treating any of these as a redirect.
bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// A cap of whole mebibytes is shown as MiB and any other cap as bytes: the default 268435456 gives
// "256 MiB", a cap of 1000 gives "1000 bytes".
QString tooLargeText(int64_t cap) {
  constexpr int64_t kMiB = 1024 * 1024;
  const QString size = cap % kMiB == 0 ? QCoreApplication::translate("HttpGet", "%1 MiB").arg(cap / kMiB)
                                       : QCoreApplication::translate("HttpGet", "%1 bytes").arg(cap);
  return QCoreApplication::translate("HttpGet", "Download refused: the reply is larger than %1").arg(size);
}

QString timedOutText(std::chrono::milliseconds timeout) {
  return QCoreApplication::translate("HttpGet", "Timed out: no data for %1 ms").arg(timeout.count());
}

HttpGet::HttpGet() = default;

HttpGet::~HttpGet() = default;

// The flag is set before the abort so that fetch, after its loop, reports transferClosedText
// instead of reading the cancellation as a timeout; the work loop in readyRead also stops on it.
void HttpGet::abort() {
  if (!reply_ || reply_->isFinished()) return;
  closedByCaller_ = true;
  reply_->abort();
}

HttpGetResult HttpGet::get(const QUrl& url) {
  HttpGetResult result;
  if (!isHttpUrl(url)) {
    result.error = QCoreApplication::translate("HttpGet", "Invalid address: %1").arg(url.toString());
    return result;
  }
  // Reset once per get(), not per hop, so workBegin_ fires at most once for the whole chain, at
  // the first body chunk that is not a redirect's.
  closedByCaller_ = false;
  begun_ = false;
  // The manager lives in this frame and is destroyed when get() returns, on every path.
  QNetworkAccessManager manager;
  QUrl current = url;
  // hop 0 is the first request; each redirect is followed until hop reaches 10, so at most 10
  // redirects are followed (11 requests), and an 11th redirect gives "Too many redirects".
  for (int hop = 0;; ++hop) {
    result = fetch(manager, current);
    // Copied before use because the next fetch() clears redirectTarget_.
    const QUrl target = redirectTarget_;
    if (!result.ok || target.isEmpty()) return result;
    // Redirects are followed here rather than by Qt, whose own following was seen to send the
    // first request twice: a notice must reach the service once.
    if (hop == kMaxRedirects) {
      result = {false, {}, QCoreApplication::translate("HttpGet", "Too many redirects"), result.httpStatus, {}, {}};
      return result;
    }
    // Refuses a target that is not http(s) with a host, and any step from https down to http; http
    // to https is allowed.
    if (!isHttpUrl(target) || (current.scheme().toLower() == u"https" && target.scheme().toLower() != u"https")) {
      result = {false,
                {},
                QCoreApplication::translate("HttpGet", "Redirect refused: %1").arg(target.toString()),
                result.httpStatus,
                {},
                {}};
      return result;
    }
    current = target;
  }
}

HttpGetResult HttpGet::fetch(QNetworkAccessManager& manager, const QUrl& url) {
  HttpGetResult result;
  redirectTarget_.clear();
  QNetworkRequest request(url);
  // Manual policy makes Qt hand back the 3xx reply itself, so get() decides whether and where to
  // follow.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!userAgent_.isEmpty()) request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
  for (const auto& [name, value] : headers_) request.setRawHeader(name, value);
  request.setTransferTimeout(static_cast<int>(timeout_.count()));
  // The unique_ptr deletes the reply when fetch returns; reply_ exposes it to abort() only while
  // the loop runs.
  std::unique_ptr<QNetworkReply> reply(manager.get(request));
  reply_ = reply.get();

  QByteArray body;
  int64_t received = 0;
  QString refusal;
  bool redirect = false;
  bool inWork = false;
  // reported holds the byte count last passed to work_; inWork stops a nested readyRead from
  // re-entering the work loop.
  int64_t reported = 0;
  auto refuse = [&] {
    // The cap message is set before aborting so the result names the cap rather than the
    // cancellation the abort causes.
    refusal = tooLargeText(maxBytes_);
    reply->abort();
  };
  // Keeps a chunk of the body (in memory or on the device); false when the transfer ends here.
  auto take = [&](const QByteArray& chunk) {
    received += chunk.size();
    // The cap applies to the running total: with maxBytes_ 100, chunks of 60 and 50 reach 110 and
    // the second chunk is neither kept nor written.
    if (received > maxBytes_) {
      refuse();
      return false;
    }
    if (!device_) {
      body += chunk;
    } else if (device_->write(chunk) != chunk.size()) {
      refusal =
          QCoreApplication::translate("HttpGet", "The download cannot be written: %1").arg(device_->errorString());
      reply->abort();
      return false;
    }
    return true;
  };

  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Decided on the headers, before any body arrives, so a redirect's body is skipped and a
    // Content-Length over the cap is refused before reading.
    redirect = isRedirect(status) && reply->hasRawHeader("Location");
    if (redirect) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes_) refuse();
  });
  // readyRead rather than downloadProgress: Qt holds progress signals back to one per 100 ms,
  // while the work handler is due after every chunk.
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    if (!refusal.isEmpty()) return;
    if (redirect) {
      reply->readAll();  // a redirect's own body is nobody's data
      return;
    }
    if (!take(reply->readAll())) return;
    // A chunk that arrives while the handler runs the event loop is reported once it returns.
    if (inWork) return;
    inWork = true;
    if (!begun_) {
      begun_ = true;
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      if (workBegin_) workBegin_(length.isValid() ? std::optional<int64_t>(length.toLongLong()) : std::nullopt);
    }
    // work_ may run the event loop, and chunks arriving meanwhile raise received; the loop then
    // reports again: work_(1000) running while 500 bytes arrive is followed by work_(1500).
    while (work_ && refusal.isEmpty() && !closedByCaller_ && reported < received) {
      reported = received;
      work_(reported);
    }
    inWork = false;
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A reply already finished would never emit finished after these connections, so exec() would
  // not return.
  if (!reply->isFinished()) loop.exec();

  // Cleared before the result is built, so running() is false and abort() does nothing from here
  // on.
  reply_ = nullptr;
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Order matters: a refusal and a caller's abort both end as OperationCanceledError too, so they
  // are checked first; a cancellation left over can only be the transfer timeout.
  if (!refusal.isEmpty()) {
    result.error = refusal;
  } else if (closedByCaller_) {
    result.error = transferClosedText();
  } else if (reply->error() == QNetworkReply::OperationCanceledError) {
    // Nobody here cancelled it: the transfer timeout did.
    result.error = timedOutText(timeout_);
  } else if (redirect) {
    result.ok = true;
    redirectTarget_ = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = reply->errorString();
    if (result.error.isEmpty())
      result.error = QCoreApplication::translate("HttpGet", "Network error %1").arg(int(reply->error()));
  } else if (take(reply->readAll())) {
    result.ok = true;
    result.body = std::move(body);
    result.etag = reply->rawHeader("ETag");
    result.lastModified = reply->rawHeader("Last-Modified");
  } else {
    result.error = refusal;
  }
  return result;
}
