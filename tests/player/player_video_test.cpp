// The video surface over the real libmpv on a real X server (run under Xvfb with Mesa's
// software OpenGL): it is made only when a stream with video starts (an idle window and a
// radio stream load no OpenGL), frames reach it through either renderer, it follows its panel
// (given before the engine was made), and full screen keeps drawing and is left with Esc or a
// double-click.

#include "loopback_media.h"
#include "player/player.h"
#include "player/mpv_gl_canvas.h"
#include "player/mpv_player.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

constexpr int kWait = 10000;

// Mesa's software OpenGL (libLLVM, the swrast driver) is mapped into this process.
bool softwareOpenGLLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = maps.readAll();
  return text.contains("libLLVM") || text.contains("swrast_dri");
}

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

class PlayerVideoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void idleWindowAndRadioLoadNoVideoStack();
  void videoDrawsFollowsPanelAndTogglesFullScreen_data();
  void videoDrawsFollowsPanelAndTogglesFullScreen();
  void openGLOfXvfbIsFoundSoftware();
};

void PlayerVideoTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (run under xvfb-run)");
}

void PlayerVideoTest::idleWindowAndRadioLoadNoVideoStack() {
  // Runs first: nothing in this process has used OpenGL yet.
  QVERIFY(!softwareOpenGLLoaded());
  LoopbackMediaServer server;
  server.serve("/tone.wav", makeWav(30), "audio/wav");

  QMainWindow window;
  window.resize(640, 480);
  auto* panel = new QFrame(&window);
  panel->setGeometry(20, 20, 400, 300);
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.videoRenderer = VideoRenderer::OpenGL;  // the costly one is not loaded either
  std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options);
  QVERIFY(player);
  player->attachVideo(panel);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(200);
  QVERIFY(!player->videoWidget());
  QVERIFY(!window.findChild<QOpenGLWidget*>());
  QCOMPARE(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
  QVERIFY(!softwareOpenGLLoaded());

  player->setUrl(QString::fromStdString(server.url("/tone.wav")));
  player->play();
  QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player->state()), QStringLiteral("Playing"), kWait);
  QTest::qWait(300);
  QVERIFY(!player->videoWidget());
  QVERIFY(!window.findChild<QOpenGLWidget*>());
  QVERIFY(!softwareOpenGLLoaded());
}

void PlayerVideoTest::videoDrawsFollowsPanelAndTogglesFullScreen_data() {
  QTest::addColumn<VideoRenderer>("renderer");
  // Software first: it must not load OpenGL, which the OpenGL row then does.
  QTest::newRow("software") << VideoRenderer::Software;
  QTest::newRow("opengl") << VideoRenderer::OpenGL;
}

void PlayerVideoTest::videoDrawsFollowsPanelAndTogglesFullScreen() {
  QFETCH(VideoRenderer, renderer);
  LoopbackMediaServer server;
  // Solid red in Y'CbCr.
  server.serve("/red.y4m", makeY4m(60, 160, 120, 81, 90, 240), "video/x-yuv4mpegpipe");

  QMainWindow window;
  window.resize(640, 480);
  auto* panel = new QFrame(&window);
  panel->setGeometry(20, 20, 400, 300);

  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.videoRenderer = renderer;
  // As the program holds it: the panel is given before the engine exists.
  auto player = std::make_unique<Player>([&options]() -> std::unique_ptr<MediaPlayer> { return MpvPlayer::create(options); });
  player->attachVideo(panel);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(!player->videoWidget());

  player->load(QString::fromStdString(server.url("/red.y4m")));
  auto* engine = static_cast<MpvPlayer*>(player->engine());
  QVERIFY(engine);
  player->play();
  QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player->state()), QStringLiteral("Playing"), kWait);
  QWidget* video = player->videoWidget();
  QVERIFY(video);
  QCOMPARE(video->parentWidget(), panel);
  QCOMPARE(video->geometry(), panel->rect());
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);
  QCOMPARE(window.findChild<QOpenGLWidget*>() != nullptr, renderer == VideoRenderer::OpenGL);
  if (renderer == VideoRenderer::Software) QVERIFY(!softwareOpenGLLoaded());

  // The panel grows with the window: the video follows it.
  panel->resize(500, 350);
  QCOMPARE(video->geometry(), panel->rect());

  player->toggleFullScreen();
  QVERIFY(player->fullScreen());
  QCOMPARE(video->parentWidget(), &window);
  QCOMPARE(video->geometry(), window.rect());
  QVERIFY(window.windowState() & Qt::WindowFullScreen);
  // Still the same renderer: a lost GL context would leave the surface black.
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);

  QTest::keyClick(video, Qt::Key_Escape);
  QVERIFY(!player->fullScreen());
  QCOMPARE(video->parentWidget(), panel);
  QCOMPARE(video->geometry(), panel->rect());
  QVERIFY(!(window.windowState() & Qt::WindowFullScreen));

  player->toggleFullScreen();
  QVERIFY(player->fullScreen());
  QTest::mouseDClick(video, Qt::LeftButton);
  QVERIFY(!player->fullScreen());
  QCOMPARE(video->parentWidget(), panel);
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);
  QVERIFY(engine->engineProperty("vid") != QStringLiteral("no"));

  // A new address (a new selection) and a cleared one (a refresh) both clear the picture, so no
  // frame of the old channel stands under the new name; the next start shows pictures again.
  const QString again = QString::fromStdString(server.url("/red.y4m?again"));
  player->load(again);
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) < 0.01, 2000);
  player->play();
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) > 0.9, kWait);
  player->load(QString());
  QTRY_VERIFY_WITH_TIMEOUT(redShare(video) < 0.01, 2000);
  QCOMPARE(player->videoWidget(), video);  // made once, kept for the next stream
}

void PlayerVideoTest::openGLOfXvfbIsFoundSoftware() {
  // Xvfb has no GPU: its OpenGL is Mesa's, on the CPU, so automatic choice renders in software
  // also where a GPU render node exists but is not used.
  QVERIFY(MpvGlCanvas::openGLIsSoftware());
}

QTEST_MAIN(PlayerVideoTest)
#include "player_video_test.moc"
