/*
 * Keeps channel logos small in a memory cache and on disk: logo() answers from the QCache or
 * queues the address, and pump() starts up to parallel jobs from pending_, newest first. A job
 * reads the disk copy on a worker thread, returns to onStored through a queued call, goes to the
 * network when that copy is missing or stale, and decodes and stores the download on a worker
 * before onDecoded. succeed() and fail() both end a job through finishJob, which drops it from
 * running_ and schedules the next pump. running_, queued_ (mirroring pending_) and failedUntil_
 * are touched only on the object's thread, where every worker posts its result back.
 */
#include "service/logo_cache.h"

#include "version.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace {

// Past this many remembered failures the expired ones go, then all of them.
constexpr int kFailureMemory = 4096;
// The longest freshness a reply may ask for.
constexpr int64_t kLongestFreshness = int64_t{365} * 24 * 3600;
// Only this much of a .meta file is read, so a large or altered file cannot cost more than a few
// lines.
constexpr qint64 kMaxMetaBytes = 4096;

int64_t now() { return QDateTime::currentSecsSinceEpoch(); }

// The prefix check keeps every other scheme out before parsing; StrictMode rejects malformed
// addresses and a host is still required.
bool isHttp(const QString& address) {
  if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
      !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return false;
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty();
}

bool isData(const QString& address) {
  // An address longer than kMaxDataAddress (65536 characters) is not a data address here, so
  // logo() remembers it as a failure.
  return address.size() <= kMaxDataAddress && address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// The bytes of a base64 data: address; empty when it is not one.
QByteArray dataBytes(const QString& address) {
  const qsizetype comma = address.indexOf(QLatin1Char(','));
  // The part before the first comma must end with ";base64": "data:image/png;base64,AAAA" is
  // decoded, "data:image/png,AAAA" gives empty; invalid base64 also gives empty rather than
  // partial bytes.
  if (comma < 0 || !address.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) return {};
  auto decoded =
      QByteArray::fromBase64Encoding(address.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  return decoded ? *decoded : QByteArray();
}

// Decodes a raster picture and scales it to fit logoSide. The format is told by the content
// (never by the server), SVG and other vector or unknown formats are refused, and the
// dimensions are read from the header before any pixel is decoded.
QImage decodeLogo(const QByteArray& bytes, int maxSourceSide, int logoSide, QString* error) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // An unreadable header gives an empty format, which is not in the list and is refused.
  const QByteArray format = reader.format().toLower();
  static const QByteArray kRaster[] = {"png", "jpeg", "jpg", "gif", "bmp", "webp", "ico"};
  if (std::find(std::begin(kRaster), std::end(kRaster), format) == std::end(kRaster)) {
    *error = QStringLiteral("not a raster picture (%1)").arg(QString::fromLatin1(format));
    return {};
  }
  // reader.size() comes from the header without decoding pixels, so with maxSourceSide 4096 a
  // 5000x10 picture is refused before any pixel buffer is made.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > maxSourceSide || size.height() > maxSourceSide) {
    *error = QStringLiteral("picture of %1x%2 refused").arg(size.width()).arg(size.height());
    return {};
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    *error = reader.errorString();
    return {};
  }
  // Only shrinks: with logoSide 128 a 512x256 picture becomes 128x64, and a 64x64 one stays as it
  // is.
  if (image.width() > logoSide || image.height() > logoSide)
    image = image.scaled(logoSide, logoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Seconds a reply may be used without asking again: Cache-Control max-age, none for no-cache
// and no-store, else the default.
int64_t freshnessOf(const QByteArray& cacheControl, int64_t fallback) {
  // Parts are read in order and the first decisive one wins: "max-age=600, no-store" gives 600;
  // "max-age=-5" clamps to 0 and a huge max-age to one year (31536000); an unparseable max-age
  // falls through to later parts, then to fallback.
  for (QByteArray part : cacheControl.split(',')) {
    part = part.trimmed().toLower();
    if (part == "no-cache" || part == "no-store") return 0;
    if (part.startsWith("max-age=")) {
      bool ok = false;
      const qlonglong seconds = part.mid(8).toLongLong(&ok);
      if (ok) return std::clamp<int64_t>(seconds, 0, kLongestFreshness);
    }
  }
  return fallback;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed step
  // leaves the previous file in place.
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray metaText(int64_t expires, const QByteArray& etag, const QByteArray& lastModified) {
  // Header values hold no line ends once parsed; dropping them keeps the file one value a line.
  auto line = [](const char* key, QByteArray value) {
    value.replace('\r', ' ').replace('\n', ' ');
    // Each line is key, one space, value, as start()'s reader splits on the first space.
    return QByteArray(key) + ' ' + value + '\n';
  };
  return line("expires", QByteArray::number(static_cast<qlonglong>(expires))) + line("etag", etag) +
         line("last-modified", lastModified);
}

}  // namespace

QString defaultLogoFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') +
         QLatin1String(tellvane::kProductName) + QLatin1String("/logos");
}

LogoCache::LogoCache(LogoCacheOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {
  if (options_.folder.isEmpty()) options_.folder = defaultLogoFolder();
  // Clamped to at least 1 so a zero option cannot stall the queue or empty the cache; the cache
  // cost is counted in KiB, as succeed() computes it.
  options_.parallel = std::max(1, options_.parallel);
  options_.pendingLimit = std::max(1, options_.pendingLimit);
  memory_.setMaxCost(std::max(1, options_.memoryKiB));
  workers_.setMaxThreadCount(2);
}

LogoCache::~LogoCache() {
  for (Job& job : running_) {
    if (!job.reply) continue;
    // Disconnected before aborting so the finished signal the abort raises does not reach
    // onReplyFinished on a half-destroyed object; clear() then drops worker tasks not yet started.
    job.reply->disconnect(this);
    job.reply->abort();
  }
  workers_.clear();
  workers_.waitForDone();  // no worker posts to this object once it is gone
}

QPixmap LogoCache::logo(const QString& address) {
  if (const QPixmap* held = memory_.object(address)) return *held;
  // An empty address is never queued nor remembered; one already running waits for its signal.
  if (address.isEmpty() || running_.contains(address)) return {};
  if (queued_.contains(address)) {
    // Asked again: it is among the rows in view, so it goes first.
    auto at = std::find(pending_.begin(), pending_.end(), address);
    // Moved to the front unless it is already there.
    if (at != pending_.begin() && at != pending_.end()) {
      pending_.erase(at);
      pending_.push_front(address);
    }
    return {};
  }
  const auto failed = failedUntil_.constFind(address);
  if (failed != failedUntil_.constEnd()) {
    // An expired rest is erased so the address is tried again.
    if (*failed > now()) return {};
    failedUntil_.erase(failed);
  }
  if (!isHttp(address) && !isData(address)) {
    // Remembered so repeated asks stop at the failure lookup; no logoFailed is emitted for these.
    rememberFailure(address);
    return {};
  }
  enqueue(address);
  return {};
}

void LogoCache::enqueue(const QString& address) {
  pending_.push_front(address);
  queued_.insert(address);
  // The oldest asks fall off the back: with pendingLimit 48, the 49th ask drops the oldest, and
  // queued_ is kept in step so a later ask queues it again.
  while (pending_.size() > static_cast<size_t>(options_.pendingLimit)) {
    queued_.remove(pending_.back());  // asked again later, it is queued again
    pending_.pop_back();
  }
  schedulePump();
}

void LogoCache::schedulePump() {
  // Started from the event loop, so all the asks of one repaint are queued before the newest
  // of them goes first.
  if (std::exchange(pumpScheduled_, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pumpScheduled_ = false;
        pump();
      },
      Qt::QueuedConnection);
}

void LogoCache::pump() {
  // running_ holds jobs at every step (disk read, request, decoding), so parallel bounds all of
  // them, not only network requests.
  while (running_.size() < options_.parallel && !pending_.empty()) {
    const QString address = pending_.front();
    pending_.pop_front();
    queued_.remove(address);
    start(address);
  }
}

QString LogoCache::pathOf(const QString& address, const char* suffix) const {
  // The SHA-1 hex of the UTF-8 address gives a 40-character name, so any address maps to a
  // fixed-length file inside the folder.
  const QByteArray key = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
  return options_.folder + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1String(suffix);
}

void LogoCache::start(const QString& address) {
  // Inserted before the worker starts so logo() sees the address as running and does not queue it
  // twice.
  running_.insert(address, Job{});
  // Copied into locals so the worker lambdas capture values instead of reading options_ from
  // another thread.
  const int maxSide = options_.maxSourceSide;
  const int logoSide = options_.logoSide;
  if (isData(address)) {
    // Nothing to store: the picture is in the address itself.
    workers_.start([this, address, maxSide, logoSide] {
      QString error = QStringLiteral("not a base64 data address");
      const QByteArray bytes = dataBytes(address);
      Stored result;
      if (!bytes.isEmpty()) result.image = decodeLogo(bytes, maxSide, logoSide, &error);
      QMetaObject::invokeMethod(
          this, [this, address, result, error] { onDecoded(address, result, error); }, Qt::QueuedConnection);
    });
    return;
  }
  const QString png = pathOf(address, ".png");
  const QString meta = pathOf(address, ".meta");
  workers_.start([this, address, png, meta, maxSide, logoSide] {
    Stored stored;
    QFile metaFile(meta);
    QFile pngFile(png);
    // Both files must open; a picture without its .meta is not used and the job goes to the
    // network.
    if (metaFile.open(QIODevice::ReadOnly) && pngFile.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : metaFile.read(kMaxMetaBytes).split('\n')) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        // A line without a space becomes a key with an empty value; unknown keys are ignored, and
        // an unparseable expires gives 0, which is never fresh.
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "expires")
          stored.expires = value.toLongLong();
        else if (key == "etag")
          stored.etag = value;
        else if (key == "last-modified")
          stored.lastModified = value;
      }
      // Our own files, but read with the same checks as a download: the folder is the user's.
      QString error;
      // A file over 4 bytes per logo pixel plus 64 KiB is not decoded: with logoSide 128 the bound
      // is 65536 + 65536 = 131072 bytes.
      if (pngFile.size() <= int64_t{4} * logoSide * logoSide + 65536)
        stored.image = decodeLogo(pngFile.readAll(), maxSide, logoSide, &error);
    }
    QMetaObject::invokeMethod(
        this, [this, address, stored] { onStored(address, stored); }, Qt::QueuedConnection);
  });
}

