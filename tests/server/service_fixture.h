#pragma once

// A reference service running in-process on a free loopback port, over a catalogue packed
// from a readable source in a temporary folder.

#include "notice_store.h"
#include "reference_service.h"

#include <httplib.h>

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Four channels: TV 10 and 11, radio 20, video 30; version 202601011200.
QJsonObject smallSource();
inline constexpr const char* kSmallStamp = "202601011200";

// Packs source into path (replaced in one step, as the catalogue build does).
void writeCatalogueFile(const QString& path, const QJsonObject& source);

class RunningService {
 public:
  // Starts on 127.0.0.1, a free port, over smallSource() unless a source is given; options
  // other than address, port, data folder and log sink are taken from `options`.
  explicit RunningService(const QJsonObject& source = smallSource(), ServiceOptions options = {});
  ~RunningService();

  // A client that sends paths exactly as given (no escaping of its own).
  std::unique_ptr<httplib::Client> client() const;
  // GET of path; status -1 when the request failed.
  struct Reply {
    int status = -1;
    std::string body;
    httplib::Headers headers;
  };
  Reply get(const std::string& path, const httplib::Headers& headers = {}) const;

  QString dir() const { return dir_.path(); }
  QString cataloguePath() const { return dir_.path() + QStringLiteral("/channels.dat"); }
  std::string databasePath() const { return dir_.path().toStdString() + "/" + kNoticeDatabaseName; }
  std::unique_ptr<NoticeStore> openStore() const;
  std::array<int64_t, 4> rowCounts() const;
  std::vector<std::string> logLines() const;
  // The log once it holds at least n lines (a line is written just after its reply is sent),
  // or as it is after a few seconds.
  std::vector<std::string> logLinesOnce(size_t n) const;
  int port() const { return service_->port(); }

 private:
  QTemporaryDir dir_;
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
  std::unique_ptr<ReferenceService> service_;
};

// The framed reply: code, total-length field, payload; code 0 when shorter than a header.
struct Framed {
  int code = 0;
  int64_t total = -1;
  std::string payload;
};
Framed unframe(const std::string& body);
