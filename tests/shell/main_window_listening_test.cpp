// The main window with its real player (libmpv, no audio or video output) on a loopback ICY
// stream: the now-playing title follows the stream's StreamTitle, is kept in the session's
// history and copied from the channel menu; the sleep timer stops the stream.

#include "player/player_controller.h"
#include "shell/main_window.h"
#include "shell/now_playing.h"
#include "shell/sleep_timer.h"
#include "support/live_stream_server.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QtTest>

class MainWindowListeningTest : public QObject {
  Q_OBJECT

 private slots:
  void nowPlayingFollowsTheStreamAndTheSleepTimerStopsIt() {
    const std::string tone = MakeMp3(30);
    if (tone.empty()) QSKIP("ffmpeg is needed to make the stream");
    LiveStreamServer::Options options;
    options.body = tone;
    options.bytesPerSecond = 8000;
    options.icyMetaInterval = 4000;
    LiveStreamServer server(options);
    server.setTitle("Artist - Song");

    TempData data;
    RecordingPrompts prompts;
    appState() = AppState{};
    ClearProgramEndRequest();
    data.writeCatalogue(QJsonObject{
        {"version", VersionStampDaysAgo(1)},
        {"tv", QJsonArray{ChannelJson(1, "Loopback Radio", 32, 1, 1, QString::fromStdString(server.url()))}}});
    MainWindow form(data.settingsPath());
    QVERIFY(form.playerController()->player() != nullptr);
    form.createDialogs();
    form.loadData();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("NowPlayingLabel"));
    QVERIFY(status && label);
    QCOMPARE(label->accessibleName(), QStringLiteral("Now playing"));
    QVERIFY(label->text().isEmpty());

    form.channelList().view->selectRow(0);
    form.playCurrent();
    QTRY_COMPARE_WITH_TIMEOUT(label->accessibleDescription(), QStringLiteral("Artist - Song"), 15000);
    QVERIFY(label->text().contains(QStringLiteral("Artist - Song")));
    QCOMPARE(form.playerController()->mediaTitle(), QStringLiteral("Artist - Song"));

    server.setTitle("Other Artist - Other Song");
    QTRY_COMPARE_WITH_TIMEOUT(label->accessibleDescription(), QStringLiteral("Other Artist - Other Song"), 15000);
    auto* nowPlaying = form.findChild<NowPlaying*>();
    QVERIFY(nowPlaying);
    QCOMPARE(nowPlaying->history().size(), 2);
    QCOMPARE(nowPlaying->history().first().title, QStringLiteral("Other Artist - Other Song"));  // newest first

    // Copied from the channel menu: the title now, and an earlier one from "Recent titles".
    auto* menu = form.findChild<QMenu*>(QStringLiteral("AdvPopupMenu"));
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(nowPlaying->copyAction()));
    QVERIFY(menu->actions().contains(nowPlaying->recentMenu()->menuAction()));
    nowPlaying->copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Other Artist - Other Song"));
    const QList<QAction*> recent = nowPlaying->recentMenu()->actions();
    QCOMPARE(recent.size(), 2);
    QVERIFY(recent.last()->text().endsWith(QStringLiteral("Artist - Song")));
    recent.last()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Artist - Song"));

    // The sleep timer, with minutes of 100 ms: shown while it runs, cancellable, and at its
    // end the stream stops and its title goes.
    auto* sleep = form.findChild<SleepTimer*>();
    QVERIFY(sleep);
    sleep->start(15);
    QCOMPARE(sleep->text(), QStringLiteral("Sleep 15 min"));
    QCOMPARE(sleep->accessibleDescription(), QStringLiteral("Playback stops in 15 minutes"));
    sleep->cancel();
    QVERIFY(!sleep->running());
    QCOMPARE(sleep->text(), QStringLiteral("Sleep"));
    sleep->setMinuteLength(100);
    sleep->start(3);
    QTRY_COMPARE_WITH_TIMEOUT(sleep->text(), QStringLiteral("Sleep 1 min"), 5000);
    QVERIFY(status->text().contains(QStringLiteral("Playing")));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Stopped")), 5000);
    QVERIFY(!sleep->running());
    QTRY_VERIFY_WITH_TIMEOUT(label->text().isEmpty(), 5000);
    QCOMPARE(nowPlaying->history().size(), 2);  // the history stays for the session
    QVERIFY(prompts.texts.isEmpty());
  }
};

QTEST_MAIN(MainWindowListeningTest)
#include "main_window_listening_test.moc"
