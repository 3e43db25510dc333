// The main window with its real player (libmpv, no audio or video output) on a loopback ICY
// stream: the now-playing title follows the stream's StreamTitle, is kept in the session's
// history and copied from the channel menu; the sleep timer stops the stream; a recording onto a
// disk that fills up stops with the message while the stream plays on.

#include "app/program.h"
#include "player/player.h"
#include "shell/main_window.h"
#include "shell/now_playing.h"
#include "shell/sleep_timer.h"
#include "shell/window_start.h"
#include "support/full_disk.h"
#include "support/live_stream_server.h"
#include "support/recording_prompts.h"
#include "support/temp_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

class MainWindowListeningTest : public QObject {
  Q_OBJECT

 private slots:
  void nowPlayingFollowsTheStreamAndTheSleepTimerStopsIt() {
    const std::string tone = makeMp3(30);
    if (tone.empty()) QSKIP("ffmpeg is needed to make the stream");
    LiveStreamServer::Options options;
    options.body = tone;
    options.bytesPerSecond = 8000;
    options.icyMetaInterval = 4000;
    LiveStreamServer server(options);
    server.setTitle("Artist - Song");

    TempData data;
    RecordingPrompts prompts;
    clearProgramEndRequest();
    data.writeCatalogue(QJsonObject{
        {"version", versionStampDaysAgo(1)},
        {"tv", QJsonArray{channelJson(1, "Loopback Radio", 32, 1, 1, QString::fromStdString(server.url()))}}});
    Program program(ProgramOptions{.settingsPath = data.settingsPath()});
    MainWindow& form = program.window();
    QVERIFY(program.player());
    QVERIFY(startWindow(form));

    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("NowPlayingLabel"));
    QVERIFY(status && label);
    QCOMPARE(label->accessibleName(), QStringLiteral("Now playing"));
    QVERIFY(label->text().isEmpty());

    form.channelList().view->selectRow(0);
    form.playCurrent();
    QTRY_COMPARE_WITH_TIMEOUT(label->accessibleDescription(), QStringLiteral("Artist - Song"), 15000);
    QVERIFY(label->text().contains(QStringLiteral("Artist - Song")));
    QCOMPARE(program.player()->mediaTitle(), QStringLiteral("Artist - Song"));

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

  void aFullDiskStopsTheRecording() {
    SmallTmpfs videos("64k");
    if (!videos.mounted()) QSKIP("skipped: no 64 KiB tmpfs could be mounted (needs root with mount rights)");
    const std::string tone = makeMp3(30);
    if (tone.empty()) QSKIP("ffmpeg is needed to make the stream");
    LiveStreamServer::Options options;
    options.body = tone;
    options.bytesPerSecond = 64000;  // the engine's first 256 KiB block within seconds
    LiveStreamServer server(options);

    TempData data;
    RecordingPrompts prompts;
    clearProgramEndRequest();
    // The user's videos folder, where TV channels are recorded, is the small disk.
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", oldConfigHome); });
    QDir().mkpath(data.path(QStringLiteral("config")));
    QFile userDirs(data.path(QStringLiteral("config/user-dirs.dirs")));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_VIDEOS_DIR=\"" + QFile::encodeName(videos.path()) + "\"\n");
    userDirs.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path(QStringLiteral("config"))));
    data.writeCatalogue(
        QJsonObject{{"version", versionStampDaysAgo(1)},
                    {"tv", QJsonArray{channelJson(1, "Loopback TV", 32, 1, 1, QString::fromStdString(server.url()))}}});

    Program program(ProgramOptions{.settingsPath = data.settingsPath()});
    MainWindow& form = program.window();
    QVERIFY(program.player());
    QVERIFY(startWindow(form));
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    auto* record = form.findChild<QToolButton*>(QStringLiteral("RecordButton"));
    QVERIFY(status && record);
    form.channelList().view->selectRow(0);
    form.playCurrent();
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Playing")), 15000);

    record->click();
    QVERIFY2(record->text().startsWith(QStringLiteral("Stop Recording (0:0")), qPrintable(record->text()));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.texts.isEmpty(), 40000);
    QCOMPARE(prompts.texts.size(), 1);
    const QString message = prompts.texts.first();
    QVERIFY2(message.startsWith(QStringLiteral("Recording stopped: %1/Loopback TV ").arg(videos.path())),
             qPrintable(message));
    QVERIFY2(message.endsWith(
                 QStringLiteral(".mkv could not be written (No space left on device). What was recorded is kept.")),
             qPrintable(message));
    QCOMPARE(record->text(), QStringLiteral("Record"));
    QVERIFY(status->text().contains(QStringLiteral("Playing")));     // listening goes on
    QCOMPARE(QDir(videos.path()).entryList(QDir::Files).size(), 1);  // the file is kept
  }
};

QTEST_MAIN(MainWindowListeningTest)
#include "main_window_listening_test.moc"