void LogoCache::onStored(const QString& address, const Stored& stored) {
  // A stale or missing picture is kept in the job, both to make the request conditional and as a
  // fallback when the server fails.
  if (!running_.contains(address)) return;
  if (!stored.image.isNull() && stored.expires > now()) {
    succeed(address, stored.image);
    return;
  }
  running_[address].stored = stored;
  request(address);
}

void LogoCache::request(const QString& address) {
  Job& job = running_[address];
  QNetworkRequest request{QUrl(address)};
  // Qt follows up to 5 redirects itself here, but not from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setTransferTimeout(options_.timeoutMs);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QByteArray(tellvane::kProductName) + '/' + QByteArray(tellvane::kProductVersion));
  request.setRawHeader("Accept", "image/png,image/jpeg,image/gif,image/webp,image/bmp,image/x-icon");
  // Validators are sent only with a stored picture to fall back on, since a 304 would otherwise
  // leave nothing to show.
  if (!job.stored.image.isNull()) {
    if (!job.stored.etag.isEmpty()) request.setRawHeader("If-None-Match", job.stored.etag);
    if (!job.stored.lastModified.isEmpty()) request.setRawHeader("If-Modified-Since", job.stored.lastModified);
  }
  QNetworkReply* reply = network_->get(request);
  job.reply = reply;
  const int64_t cap = options_.maxBodyBytes;
  // Too large: by the announced length, or by what arrives (a chunked or lying server).
  connect(reply, &QNetworkReply::metaDataChanged, this, [reply, cap] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > cap) {
      // The property is set before aborting so onReplyFinished reports the size instead of the
      // cancellation.
      reply->setProperty("tooLarge", true);
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::downloadProgress, this, [reply, cap](qint64 received, qint64) {
    if (received <= cap) return;
    reply->setProperty("tooLarge", true);
    reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, address, reply] { onReplyFinished(address, reply); });
}

