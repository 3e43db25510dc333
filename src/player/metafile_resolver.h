#pragma once

// Reads what an http(s) address leads to before the engine gets it: a metafile (ASX, ASF
// reference, XSPF, RAM; catalogue/metafile.h) becomes the list of addresses to try in order,
// with the titles it gives them; anything the engine reads itself (a stream, PLS, M3U/HLS, a
// server that does not answer plain HTTP) is handed on unchanged.
//
// One bounded GET per metafile (at most kMaxMetafileBytes, within timeoutMs for the whole
// resolution), asynchronous; nested <entryref> metafiles are followed up to kMaxMetafileDepth
// levels. mms:// addresses are offered as mmsh://, mmst:// and http://, in that order.
//
// Every request (the address, redirects, nested metafiles) carries the channel's request
// headers, so a server that wants a referrer or a user agent answers here as it does the engine.

#include "catalogue/channel_attributes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

inline constexpr int kMaxMetafileDepth = 3;

struct StreamCandidate {
  QString address;
  QString title;  // the metafile's title for the entry, "" when none
};

struct MetafileResolution {
  // Empty with an empty error: hand the original address to the engine.
  QList<StreamCandidate> candidates;
  QString error;  // why the address cannot be played (not a stream, not a playlist)
};

// The addresses an address is tried as: mms:// as the engine's MMS over HTTP and over TCP, then
// as http://; any other address as itself.
QStringList engineAddresses(const QString& address);

class MetafileResolver : public QObject {
  Q_OBJECT
 public:
  explicit MetafileResolver(int timeoutMs, QObject* parent = nullptr);
  ~MetafileResolver() override;

  // True for the addresses resolve() fetches (http and https).
  static bool fetches(const QString& address);
  // Starts resolving address, sending headers (made sendable, player/request_headers.h) with
  // each request; a resolution under way is dropped. resolved() follows, always after this
  // call has returned.
  void resolve(const QString& address, const StreamHeaders& headers = {});
  void cancel();

 signals:
  void resolved(const MetafileResolution& resolution);

 private:
  struct Pending {
    QString address;
    QString title;
    int depth = 0;
  };
  void fetchNext();
  void onHeaders();
  void onData();
  void onFinished();
  void finishFetch(bool complete);
  void finish(MetafileResolution resolution);

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> reply_;
  QTimer deadline_;
  int timeoutMs_;
  QString origin_;
  StreamHeaders headers_;
  // Work list in order: each item is a stream address (depth < 0) or a metafile to fetch.
  QList<Pending> queue_;
  Pending current_;
  QByteArray body_;
  QString contentType_;
  QList<StreamCandidate> found_;
  QString lastReason_;
  bool busy_ = false;
  quint64 generation_ = 0;  // a queued announcement of an older resolution is dropped
};
