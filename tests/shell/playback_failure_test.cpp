// The real window and player under a display, with real message boxes: after a radio, a user
// channel and a video (full screen and back) have played, each failing channel shows one error
// box, sends one bad-channel report once the box is closed, and gives the Start caption back.

#include "app/program.h"
#include "browse/app_state.h"
#include "catalogue/user_files.h"
#include "player/loopback_media.h"
#include "settings/service_settings.h"
#include "shell/category_bar.h"
#include "shell/main_window.h"
#include "shell/window_start.h"
#include "support/live_stream_server.h"
#include "support/temp_data.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Timeout in milliseconds for each QTRY wait, long enough for the local servers to answer and the
// player to start.
constexpr int kWait = 15000;

// Every message box the program shows, closed after a moment as a user would.
class BoxWatcher : public QObject {
 public:
  // Polls every 20 ms, and only while the event loop runs, which it does inside the QTRY waits and
  // qWait below.
  BoxWatcher() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::look);
    timer_.start();
  }
  // One box as first seen: its text and the bad-channel reports already received at that moment,
  // so the test can tell whether a report came before or after the box.
  struct Box {
    QString text;
    QStringList reportsWhenShown;
  };
  // In the order the boxes were first seen.
  QList<Box> boxes;
  // Returns the reports so far; when unset, each box records an empty list.
  std::function<QStringList()> reports;

 private:
  // Scans all top-level widgets and records each visible message box once, however many polls see
  // it.
  void look() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      if (!seen_.contains(box)) {
        seen_.append(box);
        boxes.append({box->text(), reports ? reports() : QStringList()});
        // Read by the user for a while, then closed.
        QTimer::singleShot(400, box, [box] { box->accept(); });
      }
    }
  }
  QTimer timer_;
  // QPointer entries turn null when their box is deleted, so a later box created at the same
  // address is not mistaken for one already seen.
  QList<QPointer<QMessageBox>> seen_;
};

}  // namespace

class PlaybackFailureTest : public QObject {
  Q_OBJECT

