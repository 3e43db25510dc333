// Playlist sources in the real main window against a loopback HTTP server: a source added by
// address lists its channels under its own source; a refresh drops what went upstream, adds what
// came and keeps a kept channel's favourite; a failing server or a stream's own playlist keeps
// the last good list and says why; a restart brings the same channels and favourite back.

#include "main_window_fixture.h"
#include "shell/filter_bar.h"
#include "shell/playlist_source_commands.h"
#include "test_server.h"

#include <QComboBox>
#include <mutex>

namespace {

// The playlist the server hands out and how it answers.
struct Upstream {
  std::mutex mutex;
  std::string body;
  int status = 200;
};

const char kFirst[] =
    "#EXTM3U x-tvg-url=\"http://guide.example/epg.xml\"\n"
    "#EXTINF:-1,Alpha\nhttp://a.example/live\n"
    "#EXTINF:-1,Bravo\nhttp://b.example/live\n"
    "#EXTINF:-1,Charlie\nhttp://c.example/live\n";
const char kSecond[] =
    "#EXTM3U\n"
    "#EXTINF:-1,Alpha\nhttp://a.example/live\n"
    "#EXTINF:-1,Bravo\nhttp://b.example/live\n"
    "#EXTINF:-1,Delta\nhttp://d.example/live\n";

}  // namespace

class PlaylistSourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void aSourceIsAddedRefreshedAndKeptWhenItFails() {
    Upstream upstream;
    upstream.body = kFirst;
    TestServer server;
    server.http().Get("/list.m3u", [&](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(upstream.mutex);
      response.status = upstream.status;
      response.set_content(upstream.body, "audio/x-mpegurl");
    });
    // One stream's own list, for the offer to add it as one channel.
    server.http().Get("/stream.m3u8", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000\nlow.m3u8\n", "application/vnd.apple.mpegurl");
    });
    server.start();
    auto serve = [&](const char* body, int status) {
      std::lock_guard lock(upstream.mutex);
      upstream.body = body;
      upstream.status = status;
    };

    MainWindowFixture f;
    f.start();
    auto* choice = f.control<QComboBox>("SourcesComboBox");
    QCOMPARE(choice->accessibleName(), QStringLiteral("Source"));
    // At the default size the drop-downs fit beside each other, whole, inside the list's column.
    auto* countries = f.control<QComboBox>("CountriesAdvComboBox");
    for (QComboBox* combo : {countries, choice}) {
      QVERIFY(combo->isVisible());
      QVERIFY2(combo->width() >= combo->minimumSizeHint().width(), combo->objectName().toLatin1());
      QVERIFY(combo->parentWidget()->rect().contains(combo->geometry()));
    }
    QVERIFY(countries->geometry().right() < choice->geometry().left());
    QVERIFY(choice->geometry().right() <= f.list()->geometry().right());

    auto* sources = f.part<PlaylistSourceCommands>();
    QVERIFY(sources->addSource(QStringLiteral("News"), server.address() + QStringLiteral("/list.m3u"), kGroupTv));
    QVERIFY2(f.prompts.texts.isEmpty(), qPrintable(f.prompts.texts.join('\n')));
    QCOMPARE(choice->count(), 4);
    QCOMPARE(choice->itemText(3), QStringLiteral("News"));
    QCOMPARE(f.rows(), 8);  // the five catalogue channels and the source's three

    auto choose = [&](int index) {
      choice->setCurrentIndex(index);
      emit choice->activated(index);
    };
    choose(3);
    QCOMPARE(f.names(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    choose(1);
    QCOMPARE(f.rows(), 5);
    choose(3);
    f.commands()->setFavoriteAt(f.rowOf(QStringLiteral("Bravo")), true);
    const int32_t bravo = f.model()->channel(f.rowOf(QStringLiteral("Bravo")))->id;
    const int32_t charlie = f.model()->channel(f.rowOf(QStringLiteral("Charlie")))->id;
    f.commands()->setFavoriteAt(f.rowOf(QStringLiteral("Charlie")), true);
    QCOMPARE(f.state().playlistSources.list.at(0).guideUrl, QStringLiteral("http://guide.example/epg.xml"));

    // Upstream changes: Charlie goes (its favourite with it), Delta comes, Bravo keeps its mark.
    serve(kSecond, 200);
    QCOMPARE(sources->refresh(), 1);
    QVERIFY2(f.prompts.texts.isEmpty(), qPrintable(f.prompts.texts.join('\n')));
    QCOMPARE(f.names(), (QStringList{"Alpha", "Bravo", "Delta"}));
    QCOMPARE(f.model()->channel(f.rowOf(QStringLiteral("Bravo")))->id, bravo);
    QCOMPARE(f.model()->channel(f.rowOf(QStringLiteral("Bravo")))->favorited, uint8_t{1});
    const QByteArray favourites = f.data.readFile(QString::fromLatin1(kFavoritesFileName));
    QVERIFY(favourites.contains(QByteArray::number(bravo)));
    QVERIFY(!favourites.contains(QByteArray::number(charlie)));

    // Failures keep the last good list and say why.
    const struct {
      const char* body;
      int status;
      const char* reason;
    } failures[] = {{"oops", 500, "Internal Server Error"},
                    {"#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nhttp://cdn.example/1.ts\n", 200, "HLS media playlist"},
                    {"<html>Moved</html>", 200, "no channels"}};
    for (const auto& failure : failures) {
      f.prompts.texts.clear();
      serve(failure.body, failure.status);
      QCOMPARE(sources->refresh(), 0);
      QCOMPARE(f.prompts.texts.size(), 1);
      const QString told = f.prompts.texts.last();
      QVERIFY2(told.startsWith(QStringLiteral("Could not refresh \"News\": ")) &&
                   told.endsWith(QStringLiteral(". Its last good list is kept.")) &&
                   told.contains(QLatin1String(failure.reason)),
               qPrintable(told));
      QCOMPARE(f.names(), (QStringList{"Alpha", "Bravo", "Delta"}));
      QVERIFY(!f.state().playlistSources.list.at(0).lastError.isEmpty());
    }

    // A new source whose address is one stream's own list is offered as one channel instead.
    f.prompts.texts.clear();
    f.prompts.answers = {true};
    const QString streamAddress = server.address() + QStringLiteral("/stream.m3u8");
    sources->addSource(QStringLiteral("One stream"), streamAddress, kGroupTv);
    QCOMPARE(f.prompts.texts.size(), 1);
    QVERIFY2(f.prompts.texts.last().startsWith(QStringLiteral("This is an HLS variant playlist")) &&
                 f.prompts.texts.last().endsWith(QStringLiteral("Add \"One stream\" as one channel instead?")),
             qPrintable(f.prompts.texts.last()));
    QCOMPARE(f.state().playlistSources.list.size(), size_t{1});
    const int sourceChoice = choice->currentIndex();
    choose(0);  // all sources: the new user channel is in the list
    const int oneStream = f.rowOf(QStringLiteral("One stream"));
    QVERIFY(oneStream >= 0);
    QCOMPARE(f.model()->channel(oneStream)->userDefined, uint8_t{kUserChannel});
    QVERIFY(f.data.readFile(QString::fromLatin1(kUserDefFileName)).contains(streamAddress.toUtf8()));
    f.list()->selectRow(oneStream);
    f.prompts.answers = {true};
    f.commands()->removeChannel();
    QCOMPARE(f.rowOf(QStringLiteral("One stream")), -1);
    choose(sourceChoice);

    // The user's file never gets a playlist channel; a restart brings the same list back,
    // without the network (the source is younger than a day).
    QVERIFY(f.form->sequences().saveUserFiles());
    QVERIFY(!f.data.readFile(QString::fromLatin1(kUserDefFileName)).contains("example"));
    server.stop();
    f.form.reset();
    f.prompts.texts.clear();
    f.start();
    QVERIFY2(f.prompts.texts.isEmpty(), qPrintable(f.prompts.texts.join('\n')));
    choice = f.control<QComboBox>("SourcesComboBox");
    sources = f.part<PlaylistSourceCommands>();
    choose(3);
    QCOMPARE(f.names(), (QStringList{"Alpha", "Bravo", "Delta"}));
    QCOMPARE(f.model()->channel(f.rowOf(QStringLiteral("Bravo")))->id, bravo);
    QCOMPARE(f.model()->channel(f.rowOf(QStringLiteral("Bravo")))->favorited, uint8_t{1});

    // Removing the source asks, then takes its channels and favourite.
    f.prompts.answers = {true};
    QVERIFY(sources->removeSource(f.state().playlistSources.list.at(0).id));
    QCOMPARE(choice->count(), 3);
    QCOMPARE(f.rows(), 5);
    QVERIFY(!f.data.readFile(QString::fromLatin1(kFavoritesFileName)).contains(QByteArray::number(bravo)));
  }
};

QTEST_MAIN(PlaylistSourcesTest)
#include "playlist_sources_test.moc"
