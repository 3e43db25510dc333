#pragma once

// Channel logos, fetched in the background and kept small. A logo is asked for by its address
// whenever a view needs it (the list asks only for the rows it paints); the first ask queues the
// fetch and returns nothing, logoArrived follows when the picture is here.
//
// Bounds, because logo addresses come from playlists (outside input):
// - only http(s) addresses are fetched (a data: address of at most kMaxDataAddress characters is
//   decoded in memory); a few requests run at once, the pending asks form a short queue where the
//   newest goes first and the oldest is dropped (rows scrolled away do not pile up);
// - a body over maxBodyBytes is refused (by its Content-Length and while reading); only raster
//   formats are decoded, never SVG; the dimensions are read before decoding and a picture larger
//   than maxSourceSide is refused (a decompression bomb); decoding runs on worker threads;
// - what is kept is scaled to at most logoSide pixels and stored as PNG in the cache folder, with
//   the reply's ETag / Last-Modified and an expiry (Cache-Control max-age, else freshSeconds).
//   A stored logo is used without a request while fresh, then revalidated (If-None-Match /
//   If-Modified-Since; a 304 keeps the stored picture). A failed logo is not asked for again
//   before failureSeconds have passed.
// In memory the pictures sit in a QCache bounded by memoryKiB; an ask for a logo at hand costs a
// hash lookup.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <cstdint>
#include <deque>

class QNetworkAccessManager;
class QNetworkReply;

inline constexpr int kMaxDataAddress = 64 * 1024;

struct LogoCacheOptions {
  QString folder;  // "" : defaultLogoFolder()
  int parallel = 4;
  int pendingLimit = 48;
  int64_t maxBodyBytes = int64_t{1} << 20;
  int maxSourceSide = 4096;
  int logoSide = 128;
  int64_t freshSeconds = int64_t{7} * 24 * 3600;  // when the reply names no max-age
  int64_t failureSeconds = 3600;
  int timeoutMs = 20000;
  int memoryKiB = 24 * 1024;
};

// $XDG_CACHE_HOME/Tellvane/logos (~/.cache/Tellvane/logos).
QString defaultLogoFolder();

class LogoCache : public QObject {
  Q_OBJECT
 public:
  explicit LogoCache(LogoCacheOptions options = {}, QObject* parent = nullptr);
  ~LogoCache() override;

  // The logo at most logoSide pixels large, or a null pixmap while it is on its way (the ask
  // queues it), after it was refused, or for an address that is not fetched.
  QPixmap logo(const QString& address);

  const LogoCacheOptions& options() const { return options_; }
  // Asks queued and not started yet; jobs running (disk read, request, decoding).
  int pendingCount() const { return static_cast<int>(pending_.size()); }
  int runningCount() const { return static_cast<int>(running_.size()); }

 signals:
  void logoArrived(const QString& address);
  // Refused or failed; the address rests for failureSeconds.
  void logoFailed(const QString& address);

 private:
  // What the disk holds for an address, or what a job carries between its steps.
  struct Stored {
    QImage image;  // null when nothing usable is stored
    QByteArray etag;
    QByteArray lastModified;
    int64_t expires = 0;  // seconds since the epoch
  };
  struct Job {
    Stored stored;
    QNetworkReply* reply = nullptr;
  };

  void enqueue(const QString& address);
  void schedulePump();
  void pump();
  void start(const QString& address);
  void onStored(const QString& address, const Stored& stored);
  void request(const QString& address);
  void onReplyFinished(const QString& address, QNetworkReply* reply);
  void onDecoded(const QString& address, const Stored& result, const QString& error);
  void succeed(const QString& address, const QImage& image);
  void fail(const QString& address, const QString& reason);
  void rememberFailure(const QString& address);
  void finishJob(const QString& address);
  QString pathOf(const QString& address, const char* suffix) const;

  LogoCacheOptions options_;
  QNetworkAccessManager* network_ = nullptr;
  QThreadPool workers_;
  QCache<QString, QPixmap> memory_;
  QHash<QString, int64_t> failedUntil_;
  std::deque<QString> pending_;  // newest first
  QSet<QString> queued_;
  QHash<QString, Job> running_;
  bool pumpScheduled_ = false;
};