 private slots:
  // The three working channels play first so that the failures are checked after radio,
  // user-channel, video and full-screen playback have each run once in the same window.
  void eachFailureShowsOneBoxAndSendsOneReport() {
    LiveStreamServer::Options liveOptions;
    liveOptions.body = makeMp3(60);
    // An empty body means the stream could not be made, so the test is skipped rather than failed.
    if (liveOptions.body.empty()) QSKIP("ffmpeg is needed to make the radio stream");
    // At 8000 bytes a second with metadata every 4000 bytes, a title block goes out every half
    // second, carrying the title set below.
    liveOptions.bytesPerSecond = 8000;
    liveOptions.icyMetaInterval = 4000;
    LiveStreamServer live(liveOptions);
    live.setTitle("Artist - Song");
    LoopbackMediaServer media;
    media.serve("/tone.wav", makeWav(60), "audio/wav");
    media.serve("/red.y4m", makeY4m(30, 160, 120, 81, 90, 240), "video/x-yuv4mpegpipe");
    // Guards requests, which the server's handler threads fill while the test thread reads them.
    std::mutex mutex;
    QStringList requests;
    httplib::Server service;
    // Every request under /service/ is recorded with its full target, path and query, and answered
    // with a plain "ok".
    service.Get("/service/.*", [&](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      requests << QString::fromStdString(request.target);
      response.set_content("ok", "text/plain");
    });
    // Binding first gives the free port now; listening blocks, so it runs on its own thread.
    const int servicePort = service.bind_to_any_port("127.0.0.1");
    std::thread serviceThread([&] { service.listen_after_bind(); });
    // The bad-channel reports received so far, in arrival order, copied under the lock.
    auto reports = [&] {
      std::lock_guard lock(mutex);
      QStringList bad;
      for (const QString& r : requests)
        if (r.startsWith(QLatin1String("/service/bad.php"))) bad << r;
      return bad;
    };

    TempData data;
    clearProgramEndRequest();
    // Points the program's service address at the local server, so its reports arrive in requests.
    QVERIFY(SettingsStore(data.settingsPath())
                .writeString(kServiceGroup, kServiceAddressValue, QStringLiteral("http://127.0.0.1:%1").arg(servicePort))
                .ok());
    const QString tone = QString::fromStdString(media.url("/tone.wav"));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/gone.wav").arg(closedLoopbackPort());
    // Channels 1 and 2 are the failing ones; their ids are what the bad.php reports must carry at
    // the end.
    data.writeCatalogue(QJsonObject{
        {"version", versionStampDaysAgo(1)},
        {"tv", QJsonArray{channelJson(1, "A Fails Locally", 128, 1, 1, QStringLiteral("file:///etc/hostname")),
                          channelJson(2, "B Fails Closed", 128, 1, 1, closed)}},
        {"radio", QJsonArray{channelJson(3, "Radio Tone", 128, 1, 1, QString::fromStdString(live.url()))}},
        {"video", QJsonArray{channelJson(4, "Red Video", 128, 1, 1, QString::fromStdString(media.url("/red.y4m")))}}});
    {
      // Written to the user files before the program starts, so C Mine is loaded into the TV list;
      // the query suffix makes its address differ from the radio channel's.
      CatalogueModel user;
      resetModel(user);
      Channel mine;
      mine.id = 900001;
      mine.category = kGroupTv;
      mine.name = "C Mine";
      mine.url = QByteArray::fromStdString(live.url()) + "?mine";
      mine.playerType = kTypeMediaPlayer;
      mine.countryId = 1;
      mine.genreId = 1;
      mine.userDefined = 1;
      user.catalogue.channels = {mine};
      QString error;
      QVERIFY2(writeUserChannels(user, data.tellvaneDir(), &error), qPrintable(error));
    }

    // Made before the program so that any box shown while it starts is counted too; hooking
    // reports lets each box snapshot them.
    BoxWatcher watcher;
    watcher.reports = reports;
    Program program(ProgramOptions{.settingsPath = data.settingsPath()});
    MainWindow& form = program.window();
    QVERIFY(program.player());
    QVERIFY(startWindow(form));
    auto* list = form.findChild<QTableView*>(QStringLiteral("MainAdvListView"));
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    auto* start = form.findChild<QToolButton*>(QStringLiteral("StartAdvGlowButton"));
    auto* categories = form.findChild<CategoryBar*>();
    QVERIFY(list && status && start && categories);
    // Sets the index and emits activated as well, as a user's pick would.
    auto choose = [&](int index) {
      categories->setCurrentIndex(index);
      emit categories->activated(index);
    };
    // Selects the row whose first column matches the name exactly, then plays the current
    // selection.
    auto playRow = [&](const QString& name) {
      const auto found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
      QVERIFY2(!found.isEmpty(), qPrintable(name));
      list->selectRow(found.first().row());
      form.playCurrent();
    };

    choose(1);  // Radio
    playRow(QStringLiteral("Radio Tone"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Playing"), kWait);
    choose(0);  // TV, the user's channel among them
    playRow(QStringLiteral("C Mine"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Playing"), kWait);
    choose(2);  // Video
    playRow(QStringLiteral("Red Video"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Playing"), kWait);
    auto* fullScreen = form.findChild<QToolButton*>(QStringLiteral("FullscreenAdvGlowButton"));
    QVERIFY(fullScreen);
    // The button enters full screen; Escape, sent to the focused widget or to the form when
    // nothing has focus, must leave it.
    fullScreen->click();
    QTRY_VERIFY_WITH_TIMEOUT(form.windowState() & Qt::WindowFullScreen, kWait);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!(form.windowState() & Qt::WindowFullScreen), kWait);
    choose(0);  // back to TV, where the failing channels are
    // None of the working channels may have shown a box.
    QVERIFY(watcher.boxes.isEmpty());

    playRow(QStringLiteral("A Fails Locally"));
    // Waiting for the report also waits out the box, which the watcher closes after 400 ms; then
    // the Start button's caption must come back.
    QTRY_VERIFY_WITH_TIMEOUT(reports().size() >= 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QStringLiteral("START CHANNEL"), kWait);
    playRow(QStringLiteral("B Fails Closed"));
    QTRY_VERIFY_WITH_TIMEOUT(reports().size() >= 2, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QStringLiteral("START CHANNEL"), kWait);
    QTest::qWait(1500);  // a second box or report would show by now

    QCOMPARE(watcher.boxes.size(), 2);
    QVERIFY2(watcher.boxes[0].text.contains(QStringLiteral("file:///etc/hostname")), qPrintable(watcher.boxes[0].text));
    QVERIFY2(watcher.boxes[1].text.contains(closed), qPrintable(watcher.boxes[1].text));
    // Each report goes out after its box is closed.
    QCOMPARE(watcher.boxes[0].reportsWhenShown.size(), 0);
    // The second box saw only the first report, so the first report went out between the two boxes
    // and the second only after its own box.
    QCOMPARE(watcher.boxes[1].reportsWhenShown.size(), 1);
    // Exactly one report per failing channel, in order, naming its id.
    QCOMPARE(reports(), QStringList({QStringLiteral("/service/bad.php?channel_id=1"),
                                     QStringLiteral("/service/bad.php?channel_id=2")}));
    {
      std::lock_guard lock(mutex);
      QCOMPARE(requests.filter(QStringLiteral("/service/new2.php")).size(), 1);  // the user's channel, once
    }
    // Stopping ends listen_after_bind so the thread can be joined before the server goes out of
    // scope.
    service.stop();
    serviceThread.join();
  }
};

QTEST_MAIN(PlaybackFailureTest)
#include "playback_failure_test.moc"
