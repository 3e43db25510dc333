// Where the guide comes from, against a loopback HTTP server: a user's XMLTV source and a
// playlist source's x-tvg-url (two addresses) are imported together; a repeat refresh
// revalidates each copy (304) and keeps the guide; a failing source keeps its last copy and
// says why; the service's guide missing (404) is no message, the service failing is one only
// when the user asked for the refresh.

#include "browse/app_state.h"
#include "guide/programme_guide.h"
#include "settings/settings_store.h"
#include "shell/guide_source_commands.h"
#include "support/recording_prompts.h"
#include "test_server.h"
#include "ui/background_work.h"

#include <zlib.h>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <map>
#include <mutex>

namespace {

QByteArray gzipped(const QByteArray& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

// One channel with one programme from 10:00 to 11:00 UTC on 1 May 2026.
QByteArray guideOf(const QByteArray& channel, const QByteArray& title) {
  return "<?xml version=\"1.0\"?>\n<tv><channel id=\"" + channel + "\"><display-name>" + channel +
         "</display-name></channel><programme start=\"20260501100000 +0000\" stop=\"20260501110000 +0000\" "
         "channel=\"" +
         channel + "\"><title>" + title + "</title></programme></tv>\n";
}

constexpr qint64 kAtTen = 1777629600 + 60;  // 2026-05-01 10:01 UTC

// The files the server hands out: body, status and version (the ETag) per path; counts 304s.
struct Upstream {
  struct File {
    std::string body;
    int status = 200;
    int version = 1;
  };
  std::mutex mutex;
  std::map<std::string, File> files;
  int notModified = 0;

  void serve(TestServer& server, const std::string& path) {
    server.http().Get(path, [this, path](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      const File& file = files[path];
      const std::string etag = "\"v" + std::to_string(file.version) + "\"";
      response.status = file.status;
      if (file.status != 200) return response.set_content("failed", "text/plain");
      response.set_header("ETag", etag);
      if (request.get_header_value("If-None-Match") == etag) {
        response.status = 304;
        ++notModified;
        return;
      }
      response.set_content(file.body, "application/octet-stream");
    });
  }
  void set(const std::string& path, const QByteArray& body, int status = 200) {
    std::lock_guard lock(mutex);
    File& file = files[path];
    file.body = body.toStdString();
    file.status = status;
    ++file.version;
  }
};

// The commands over a loopback server, a temporary data folder and guide folder.
struct Setup {
  QTemporaryDir dir;
  Upstream upstream;
  TestServer server;
  AppState state;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<ProgrammeGuide> guide;
  QWidget window;
  std::unique_ptr<GuideSourceCommands> commands;

  Setup() {
    for (const char* path : {"/user.xml.gz", "/a.xml", "/b.xml.gz", "/service/guide.xml.gz"})
      upstream.serve(server, path);
    upstream.set("/user.xml.gz", gzipped(guideOf("user.one", "User Show")));
    upstream.set("/a.xml", guideOf("playlist.a", "Playlist A"));
    upstream.set("/b.xml.gz", gzipped(guideOf("playlist.b", "Playlist B")));
    upstream.set("/service/guide.xml.gz", {}, 404);
    server.start();
    QFile ini(dir.path() + QStringLiteral("/settings.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Service]\naddress=" + server.address().toUtf8() + "\n");
    ini.close();
    settings = std::make_unique<SettingsStore>(ini.fileName());
    state.dataHome = dir.path() + QStringLiteral("/data");
    PlaylistSource playlist;
    playlist.id = 1;
    playlist.name = QStringLiteral("IPTV");
    playlist.location = server.address() + QStringLiteral("/list.m3u");
    playlist.guideUrl = server.address() + QStringLiteral("/a.xml, ") + server.address() + QStringLiteral("/b.xml.gz");
    state.playlistSources.list.push_back(playlist);
    guide = std::make_unique<ProgrammeGuide>(guideFolder(), dir.path() + QStringLiteral("/choices.dat"));
    commands = std::make_unique<GuideSourceCommands>(window, state, *settings, *guide);
  }
  QString guideFolder() const { return dir.path() + QStringLiteral("/cache/guide"); }

  // The title running at ten on a guide channel; "" when none.
  QString nowOn(const char* channel) const {
    if (!guide->store()) return {};
    const std::vector<NowAndNext> found = guide->store()->nowAndNext({QString::fromLatin1(channel)}, kAtTen);
    return found.empty() || !found[0].now ? QString() : found[0].now->title;
  }
};

}  // namespace

class GuideSourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { setWorkProgressDelayMs(0); }

  void userAndPlaylistGuidesAreImportedTogetherAndRevalidated() {
    RecordingPrompts prompts;
    Setup s;
    QSignalSpy changed(s.guide.get(), &ProgrammeGuide::guideChanged);
    QVERIFY(s.commands->addSource(QStringLiteral("My guide"), s.server.address() + QStringLiteral("/user.xml.gz")));
    QCOMPARE(prompts.texts, QStringList());  // the service's 404 is no message
    QCOMPARE(changed.count(), 1);
    QCOMPARE(s.nowOn("user.one"), QStringLiteral("User Show"));
    QCOMPARE(s.nowOn("playlist.a"), QStringLiteral("Playlist A"));
    QCOMPARE(s.nowOn("playlist.b"), QStringLiteral("Playlist B"));
    QVERIFY(QFileInfo::exists(s.state.dataHome + QStringLiteral("/Tellvane/guidesources.json")));

    // Nothing changed upstream: three 304s, no import, the same guide file.
    const QString guideFile = s.guideFolder() + QStringLiteral("/guide.sqlite");
    const QDateTime written = QFileInfo(guideFile).lastModified();
    QVERIFY(!s.commands->refresh());
    QCOMPARE(s.upstream.notModified, 3);
    QCOMPARE(QFileInfo(guideFile).lastModified(), written);
    QCOMPARE(s.nowOn("playlist.b"), QStringLiteral("Playlist B"));

    // One guide changed: it alone is fetched whole, and the guide made anew.
    s.upstream.set("/a.xml", guideOf("playlist.a", "Playlist A2"));
    QVERIFY(s.commands->refresh());
    QCOMPARE(s.upstream.notModified, 5);
    QCOMPARE(s.nowOn("playlist.a"), QStringLiteral("Playlist A2"));
    QCOMPARE(s.nowOn("user.one"), QStringLiteral("User Show"));
    QCOMPARE(prompts.texts, QStringList());

    // The source read back as the commands saved it; a restart's stale check finds it fresh.
    GuideSourceCommands again(s.window, s.state, *s.settings, *s.guide);
    QCOMPARE(again.sources().list.size(), size_t{1});
    QCOMPARE(again.sources().list[0].name, QStringLiteral("My guide"));
    again.refreshStale();
    QCOMPARE(s.upstream.notModified, 5);
  }

  void aFailingSourceKeepsItsLastCopyAndSaysWhy_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told");
    const QByteArray broken = gzipped(guideOf("user.one", "Never")).left(40);
    QTest::newRow("server error") << "/user.xml.gz" << QByteArray() << 500
                                  << "Could not fetch the guide \"My guide\": ";
    QTest::newRow("broken gzip") << "/user.xml.gz" << broken << 200 << "The guide \"My guide\" could not be read: ";
    QTest::newRow("service error") << "/service/guide.xml.gz" << QByteArray() << 500
                                   << "Could not fetch the guide \"Tellvane service\": ";
  }

