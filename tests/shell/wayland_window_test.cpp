// The real window as a native Wayland client, under a headless weston the test starts itself:
// a video plays through mpv's software and OpenGL renderers and its frames reach the window,
// full screen is granted by the compositor and left again, the screen saver is held over D-Bus
// while the video plays, and a later start's request (with its activation token) brings the
// window back out of the background.

#include "app/program.h"
#include "desktop/single_instance.h"
#include "desktop/window_activation.h"
#include "player/loopback_media.h"
#include "player/player.h"
#include "shell/main_window.h"
#include "shell/window_start.h"
#include "support/headless_weston.h"
#include "support/private_session_bus.h"
#include "support/temp_data.h"

#include <QApplication>
#include <QDBusConnection>
#include <QJsonArray>
#include <QLabel>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

constexpr int kWait = 15000;

class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  QStringList calls;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
    return 4711;
  }
  void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// Share of pixels in the middle of the widget's picture that are clearly red.
double redShare(QWidget* video) {
  const QImage image = video->grab().toImage();
  if (image.isNull()) return 0;
  int red = 0, total = 0;
  for (int y = image.height() / 4; y < image.height() * 3 / 4; y += 4) {
    for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 4) {
      const QColor c = image.pixelColor(x, y);
      ++total;
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++red;
    }
  }
  return total ? double(red) / total : 0;
}

}  // namespace

class WaylandWindowTest : public QObject {
  Q_OBJECT

 public:
  explicit WaylandWindowTest(QString westonFailure) : westonFailure_(std::move(westonFailure)) {}

 private slots:
  void initTestCase() {
    if (!westonFailure_.isEmpty()) QSKIP(qPrintable(QStringLiteral("no Wayland compositor: ") + westonFailure_));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    if (PrivateSessionBus::daemonProgram().isEmpty()) QSKIP("dbus-daemon is not installed");
    busAddress_ = bus_.start();
    QVERIFY(!busAddress_.isEmpty());
    media_.serve("/red.y4m", makeY4m(60, 160, 120, 81, 90, 240), "video/x-yuv4mpegpipe");  // solid red
  }
  void cleanupTestCase() { bus_.stop(); }

  void videoPlaysFullScreenAndHoldsTheScreenSaver_data() {
    QTest::addColumn<VideoRenderer>("renderer");
    QTest::newRow("software") << VideoRenderer::Software;
    QTest::newRow("opengl") << VideoRenderer::OpenGL;
  }
  void videoPlaysFullScreenAndHoldsTheScreenSaver() {
    QFETCH(VideoRenderer, renderer);
    const QString connection = QStringLiteral("screensaver-%1").arg(int(renderer));
    QDBusConnection service = QDBusConnection::connectToBus(busAddress_, connection);
    FakeScreenSaver screenSaver;
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    auto unregister = qScopeGuard([&] {
      service.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
      QDBusConnection::disconnectFromBus(connection);
    });

    TempData data;
    clearProgramEndRequest();
    data.writeCatalogue(QJsonObject{
        {"version", versionStampDaysAgo(1)},
        {"tv", QJsonArray{channelJson(1, "Red Picture", 512, 1, 1, QString::fromStdString(media_.url("/red.y4m")))}}});
    ProgramOptions options;
    options.settingsPath = data.settingsPath();
    options.logoFolder = data.path(QStringLiteral("logos"));
    options.mpvOptions.audioOutput = QStringLiteral("null");
    options.mpvOptions.videoRenderer = renderer;
    options.bus = QDBusConnection::connectToBus(busAddress_, connection + QStringLiteral("-client"));
    Program program(std::move(options));
    MainWindow& form = program.window();
    QVERIFY(program.player());
    QVERIFY(startWindow(form));
    QVERIFY(form.windowHandle()->isExposed());

    auto* list = form.findChild<QTableView*>(QStringLiteral("MainAdvListView"));
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusHTMLabel"));
    QVERIFY(list && status);
    list->selectRow(0);
    form.playCurrent();
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Playing"), kWait);
    QWidget* video = program.player()->videoWidget();
    QVERIFY(video);
    QCOMPARE(form.findChild<QOpenGLWidget*>() != nullptr, renderer == VideoRenderer::OpenGL);
    QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.calls, QStringList{"Inhibit Tellvane: Playing a channel"}, kWait);

