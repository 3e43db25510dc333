/*
 * Resolves an http(s) address by working through a queue: fetchNext takes each Pending item, turns
 * stream items (depth < 0) into candidates and issues a GET for metafiles. onHeaders, onData and
 * onFinished read the reply until finishFetch parses it and puts its entries at the front of the
 * queue. One deadline timer covers the whole resolution. finish cancels the work under way and
 * posts resolved() through the event loop, tagged with generation_, so the announcement of a
 * resolution that was since cancelled or restarted is dropped.
 */
#include "player/metafile_resolver.h"

#include "catalogue/metafile.h"
#include "player/request_headers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>

namespace {

// Enough of a response to tell media data from text.
constexpr qsizetype kSniffBytes = 4096;

// Drops the parameters and the case: "Audio/MPEG; charset=x" gives "audio/mpeg".
QString lowerType(const QString& contentType) {
  return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// audio/* and video/* are the stream itself, except the types servers give their playlists.
bool isMediaType(const QString& type) {
  if (!type.startsWith(QLatin1String("audio/")) && !type.startsWith(QLatin1String("video/"))) return false;
  static const QSet<QString> playlistTypes = {
      QStringLiteral("video/x-ms-asf"),        QStringLiteral("video/x-ms-asx"),
      QStringLiteral("audio/x-ms-wax"),        QStringLiteral("video/x-ms-wvx"),
      QStringLiteral("video/x-ms-wmx"),        QStringLiteral("audio/x-mpegurl"),
      QStringLiteral("audio/mpegurl"),         QStringLiteral("audio/x-scpls"),
      QStringLiteral("audio/scpls"),           QStringLiteral("audio/x-pn-realaudio"),
      QStringLiteral("audio/vnd.rn-realaudio")};
  return !playlistTypes.contains(type);
}

// The engine reads these itself (and follows their entries as mirrors).
bool engineReads(MetafileKind kind) {
  // Binary is media data sniffed from the body; PLS and M3U go back to the engine instead of being
  // expanded here.
  return kind == MetafileKind::Binary || kind == MetafileKind::Pls || kind == MetafileKind::M3u;
}

}  // namespace

QStringList engineAddresses(const QString& address) {
  if (!address.startsWith(QLatin1String("mms://"), Qt::CaseInsensitive)) return {address};
  const QString rest = address.mid(6);
  return {QLatin1String("mmsh://") + rest, QLatin1String("mmst://") + rest, QLatin1String("http://") + rest};
}

MetafileResolver::MetafileResolver(int timeoutMs, QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), timeoutMs_(timeoutMs) {
  deadline_.setSingleShot(true);
  // There are three outcomes. If no nested fetch, body or header ever came, the resolution is
  // empty. Candidates already gathered are returned as they are. Otherwise an error gives the
  // seconds (timeoutMs_ 8000 shows 8) and the last reason. The first test is made before the abort
  // ends the reply.
  connect(&deadline_, &QTimer::timeout, this, [this] {
    // Nothing came at all: the engine tries the address itself and reports its own timeout.
    const bool nothing = current_.depth == 0 && body_.isEmpty() && contentType_.isEmpty();
    if (reply_) reply_->abort();
    if (nothing) return finish({});
    if (!found_.isEmpty()) return finish({found_, {}});
    finish({{},
            tr("No stream or playlist arrived within %1 seconds (%2).")
                .arg(timeoutMs_ / 1000.0)
                .arg(lastReason_.isEmpty() ? tr("timed out") : lastReason_)});
  });
}

MetafileResolver::~MetafileResolver() { cancel(); }

bool MetafileResolver::fetches(const QString& address) {
  return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void MetafileResolver::resolve(const QString& address, const StreamHeaders& headers) {
  // cancel first increments generation_ and drops any reply, so the earlier resolution can no
  // longer add to found_ or announce.
  cancel();
  origin_ = address;
  headers_ = sendableHeaders(headers);
  // The starting address is a metafile to fetch at depth 0; only failures at depth 0 hand the
  // address back to the engine unchanged.
  queue_ = {Pending{address, {}, 0}};
  found_.clear();
  lastReason_.clear();
  busy_ = true;
  deadline_.start(timeoutMs_);
  fetchNext();
}

void MetafileResolver::cancel() {
  busy_ = false;
  ++generation_;
  deadline_.stop();
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  reply_ = nullptr;
  queue_.clear();
}

void MetafileResolver::fetchNext() {
  // All stream items ahead of the next metafile move to found_ in one pass; the loop returns once
  // a request is started, and the next item is taken only when that fetch ends.
  while (!queue_.isEmpty()) {
    current_ = queue_.takeFirst();
    if (current_.depth < 0) {
      for (const QString& address : engineAddresses(current_.address)) found_.append({address, current_.title});
      continue;
    }
    body_.clear();
    contentType_.clear();
    QNetworkRequest request{QUrl(current_.address)};
    // Redirects are followed, except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Some stream servers send metadata only to players that ask; a plain reader gets plain data.
    request.setRawHeader("Icy-MetaData", "0");
    if (!headers_.userAgent.isEmpty()) request.setRawHeader("User-Agent", headers_.userAgent);
    if (!headers_.referrer.isEmpty()) request.setRawHeader("Referer", headers_.referrer);
    for (const auto& [name, value] : headers_.others) request.setRawHeader(name, value);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &MetafileResolver::onHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &MetafileResolver::onData);
    connect(reply_, &QNetworkReply::finished, this, &MetafileResolver::onFinished);
    return;
  }
  // Once the queue is empty, any candidate wins over an error; with none, the last skipped nested
  // failure, if there was one, becomes the message.
  if (!found_.isEmpty()) return finish({found_, {}});
  finish({{}, lastReason_.isEmpty() ? tr("The playlist names no stream that can be tried.") : lastReason_});
}

void MetafileResolver::onHeaders() {
  if (!reply_) return;
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // metaDataChanged also fires for each redirect answer, whose content type is not the target's,
  // so it is passed over.
  if (status >= 300 && status < 400) return;  // a redirect being followed
  contentType_ = reply_->header(QNetworkRequest::ContentTypeHeader).toString();
  // A media type with a status below 400 ends the fetch with an empty body, which finishFetch
  // takes as media for the engine.
  if (isMediaType(lowerType(contentType_)) && status < 400) {
    body_.clear();
    finishFetch(false);  // the stream itself: nothing to read here
  }
}

void MetafileResolver::onData() {
  if (!reply_) return;
  // Reads at most one byte past kMaxMetafileBytes: enough to know the limit is passed without
  // buffering more of an endless stream.
  const qint64 room = kMaxMetafileBytes + 1 - body_.size();
  body_ += reply_->read(std::max<qint64>(room, 0));
  const bool sniffed = body_.size() >= kSniffBytes;
  // Either the body is too large for a metafile, or its first kSniffBytes read as media data; both
  // end the download early.
  if (body_.size() > kMaxMetafileBytes ||
      (sniffed && readMetafile(QByteArrayView(body_).first(kSniffBytes)).kind == MetafileKind::Binary))
    finishFetch(false);
}

void MetafileResolver::onFinished() {
  if (!reply_) return;
  if (reply_->error() != QNetworkReply::NoError) {
    const QString reason = QStringLiteral("%1 (%2)").arg(reply_->errorString(), current_.address);
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
    // The address itself goes to the engine, which speaks more than plain HTTP (ICY, MMS over
    // HTTP) and reports failures in its own words; a nested metafile that fails is skipped.
    if (current_.depth == 0) return finish({});
    // A nested metafile that fails is only remembered as the reason, and the next item is tried.
    lastReason_ = reason;
    return fetchNext();
  }
  // The same cap as in onData: the body never grows past kMaxMetafileBytes + 1.
  body_ += reply_->readAll().left(std::max<qsizetype>(kMaxMetafileBytes + 1 - body_.size(), 0));
  finishFetch(true);
}

void MetafileResolver::finishFetch(bool complete) {
  // The reply's address after redirects goes to readMetafile with the content type, so relative
  // entries are read against where the data came from.
  const QString url = reply_ ? reply_->url().toString() : current_.address;
  if (reply_) {
    reply_->disconnect(this);
    if (!complete) reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }
  // An empty body with an incomplete fetch can only come from onHeaders' media type, so it is
  // taken as media without parsing.
  const MetafileReadResult result = body_.isEmpty() && !complete
                                        ? MetafileReadResult{MetafileKind::Binary, {}, {}, 0, QStringLiteral("media")}
                                        : readMetafile(body_, {contentType_, url});
  body_.clear();
  if (engineReads(result.kind)) {
    // At depth 0 the engine gets the original address untouched; deeper, the nested metafile's own
    // address becomes candidates.
    if (current_.depth == 0) return finish({});
    for (const QString& address : engineAddresses(current_.address)) found_.append({address, current_.title});
    return fetchNext();
  }
  if (!result.isMetafile()) {
    // At depth 0 the error ends the resolution; deeper, it is kept as lastReason_ and the entry is
    // skipped.
    if (current_.depth == 0) return finish({{}, result.error});
    lastReason_ = QStringLiteral("%1 (%2)").arg(result.error, current_.address);
    return fetchNext();
  }
  QList<Pending> entries;
  for (const MetafileEntry& entry : result.entries) {
    // Entries without a title of their own take the metafile's title.
    const QString title = entry.title.isEmpty() ? result.title : entry.title;
    if (!entry.nested.isEmpty()) {
      // With kMaxMetafileDepth 3, a metafile fetched at depth 3 cannot follow its entryref: the
      // reason is recorded and the entry is skipped.
      if (current_.depth + 1 > kMaxMetafileDepth)
        lastReason_ = tr("Playlists nested more than %1 deep (%2)").arg(kMaxMetafileDepth).arg(entry.nested);
      else
        entries.append({entry.nested, title, current_.depth + 1});
      continue;
    }
    for (const QString& address : entry.addresses) entries.append({address, title, -1});
  }
  // Putting the entries first keeps document order: the entries of a nested metafile are tried
  // before the items that followed its entryref.
  queue_ = entries + queue_;
  fetchNext();
}

void MetafileResolver::finish(MetafileResolution resolution) {
  // A second finish, such as one from a handler run during an abort, is ignored once busy_ is
  // cleared.
  if (!busy_) return;
  // cancel increments generation_ before it is captured, so the queued call emits only if no later
  // cancel or resolve has come in between.
  cancel();
  // Always after resolve() has returned: a failure found at once is still announced later.
  QMetaObject::invokeMethod(
      this,
      [this, resolution, generation = generation_] {
        if (generation == generation_) emit resolved(resolution);
      },
      Qt::QueuedConnection);
}
