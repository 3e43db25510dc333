/*
 * Tests LogoCache against a local TestServer that serves a good PNG, SVGs, HTML, a PNG whose
 * header claims a huge size, and oversized replies. The handlers record, under a mutex, how many
 * times each path was asked for and the last conditional headers. Atomic counters record how many
 * handlers ran at once. The tests check disk storage and revalidation across a restart, that
 * refused logos are remembered, and which address schemes are allowed. They also check the
 * parallel limit and newest-first queueing, and how ChannelTableModel shows a logo once it
 * arrives.
 */
#include "service/logo_cache.h"
#include "browse/channel_table_model.h"
#include "test_server.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

using namespace std::chrono_literals;

namespace {

QByteArray pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

QByteArray picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // The dark cyan fill is what the list test later finds inside the logo slot.
  image.fill(Qt::darkCyan);
  return pngOf(image);
}

uint32_t crc32Of(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    // This is the bitwise CRC-32 that PNG chunks use. 0u - (crc & 1u) is all ones when the low bit
    // is set and zero otherwise, so the polynomial is XORed in only for odd values.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A small PNG whose header claims width x height (a decompression bomb's shape): only the
// header is rewritten, with a correct checksum, so a reader sees a valid file of that size.
QByteArray claimedSize(uint32_t width, uint32_t height) {
  // Offsets in the 1x1 PNG: an 8-byte signature, a 4-byte length and the 4-byte "IHDR" type come
  // first, so the width is at 16 and the height at 20. The 13 data bytes end at 29, where the
  // chunk CRC is stored.
  QByteArray png = picture(1, 1);
  auto put = [&png](int at, uint32_t value) {
    // PNG stores integers big-endian, so the most significant byte is written first.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(value >> (24 - 8 * i));
  };
  put(16, width);  // IHDR data starts after the 8-byte signature, length and type
  put(20, height);
  // The CRC covers bytes 12 to 28: the four type bytes and the 13 data bytes, 17 in all.
  put(29, crc32Of(png.mid(12, 17)));  // over the type and the 13 data bytes
  return png;
}

}  // namespace

class LogoCacheTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TestServer> server;
  std::unique_ptr<QTemporaryDir> folder;
  // Guards requests and conditions, which server threads write and the test thread reads.
  std::mutex mutex;
  std::map<std::string, int> requests;            // by path
  std::map<std::string, std::string> conditions;  // last If-None-Match / If-Modified-Since, by path
  std::atomic<int> active{0};
  // The highest value active reached, which measures how many handlers ran at the same time.
  std::atomic<int> mostActive{0};

  QString at(const std::string& path) const { return server->address() + QString::fromStdString(path); }
  // operator[] inserts 0 for a path that was never asked for, so an unrequested path reads as 0.
  int requestsOf(const std::string& path) {
    std::lock_guard lock(mutex);
    return requests[path];
  }
  LogoCacheOptions options() const {
    LogoCacheOptions o;
    o.folder = folder->path() + QStringLiteral("/logos");
    return o;
  }
  void serve(const std::string& path, std::string body, std::string type, httplib::Headers headers = {},
             std::chrono::milliseconds pause = 0ms) {
    // The lambda copies body, type, headers and pause, so each route keeps its own. It captures
    // this for the shared counters.
    server->http().Get(path, [=, this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex);
        ++requests[req.path];
        // Stored as "ETag|date"; an absent header adds an empty part, so a plain request is
        // recorded as "|".
        conditions[req.path] = req.get_header_value("If-None-Match") + "|" + req.get_header_value("If-Modified-Since");
      }
      const int now = ++active;
      // compare_exchange_weak reloads seen when it fails. The loop ends once now is not above seen
      // or the swap succeeds, so mostActive only ever rises.
      for (int seen = mostActive; now > seen && !mostActive.compare_exchange_weak(seen, now);) {
      }
      std::this_thread::sleep_for(pause);
      --active;
      // The headers are set before the 304 check, so a 304 also carries the ETag and freshness
      // headers.
      for (const auto& [name, value] : headers) res.set_header(name, value);
      // Any request carrying the ETag "v1" gets a 304 with no body.
      if (req.get_header_value("If-None-Match") == "\"v1\"") {
        res.status = 304;
        return;
      }
      res.set_content(body, type);
    });
  }

 private slots:
  void init() {
    server = std::make_unique<TestServer>();
    folder = std::make_unique<QTemporaryDir>();
    requests.clear();
    conditions.clear();
    active = 0;
    mostActive = 0;
    const QByteArray logo = picture(300, 150);
    // /logo.png has only an ETag, so the cache's default freshness applies. /short.png adds
    // Last-Modified and max-age=0, so it is stale as soon as it is stored.
    serve("/logo.png", logo.toStdString(), "image/png", {{"ETag", "\"v1\""}});
    serve("/short.png", logo.toStdString(), "image/png",
          {{"ETag", "\"v1\""}, {"Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT"}, {"Cache-Control", "max-age=0"}});
    // Each numbered path takes 150 ms, long enough for concurrent requests to overlap.
    server->http().Get(R"(/slow/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex);
        ++requests[req.path];
      }
      const int now = ++active;
      for (int seen = mostActive; now > seen && !mostActive.compare_exchange_weak(seen, now);) {
      }
      std::this_thread::sleep_for(150ms);
      --active;
      res.set_content(picture(20, 20).toStdString(), "image/png");
    });
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    serve("/logo.svg", svg, "image/svg+xml");
    serve("/disguised.png", svg, "image/png");
    serve("/page.png", "<html><body>not found</body></html>", "text/html");
    // A valid PNG whose header declares 20000x20000 pixels.
    serve("/bomb.png", claimedSize(20000, 20000).toStdString(), "image/png");
    // 3 MiB sent with a Content-Length, above the 1048576-byte limit that the refusal message
    // names.
    serve("/large.png", std::string(size_t{3} << 20, 'x'), "image/png");
    server->http().Get("/endless.png", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(mutex);
        ++requests[req.path];
      }
      // No length announced: only the bytes that arrive tell.
      res.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
        const std::string block(65536, 'x');
        for (int i = 0; i < 64; ++i)
          if (!sink.write(block.data(), block.size())) return false;
        sink.done();
        return true;
      });
    });
    server->start();
  }

  void cleanup() { server.reset(); }

  // Fetched once, scaled and stored; a new cache (a restart) takes it from the disk without a
  // request while it is fresh; past its freshness a conditional request's 304 keeps it.
  void fetchedOnceThenFromDiskThenRevalidated() {
    {
      LogoCache cache(options());
      QSignalSpy arrived(&cache, &LogoCache::logoArrived);
      // The first call returns a null pixmap and starts the fetch; logoArrived reports each logo
      // when it is ready.
      QVERIFY(cache.logo(at("/logo.png")).isNull());
      QVERIFY(cache.logo(at("/short.png")).isNull());
      QTRY_COMPARE(arrived.count(), 2);
      const QPixmap logo = cache.logo(at("/logo.png"));
      // The scale factor is 128 / 300, which turns 300 x 150 into 128 x 64.
      QCOMPARE(logo.size(), QSize(128, 64));  // 300 x 150 fitted into 128 pixels
      QCOMPARE(cache.logo(at("/short.png")).size(), QSize(128, 64));
    }
    QCOMPARE(requestsOf("/logo.png"), 1);
    QCOMPARE(requestsOf("/short.png"), 1);
    // What is stored is the small picture, not the original.
    const QStringList stored = QDir(options().folder).entryList({QStringLiteral("*.png")});
    QCOMPARE(stored.size(), 2);
    QImage kept(options().folder + QLatin1Char('/') + stored.first());
    QCOMPARE(kept.size(), QSize(128, 64));

    // The first cache was destroyed at the end of its block, so only the files on disk can supply
    // these logos.
    LogoCache restarted(options());
    QSignalSpy arrived(&restarted, &LogoCache::logoArrived);
    restarted.logo(at("/logo.png"));
    restarted.logo(at("/short.png"));
    QTRY_COMPARE(arrived.count(), 2);
    QCOMPARE(requestsOf("/logo.png"), 1);   // fresh for the default week
    QCOMPARE(requestsOf("/short.png"), 2);  // max-age=0: asked again, conditionally
    {
      std::lock_guard lock(mutex);
      // The stored ETag and Last-Modified are sent back as If-None-Match and If-Modified-Since.
      QCOMPARE(conditions["/short.png"], std::string("\"v1\"|Mon, 01 Jan 2024 00:00:00 GMT"));
    }
    QCOMPARE(restarted.logo(at("/short.png")).size(), QSize(128, 64));  // the 304 kept the picture
  }

  // Each refused logo fails once, without a crash, and is not asked for again on every repaint.
  void refusedLogosAreRememberedNotRefetched_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("svg") << "/logo.svg"
                         << "SVG is not shown";
    QTest::newRow("svg named png") << "/disguised.png"
                                   << "not a raster picture \\(svg\\)";
    QTest::newRow("not a picture") << "/page.png"
                                   << "not a raster picture";
    QTest::newRow("20000x20000 header") << "/bomb.png"
                                        << "picture of 20000x20000 refused";
    QTest::newRow("3 MiB with length") << "/large.png"
                                       << "larger than 1048576 bytes";
    QTest::newRow("4 MiB chunked") << "/endless.png"
                                   << "larger than 1048576 bytes";
  }
  void refusedLogosAreRememberedNotRefetched() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The cache logs each refusal at info level. The regex must match the reason, so the
    // parentheses in the svg row are escaped.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("refused: ") + reason));
    LogoCache cache(options());
    QSignalSpy failed(&cache, &LogoCache::logoFailed);
    QSignalSpy arrived(&cache, &LogoCache::logoArrived);
    QVERIFY(cache.logo(at(path.toStdString())).isNull());
    QTRY_COMPARE(failed.count(), 1);
    // Repeated asks for a refused address return null from memory. They do not start a new fetch
    // or send another failure signal.
    for (int repaint = 0; repaint < 5; ++repaint) QVERIFY(cache.logo(at(path.toStdString())).isNull());
    QTest::qWait(50);
    QCOMPARE(requestsOf(path.toStdString()), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(arrived.count(), 0);
    QCOMPARE(cache.runningCount() + cache.pendingCount(), 0);
    // A refused logo leaves no file behind.
    QVERIFY(QDir(options().folder).entryList({QStringLiteral("*.png")}).isEmpty());
  }

  // Addresses other than http(s) are never fetched; a small data: address is decoded in memory.
  void onlyHttpAndSmallDataAddresses() {
    LogoCache cache(options());
    QSignalSpy arrived(&cache, &LogoCache::logoArrived);
    const QString file = folder->filePath(QStringLiteral("local.png"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(picture(8, 8));
    out.close();
    // A file URL, a bare path and an ftp address all return null, and none of them ever arrives;
    // the single arrival below comes from the data address.
    for (const QString& address : {QUrl::fromLocalFile(file).toString(), file, QStringLiteral("ftp://127.0.0.1/a.png")})
      QVERIFY(cache.logo(address).isNull());
    const QString data = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(picture(8, 4).toBase64());
    cache.logo(data);
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().first().toString(), data);
    // The 8x4 picture is below the 128-pixel bound and keeps its size.
    QCOMPARE(cache.logo(data).size(), QSize(8, 4));
    QCOMPARE(cache.runningCount() + cache.pendingCount(), 0);
  }

  // A few requests at once; of many asks, the newest go first and the oldest are dropped.
  void fewAtOnceNewestFirstOldestDropped() {
    {
      LogoCacheOptions o = options();
      // Nine 150 ms fetches with three allowed at once, so at most three server handlers ever
      // overlap.
      o.parallel = 3;
      LogoCache cache(o);
      QSignalSpy arrived(&cache, &LogoCache::logoArrived);
      for (int i = 0; i < 9; ++i) cache.logo(at("/slow/" + std::to_string(i)));
      QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 9, 10000);
      QCOMPARE(mostActive.load(), 3);
    }
    requests.clear();
    LogoCacheOptions o = options();
    // A separate folder stops logos stored by the first cache from answering these asks without a
    // request.
    o.folder = folder->filePath(QStringLiteral("second"));
    o.parallel = 1;
    o.pendingLimit = 4;
    LogoCache cache(o);
    QSignalSpy arrived(&cache, &LogoCache::logoArrived);
    for (int i = 0; i < 10; ++i) cache.logo(at("/slow/" + std::to_string(i)));
    // Checked straight after the asks, before any has started, since /slow/0 is never requested.
    // Ten asks against a limit of 4 keep only the newest four, 6 to 9.
    QCOMPARE(cache.pendingCount(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 4, 10000);
    QStringList order;
    for (const QList<QVariant>& signal : arrived) order << signal.first().toString().section(QLatin1Char('/'), -1);
    // The queue runs newest first, so the one-at-a-time fetches finish in the order 9, 8, 7, 6.
    QCOMPARE(order, QStringList({"9", "8", "7", "6"}));
    // 200 ms is longer than one 150 ms fetch, so a dropped address that had been started would
    // have arrived by now.
    QTest::qWait(200);
    QCOMPARE(arrived.count(), 4);
    QCOMPARE(requestsOf("/slow/0"), 0);  // dropped, never requested
    // Asked again (scrolled back into view), it is queued again.
    cache.logo(at("/slow/0"));
    QTRY_COMPARE(arrived.count(), 5);
    QCOMPARE(requestsOf("/slow/0"), 1);
  }

  // The list: a row whose channel has a logo shows it beside its state image once it arrived;
  // a row without one keeps its plain state image.
  void listRowShowsLogoAfterItArrives() {
    CatalogueModel catalogue;
    for (int32_t id : {11, 12}) {
      Channel c;
      c.id = id;
      c.name = QByteArray("channel ") + QByteArray::number(id);
      catalogue.catalogue.channels.push_back(c);
    }
    // Only channel 11 gets a tvgLogo; channel 12 has no logo to ask for.
    catalogue.visibleIndex = {0, 1};
    ChannelAttributes attributes;
    attributes.tvgLogo = at("/logo.png");
    catalogue.attributes[11] = attributes;

    LogoCache cache(options());
    ChannelTableModel model(catalogue);
    QImage state(16, 16, QImage::Format_ARGB32);
    state.fill(Qt::red);
    // Every state image is the same red 16x16 icon, so any red pixel in a row comes from the state
    // image.
    model.setStateImages(QList<QIcon>(ChannelTableModel::kStateImageCount, QIcon(QPixmap::fromImage(state))));
    model.setLogoProvider([&cache](const QString& address) { return cache.logo(address); });
    connect(&cache, &LogoCache::logoArrived, &model, &ChannelTableModel::logoArrived);
    model.setRowCount(2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex withLogo = model.index(0, ChannelTableModel::kChannel);
    const QModelIndex without = model.index(1, ChannelTableModel::kChannel);
    // Before the logo arrives, both rows show only their state icon.
    QCOMPARE(model.data(withLogo, Qt::DecorationRole).userType(), QMetaType::QIcon);  // not here yet
    QCOMPARE(model.data(without, Qt::DecorationRole).userType(), QMetaType::QIcon);
    // The arrival makes exactly one dataChanged, covering just the channel cell of row 0.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), withLogo);
    QCOMPARE(changed.first().at(1).toModelIndex(), withLogo);

    const QVariant shown = model.data(withLogo, Qt::DecorationRole);
    QCOMPARE(shown.userType(), QMetaType::QPixmap);
    const QImage row = shown.value<QPixmap>().toImage();
    const int side = ChannelTableModel::kStateImageSide;
    // Divided by the device pixel ratio, so the logical size is checked whatever the screen
    // scaling.
    QCOMPARE(row.size() / row.devicePixelRatio(),
             QSize(side + ChannelTableModel::kLogoGap + ChannelTableModel::kLogoSlotWidth, side));
    QCOMPARE(QColor(row.pixel(2, 8)), QColor(Qt::red));  // the state image first
    // The 2:1 logo fills the 32 x 16 slot.
    QCOMPARE(QColor(row.pixel(side + ChannelTableModel::kLogoGap + 16, 8)), QColor(Qt::darkCyan));
    QCOMPARE(model.data(without, Qt::DecorationRole).userType(), QMetaType::QIcon);
  }
};

QTEST_MAIN(LogoCacheTest)
#include "logo_cache_test.moc"