void LogoCache::onReplyFinished(const QString& address, QNetworkReply* reply) {
  // Scheduled first so the reply is deleted on every path, including a reply that is no longer its
  // job's current one.
  reply->deleteLater();
  auto job = running_.find(address);
  if (job == running_.end() || job->reply != reply) return;
  job->reply = nullptr;
  Stored stored = job->stored;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray etag = reply->rawHeader("ETag");
  const QByteArray lastModified = reply->rawHeader("Last-Modified");
  // With "max-age=600" the expiry is now + 600; without Cache-Control it is now + freshSeconds (a
  // week by default).
  const int64_t expires = now() + freshnessOf(reply->rawHeader("Cache-Control"), options_.freshSeconds);

  // A 304 without a stored picture falls through and is refused as "HTTP status 304".
  if (status == 304 && !stored.image.isNull()) {
    // Still the same picture: it stays, with its new expiry (and validators, if sent again).
    stored.expires = expires;
    if (!etag.isEmpty()) stored.etag = etag;
    if (!lastModified.isEmpty()) stored.lastModified = lastModified;
    const QString meta = pathOf(address, ".meta");
    const QByteArray text = metaText(stored.expires, stored.etag, stored.lastModified);
    // Only the .meta is rewritten, off the event thread; the stored PNG is untouched.
    workers_.start([meta, text] { writeFile(meta, text); });
    succeed(address, stored.image);
    return;
  }
  const QByteArray body = reply->error() == QNetworkReply::NoError && status == 200 ? reply->readAll() : QByteArray();
  QString reason;
  // Size goes first because the abort it caused also leaves a network error; SVG is refused by
  // Content-Type before any body check.
  if (reply->property("tooLarge").toBool() || body.size() > options_.maxBodyBytes)
    reason = QStringLiteral("larger than %1 bytes").arg(options_.maxBodyBytes);
  else if (reply->header(QNetworkRequest::ContentTypeHeader)
               .toString()
               .contains(QLatin1String("svg"), Qt::CaseInsensitive))
    reason = QStringLiteral("SVG is not shown");
  else if (reply->error() != QNetworkReply::NoError)
    reason = reply->errorString();
  else if (status != 200)
    reason = QStringLiteral("HTTP status %1").arg(status);
  else if (body.isEmpty())
    reason = QStringLiteral("empty reply");
  if (!reason.isEmpty()) {
    // A server that fails now does not take away a picture we have.
    if (!stored.image.isNull())
      succeed(address, stored.image);
    else
      fail(address, reason);
    return;
  }
  const int maxSide = options_.maxSourceSide;
  const int logoSide = options_.logoSide;
  const QString png = pathOf(address, ".png");
  const QString meta = pathOf(address, ".meta");
  const QString folder = options_.folder;
  workers_.start([this, address, body, maxSide, logoSide, png, meta, folder, etag, lastModified, expires] {
    QString error;
    Stored result;
    result.image = decodeLogo(body, maxSide, logoSide, &error);
    if (!result.image.isNull()) {
      // The small picture is what is kept, never the original.
      QByteArray encoded;
      QBuffer out(&encoded);
      out.open(QIODevice::WriteOnly);
      result.image.save(&out, "PNG");
      // The folder is created first and the .meta written only after the PNG succeeded; a failed
      // write does not stop the decoded picture from being shown.
      if (QDir().mkpath(folder) && writeFile(png, encoded)) writeFile(meta, metaText(expires, etag, lastModified));
    }
    QMetaObject::invokeMethod(
        this, [this, address, result, error] { onDecoded(address, result, error); }, Qt::QueuedConnection);
  });
}

