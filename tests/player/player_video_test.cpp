// The video surface over the real libmpv on a real X server (run under Xvfb with Mesa's
// software OpenGL): frames reach the widget, it follows its panel, and full screen keeps
// drawing and is left with Esc or a double-click.

#include "player/mpv_player.h"
#include "loopback_media.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTest>
#include <memory>

namespace {

constexpr int kWait = 10000;

// Share of pixels in the middle of the widget's picture that are clearly red.
double RedShare(QWidget* video) {
  const QImage image = static_cast<QOpenGLWidget*>(video)->grabFramebuffer();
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
  void videoDrawsFollowsPanelAndTogglesFullScreen();
};

void PlayerVideoTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    QSKIP("needs an X server (run under xvfb-run)");
}

void PlayerVideoTest::videoDrawsFollowsPanelAndTogglesFullScreen() {
  LoopbackMediaServer server;
  // Solid red in Y'CbCr.
  server.serve("/red.y4m", MakeY4m(60, 160, 120, 81, 90, 240), "video/x-yuv4mpegpipe");

  QMainWindow window;
  window.resize(640, 480);
  auto* panel = new QFrame(&window);
  panel->setGeometry(20, 20, 400, 300);

  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options);
  QVERIFY(player);
  QWidget* video = player->videoWidget();
  QVERIFY(video);
  player->attachVideo(panel);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(video->parentWidget(), panel);
  QCOMPARE(video->geometry(), panel->rect());

  player->setURL(QString::fromStdString(server.url("/red.y4m")));
  player->play();
  QTRY_COMPARE_WITH_TIMEOUT(player->status(), QStringLiteral("Playing"), kWait);
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) > 0.9, kWait);

  // The panel grows with the window: the video follows it.
  panel->resize(500, 350);
  QCOMPARE(video->geometry(), panel->rect());

  player->setFullScreen(true);
  QVERIFY(player->fullScreen());
  QCOMPARE(video->parentWidget(), &window);
  QCOMPARE(video->geometry(), window.rect());
  QVERIFY(window.windowState() & Qt::WindowFullScreen);
  // Still the same renderer: a lost GL context would leave the surface black.
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) > 0.9, kWait);

  QTest::keyClick(video, Qt::Key_Escape);
  QVERIFY(!player->fullScreen());
  QCOMPARE(video->parentWidget(), panel);
  QCOMPARE(video->geometry(), panel->rect());
  QVERIFY(!(window.windowState() & Qt::WindowFullScreen));

  player->setFullScreen(true);
  QVERIFY(player->fullScreen());
  QTest::mouseDClick(video, Qt::LeftButton);
  QVERIFY(!player->fullScreen());
  QCOMPARE(video->parentWidget(), panel);
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) > 0.9, kWait);
  QVERIFY(player->engineProperty("vid") != QStringLiteral("no"));

  // A new address (a new selection) and a cleared one (a refresh) both clear the picture, so no
  // frame of the old channel stands under the new name; the next start shows pictures again.
  const QString again = QString::fromStdString(server.url("/red.y4m?again"));
  player->setURL(again);
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) < 0.01, 2000);
  player->play();
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) > 0.9, kWait);
  player->setURL(QString());
  QTRY_VERIFY_WITH_TIMEOUT(RedShare(video) < 0.01, 2000);
}

QTEST_MAIN(PlayerVideoTest)
#include "player_video_test.moc"
