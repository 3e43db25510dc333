/*
 * Test fixture that packs a JSON catalogue source into a temporary folder, starts a
 * ReferenceService on a free loopback port over that folder, and lets tests query it and inspect
 * what it stored and logged. The constructor writes the catalogue before the service starts. The
 * service's log sink appends to a vector under a mutex, so lines written on server threads can be
 * read safely from the test thread. Only channel 10 of the small source carries rating, rated and
 * workfine values.
 */
#include "service_fixture.h"

#include "catalogue_source.h"
#include "support/temp_data.h"

#include <QDir>
#include <QJsonArray>
#include <QSaveFile>
#include <chrono>
#include <stdexcept>
#include <thread>

QJsonObject smallSource() {
  QJsonObject tv1 = channelJson(10, QStringLiteral("News One"));
  tv1["rating"] = 13.5;
  tv1["rated"] = 3;
  tv1["workfine"] = 1;
  return QJsonObject{{"version", kSmallStamp},
                     {"countries", QJsonArray{QJsonObject{{"id", 1}, {"name", "Germany"}}}},
                     {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                     {"tv", QJsonArray{tv1, channelJson(11, QStringLiteral("Sport Two"))}},
                     {"radio", QJsonArray{channelJson(20, QStringLiteral("Jazz Radio"))}},
                     {"video", QJsonArray{channelJson(30, QStringLiteral("Clips"))}}};
}

// Parsing runs first, so a malformed source throws with the parser's message and nothing is
// written. QSaveFile writes to a temporary file and only replaces path on commit(), so a service
// reading the file never sees a half-written catalogue.
void writeCatalogueFile(const QString& path, const QJsonObject& source) {
  QString error;
  const auto parsed = catalogueSourceFromJson(source, &error);
  if (!parsed) throw std::runtime_error(error.toStdString());
  const QByteArray bytes = packCatalogue(*parsed);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw std::runtime_error("cannot write catalogue");
}

RunningService::RunningService(const QJsonObject& source, ServiceOptions options) {
  // dir_ is declared before service_, so the folder exists before the service is built and is
  // removed only after service_ is destroyed.
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
  writeCatalogueFile(cataloguePath(), source);
  options.address = "127.0.0.1";
  options.port = 0;
  options.dataDir = dir_.path().toStdString();
  // The sink captures this and may run on server threads; the destructor stops the service before
  // log_ and logMutex_ go away.
  options.logSink = [this](std::string_view line) {
    std::lock_guard lock(logMutex_);
    log_.emplace_back(line);
  };
  service_ = std::make_unique<ReferenceService>(options);
  std::string error;
  if (!service_->start(&error)) throw std::runtime_error(error);
}

// The service is stopped before the members are destroyed, in reverse order: service_, log_,
// logMutex_, then the temporary folder.
RunningService::~RunningService() { service_->stop(); }

std::unique_ptr<httplib::Client> RunningService::client() const {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", port());
  // URL encoding is off so raw "?", "+", "|" and "../" reach the server exactly as the tests write
  // them.
  c->set_url_encode(false);
  c->set_read_timeout(30, 0);
  return c;
}

RunningService::Reply RunningService::get(const std::string& path, const httplib::Headers& headers) const {
  // A new client is made for each request. A null result means no HTTP reply at all, which maps to
  // the default Reply with status -1.
  auto result = client()->Get(path, headers);
  if (!result) return {};
  return {result->status, result->body, result->headers};
}

std::unique_ptr<NoticeStore> RunningService::openStore() const {
  std::string error;
  auto store = NoticeStore::Open(databasePath(), NoticeStore::Mode::kReadOnly, &error);
  if (!store) throw std::runtime_error(error);
  return store;
}

// The tests read index 0 as the count of ratings and index 3 as the count of submissions.
std::array<int64_t, 4> RunningService::rowCounts() const {
  std::string error;
  const auto counts = openStore()->rowCounts(&error);
  if (!counts) throw std::runtime_error(error);
  return *counts;
}

std::vector<std::string> RunningService::logLines() const {
  std::lock_guard lock(logMutex_);
  return log_;
}

// This polls every 5 ms until there are n lines or 5 seconds have passed. It may return fewer than
// n lines; callers check the size themselves.
std::vector<std::string> RunningService::logLinesOnce(size_t n) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (logLines().size() < n && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return logLines();
}

Framed unframe(const std::string& body) {
  Framed f;
  // A body under 6 bytes keeps the defaults: code 0, total -1 and an empty payload.
  if (body.size() < 6) return f;
  // Each char goes through uint8_t first, so bytes of 0x80 or above do not sign-extend into the
  // upper bits.
  const auto byte = [&](size_t i) { return uint32_t(uint8_t(body[i])); };
  // Both fields are little-endian. For example, the bytes 01 00 0A 00 00 00 give code 1 and total
  // 10. The 32-bit total is read as signed.
  f.code = int(byte(0) | byte(1) << 8);
  f.total = int32_t(byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24);
  f.payload = body.substr(6);
  return f;
}