void LogoCache::onDecoded(const QString& address, const Stored& result, const QString& error) {
  if (!running_.contains(address)) return;
  if (!result.image.isNull()) {
    succeed(address, result.image);
    return;
  }
  fail(address, error);
}

void LogoCache::succeed(const QString& address, const QImage& image) {
  // The cost is in KiB, at least 1: a 128x128 ARGB32 picture of 65536 bytes costs 64; the QCache
  // takes the new pixmap.
  const int cost = std::max<int>(1, static_cast<int>(image.sizeInBytes() / 1024));
  memory_.insert(address, new QPixmap(QPixmap::fromImage(image)), cost);
  failedUntil_.remove(address);
  // The job is removed before the signal, so a handler that calls logo() gets the memory hit.
  finishJob(address);
  emit logoArrived(address);
}

void LogoCache::rememberFailure(const QString& address) {
  const int64_t at = now();
  // At 4096 entries the expired ones are dropped first, and if that frees nothing all are cleared;
  // the new entry rests failureSeconds (3600 by default).
  if (failedUntil_.size() >= kFailureMemory) {
    failedUntil_.removeIf([at](QHash<QString, int64_t>::iterator entry) { return entry.value() <= at; });
    if (failedUntil_.size() >= kFailureMemory) failedUntil_.clear();
  }
  failedUntil_.insert(address, at + options_.failureSeconds);
}

void LogoCache::fail(const QString& address, const QString& reason) {
  // The address is cut to 200 characters, since a data: address can run to 64K.
  qInfo("logo %s refused: %s", qPrintable(address.left(200)), qPrintable(reason));
  rememberFailure(address);
  finishJob(address);
  emit logoFailed(address);
}

void LogoCache::finishJob(const QString& address) {
  running_.remove(address);
  // A finished job frees a slot, so the next queued address can start.
  schedulePump();
}