    // Full screen is the compositor's to grant: the window takes the output's size, the video
    // the window's, and the frames keep coming.
    const QSize normalSize = form.size();
    const QSize output = form.screen()->size();
    auto* fullScreen = form.findChild<QToolButton*>(QStringLiteral("FullscreenAdvGlowButton"));
    QVERIFY(fullScreen);
    fullScreen->click();
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), output, kWait);
    QVERIFY(form.windowState() & Qt::WindowFullScreen);
    // The OpenGL surface follows on the compositor's next configure; on a loaded machine later.
    QTRY_COMPARE_WITH_TIMEOUT(video->geometry(), form.rect(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);
    QTest::keyClick(video, Qt::Key_Escape);
    // Back in a window (weston may give it back a few pixels smaller: the frame Qt draws
    // around it is counted differently on the way back), the video in its panel.
    QTRY_VERIFY_WITH_TIMEOUT(form.width() < output.width() && form.height() < output.height(), kWait);
    QVERIFY(qAbs(form.width() - normalSize.width()) <= 40 && qAbs(form.height() - normalSize.height()) <= 40);
    QVERIFY(!(form.windowState() & Qt::WindowFullScreen));
    QCOMPARE(video->parentWidget(), form.findChild<QWidget*>(QStringLiteral("PlayerInsideAdvPanel")));
    QTRY_COMPARE_WITH_TIMEOUT(video->geometry(), video->parentWidget()->rect(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);

    // Stopped: the screen saver may run again.
    form.findChild<QToolButton*>(QStringLiteral("StartAdvGlowButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.calls, QStringList({"Inhibit Tellvane: Playing a channel", "UnInhibit 4711"}),
                              kWait);
  }

  // Weston has no xdg-activation, so the token can only be seen to arrive and be offered to Qt;
  // the window comes back from the background all the same.
  void laterStartBringsTheWindowBack() {
    TempData data;
    clearProgramEndRequest();
    data.writeCatalogue(
        QJsonObject{{"version", versionStampDaysAgo(1)}, {"tv", QJsonArray{channelJson(1, "Delta News")}}});
    Program program(ProgramOptions{.settingsPath = data.settingsPath(), .bus = std::nullopt});
    MainWindow& form = program.window();
    QVERIFY(startWindow(form));

    const QString runtime = data.path(QStringLiteral("runtime"));
    SingleInstance owner(data.tellvaneDir(), runtime);
    QCOMPARE(owner.claim(), SingleInstance::Claim::Owner);
    QStringList tokens;
    QObject::connect(&owner, &SingleInstance::raiseRequested, &form, [&](const QString& token) {
      tokens << token;
      raiseWithActivationToken(token, [&form] { form.bringBack(); });
    });

    form.sendToBackground();
    QTRY_VERIFY(!form.windowHandle()->isExposed());
    SingleInstance later(data.tellvaneDir(), runtime);
    QCOMPARE(later.claim(QStringLiteral("launcher-token")), SingleInstance::Claim::RaisedOther);
    QTRY_COMPARE_WITH_TIMEOUT(tokens, QStringList{"launcher-token"}, kWait);
    QVERIFY(!form.inBackground());
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
  }

 private:
  const QString westonFailure_;
  PrivateSessionBus bus_;
  QString busAddress_;
  LoopbackMediaServer media_;
};

int main(int argc, char** argv) {
  // Before the application object, which connects to the display it finds.
  HeadlessWeston weston;
  const QString failure = weston.start();
  if (!failure.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  WaylandWindowTest test(failure);
  return QTest::qExec(&test, argc, argv);
}

#include "wayland_window_test.moc"