  void aFailingSourceKeepsItsLastCopyAndSaysWhy() {
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, told);
    RecordingPrompts prompts;
    Setup s;
    QVERIFY(s.commands->addSource(QStringLiteral("My guide"), s.server.address() + QStringLiteral("/user.xml.gz")));
    QCOMPARE(prompts.texts, QStringList());
    s.upstream.set(path.toStdString(), body, status);
    // Another guide changed as well, so the import runs with the failing one's last copy.
    s.upstream.set("/a.xml", guideOf("playlist.a", "Playlist A2"));
    s.commands->refresh();
    QCOMPARE(prompts.texts.size(), 1);
    QVERIFY2(prompts.texts[0].startsWith(told), qPrintable(prompts.texts[0]));
    if (path != QStringLiteral("/service/guide.xml.gz")) {
      QVERIFY2(prompts.texts[0].endsWith(QStringLiteral("Its last copy is used.")), qPrintable(prompts.texts[0]));
      QCOMPARE(s.nowOn("user.one"), QStringLiteral("User Show"));
    }
    QCOMPARE(s.nowOn("playlist.a"), QStringLiteral("Playlist A2"));
    // At start the service's failure is only logged; a user source's is told all the same.
    prompts.texts.clear();
    s.commands->refresh(true);
    QCOMPARE(prompts.texts.size(), path == QStringLiteral("/service/guide.xml.gz") ? 0 : 1);
  }

  void aFailedRefreshWithoutAnyCopyKeepsTheGuideInPlace() {
    RecordingPrompts prompts;
    Setup s;
    s.state.playlistSources.list.clear();
    QVERIFY(s.commands->addSource(QStringLiteral("My guide"), s.server.address() + QStringLiteral("/user.xml.gz")));
    QCOMPARE(s.nowOn("user.one"), QStringLiteral("User Show"));
    // The copy lost (a cleaned cache) and the server failing: the guide in place stays.
    QFile::remove(s.guideFolder() + QStringLiteral("/sources/fetched.json"));
    s.upstream.set("/user.xml.gz", {}, 500);
    QVERIFY(!s.commands->refresh());
    QCOMPARE(prompts.texts.size(), 1);
    QCOMPARE(s.nowOn("user.one"), QStringLiteral("User Show"));
  }
};

QTEST_MAIN(GuideSourcesTest)
#include "guide_sources_test.moc"
