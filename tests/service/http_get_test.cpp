/*
 * Qt Test suite for HttpGet against a local TestServer whose httplib routes are registered in
 * init() before each test. The routes cover a plain body, redirects and a redirect loop, chunked
 * replies with no length, and a slow chunked stream whose sent chunks are counted. They also cover
 * a reply announcing 300 MiB and a handler that stalls before answering. The tests check the
 * progress callbacks, failure messages and HTTP status, aborting from inside a callback, and event
 * processing while a request waits. They also check the reply-size caps and the transfer timeout.
 */
#include "service/http_get.h"
#include "test_server.h"

#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Sends `chunks` chunks of `size` bytes with a pause before each; stops when the client is gone.
httplib::ContentProviderWithoutLength slowChunks(int chunks, int size, std::chrono::milliseconds pause,
                                                 std::atomic<int>* sent = nullptr) {
  // The lambda takes its arguments by value and may outlive the call; sent must stay alive for as
  // long as the server can run it. A false return from sink.write means the client is gone, so the
  // provider stops without calling done().
  return [=](size_t, httplib::DataSink& sink) {
    const std::string chunk(static_cast<size_t>(size), 'x');
    for (int i = 0; i < chunks; ++i) {
      std::this_thread::sleep_for(pause);
      if (!sink.write(chunk.data(), chunk.size())) return false;
      if (sent) ++*sent;
    }
    sink.done();
    return true;
  };
}

QUrl urlAt(const TestServer& server, const char* path) { return QUrl(server.address() + QLatin1String(path)); }

}  // namespace

class HttpGetTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestServer> server;
  // Atomic because the server thread increments it while the test thread reads it.
  std::atomic<int> chunksSent{0};

 private slots:
  // Qt Test calls init() before each test function, so each test gets a fresh server, routes and
  // counter.
  void init() {
    chunksSent = 0;
    server = std::make_unique<TestServer>();
    auto& http = server->http();
    http.Get("/data", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello world", "application/octet-stream");
    });
    http.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/data"); });
    http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    http.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", slowChunks(3, 1000, 20ms));
    });
    http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", slowChunks(10, 1000, 100ms, &chunksSent));
    });
    http.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
      // Announces 300 MiB; sends only as much as the client takes before it hangs up.
      res.set_content_provider(size_t{300} << 20, "application/octet-stream",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 const std::string block(65536, 'x');
                                 return offset < (size_t{4} << 20) && sink.write(block.data(), block.size());
                               });
    });
    http.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
      // Nothing is sent for 1.5 s, well past the 200 ms transfer timeout used below.
      std::this_thread::sleep_for(1500ms);
      res.set_content("late", "text/plain");
    });
    server->start();
  }
  void cleanup() { server.reset(); }

  void getsBodyWithUserAgentAndProgress() {
    HttpGet client;
    client.setUserAgent(QStringLiteral("Quorvix/test"));
    std::vector<std::optional<int64_t>> begins;
    std::vector<int64_t> work;
    client.setWorkBegin([&](std::optional<int64_t> expected) { begins.push_back(expected); });
    client.setWork([&](int64_t received) { work.push_back(received); });
    const HttpGetResult result = client.get(urlAt(*server, "/data"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body, QByteArray("hello world"));
    QCOMPARE(result.httpStatus, 200);
    // Work begins once, with 11 taken from the reply's length ("hello world" is 11 bytes), and the
    // last progress value is the full size.
    QCOMPARE(begins, (std::vector<std::optional<int64_t>>{11}));
    QVERIFY(!work.empty());
    QCOMPARE(work.back(), 11);
    QCOMPARE(server->seen().at(0).userAgent, std::string("Quorvix/test"));
    QVERIFY(!client.running());
  }

  void followsRedirects() {
    HttpGet client;
    const HttpGetResult result = client.get(urlAt(*server, "/moved"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body, QByteArray("hello world"));
    const auto seen = server->seen();
    // The redirect costs a second request, and the server records it with the target path.
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[1].path, std::string("/data"));
  }

  void withoutLengthWorkBeginHasNoSize() {
    HttpGet client;
    std::vector<std::optional<int64_t>> begins;
    client.setWorkBegin([&](std::optional<int64_t> expected) { begins.push_back(expected); });
    const HttpGetResult result = client.get(urlAt(*server, "/chunked"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body.size(), 3000);
    // Three chunks of 1000 bytes arrive with no announced length, so work begins with nullopt
    // instead of a size.
    QCOMPARE(begins, (std::vector<std::optional<int64_t>>{std::nullopt}));
  }

  void failuresCarryAMessage_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<int>("status");
    // An empty URL is turned into /missing on the test server, and relative URLs are resolved
    // against the server address. The status column is the last HTTP status seen: 302 for the
    // loop, and 0 when no HTTP reply came.
    QTest::newRow("HTTP 404") << QUrl() << QStringLiteral("Not Found") << 404;
    QTest::newRow("redirect loop") << QUrl(QStringLiteral("/loop")) << QStringLiteral("Too many redirects") << 302;
    QTest::newRow("refused") << QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()))
                             << QStringLiteral("refused") << 0;
    QTest::newRow("no address") << QUrl(QStringLiteral("file:///etc/hostname")) << QStringLiteral("Invalid address")
                                << 0;
  }
  void failuresCarryAMessage() {
    QFETCH(QUrl, url);
    QFETCH(QString, contains);
    QFETCH(int, status);
    HttpGet client;
    if (url.isEmpty()) url = QUrl(QStringLiteral("/missing"));
    if (url.isRelative()) url = QUrl(server->address()).resolved(url);
    const HttpGetResult result = client.get(url);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(contains, Qt::CaseInsensitive), qPrintable(result.error));
    QCOMPARE(result.httpStatus, status);
    QVERIFY(result.body.isEmpty());
  }

  void workHandlerClosesTheTransfer() {
    HttpGet client;
    int calls = 0;
    client.setWork([&](int64_t received) {
      ++calls;
      // After two 1000-byte chunks, the callback aborts the request it is running inside. The
      // server then sees a failed write and stops before it has sent all ten chunks.
      if (received >= 2000) client.abort();
    });
    const HttpGetResult result = client.get(urlAt(*server, "/slow"));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, transferClosedText());
    QVERIFY(result.body.isEmpty());
    QVERIFY2(chunksSent < 10, "the server went on sending to the end");
    // A second abort after get() has returned does nothing.
    client.abort();  // nothing runs any more: harmless
  }

  void eventsAndNestedRequestsRunWhileWaiting() {
    HttpGet outer;
    bool timerFired = false;
    HttpGetResult inner;
    // The timer fires only if get() keeps the event loop running while it waits; the /slow reply
    // takes about a second.
    QTimer::singleShot(50, [&] { timerFired = true; });
    outer.setWork([&](int64_t) {
      // The empty-body guard makes exactly one nested request. The nested get() must complete
      // while the outer one is still receiving.
      if (inner.body.isEmpty()) {
        HttpGet nested;
        inner = nested.get(urlAt(*server, "/data"));
      }
    });
    const HttpGetResult result = outer.get(urlAt(*server, "/slow"));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body.size(), 10000);
    QVERIFY(timerFired);
    QCOMPARE(inner.body, QByteArray("hello world"));
  }

  void refusesRepliesOverTheCap() {
    HttpGet announced;
    const HttpGetResult big = announced.get(urlAt(*server, "/huge"));
    QVERIFY(!big.ok);
    // The 300 MiB announcement is over kMaxReplyBytes, whose message names 256 MiB.
    QCOMPARE(big.error, tooLargeText(kMaxReplyBytes));
    QVERIFY(big.error.contains(QStringLiteral("256 MiB")));

    HttpGet received;  // no length announced: counted as it comes
    received.setMaxBytes(1500);
    // With a cap of 1500 and 1000-byte chunks, the second chunk brings the count to 2000 and the
    // download is refused.
    const HttpGetResult counted = received.get(urlAt(*server, "/chunked"));
    QVERIFY(!counted.ok);
    QCOMPARE(counted.error, QStringLiteral("Download refused: the reply is larger than 1500 bytes"));
  }

  void transferTimeout() {
    HttpGet client;
    client.setTransferTimeout(200ms);
    const HttpGetResult result = client.get(urlAt(*server, "/stall"));
    QVERIFY(!result.ok);
    QCOMPARE(result.error, timedOutText(200ms));
  }
};

QTEST_MAIN(HttpGetTest)
#include "http_get_test.moc"
