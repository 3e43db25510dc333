// Metafiles before libmpv, with the real libmpv (null outputs) and a loopback HTTP server:
// each shape served under the content types real servers use reaches Playing on a WAV from
// the same server; dead mirrors are passed over; a metafile whose entries all fail, and a web
// page, end in one error that says why.

#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Upper bound in milliseconds for each QTRY wait.
constexpr int kWait = 15000;

}  // namespace

class MetafilePlaybackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void metafilesPlay_data();
  void metafilesPlay();
  void failuresEndInOneError_data();
  void failuresEndInOneError();

 private:
  std::unique_ptr<Player> makePlayer();
  QString url(const std::string& path) const { return QString::fromStdString(server_.url(path)); }

  // Lives as long as the test object, so tone.wav, served once in initTestCase, answers every row;
  // a path served again replaces its earlier body.
  LoopbackMediaServer server_;
  // Reset in cleanup, so each row starts with a newly made engine.
  std::unique_ptr<Player> player_;
};

void MetafilePlaybackTest::initTestCase() { server_.serve("/tone.wav", makeWav(30), "audio/wav"); }

void MetafilePlaybackTest::cleanup() { player_.reset(); }

// Null audio output and no video, so no sound device or window is needed; the Player receives a
// factory and makes the MpvPlayer itself.
std::unique_ptr<Player> MetafilePlaybackTest::makePlayer() {
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.video = false;
  options.networkTimeoutSeconds = 5;
  options.reconnectDelaysMs = {};
  return std::make_unique<Player>([options] { return MpvPlayer::create(options); });
}

void MetafilePlaybackTest::metafilesPlay_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("body");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("title");

  const QString tone = url("/tone.wav");
  // Bound once and then closed, so connecting to this address fails.
  const QString dead = QStringLiteral("http://127.0.0.1:%1/gone.wav").arg(closedLoopbackPort());
  // Uppercase tags, a comment, an escaped ampersand in the title and a raw one in the query; the
  // rows expect the decoded title "Rock & Roll".
  const QString asx = QStringLiteral(
                          "<ASX Version=\"3.0\"><!-- mirrors --><Entry><Title>Rock &amp; Roll</Title>"
                          "<REF HREF=\"%1?a=1&b=2\"/></Entry></ASX>")
                          .arg(tone);
  QTest::newRow("asx as video/x-ms-asf") << "/a.asx" << asx << "video/x-ms-asf"
                                         << "Rock & Roll";
  QTest::newRow("wax as audio/x-ms-wax") << "/a.wax" << asx << "audio/x-ms-wax"
                                         << "Rock & Roll";
  // The same ASX body under an unrelated type must still play, so the body's shape decides, not
  // the content type.
  QTest::newRow("wvx as text/html") << "/a.wvx" << asx << "text/html"
                                    << "Rock & Roll";
  QTest::newRow("asx as application/octet-stream") << "/b.asx" << asx << "application/octet-stream"
                                                   << "Rock & Roll";
  // INI-style reference form with no title, hence the empty expected title.
  QTest::newRow("asf reference as video/x-ms-asf")
      << "/ref.asx" << QStringLiteral("[Reference]\r\nRef1=%1\r\n").arg(tone) << "video/x-ms-asf"
      << "";
  QTest::newRow("xspf as application/xspf+xml")
      << "/a.xspf"
      << QStringLiteral(
             "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList><track><title>Tone</title>"
             "<location>%1</location></track></trackList></playlist>")
             .arg(tone)
      << "application/xspf+xml"
      << "Tone";
  QTest::newRow("ram as audio/x-pn-realaudio")
      << "/a.ram" << QStringLiteral("# tone\n%1\n").arg(tone) << "audio/x-pn-realaudio"
      << "";
  // The first ref fails, so playing proves the second was tried; its entry title is expected.
  QTest::newRow("asx with a dead first ref as text/plain")
      << "/dead.asx"
      << QStringLiteral("<asx><entry><title>Second</title><ref href=\"%1\"/><ref href=\"%2\"/></entry></asx>")
             .arg(dead, tone)
      << "text/plain"
      << "Second";
  // "b.asx" resolves against /outer.asx to /b.asx, which metafilesPlay serves before every row.
  QTest::newRow("entryref to another asx, relative")
      << "/outer.asx" << QStringLiteral("<asx><entryref href=\"b.asx\"/></asx>") << "video/x-ms-asf"
      << "Rock & Roll";
}

void MetafilePlaybackTest::metafilesPlay() {
  QFETCH(QString, path);
  QFETCH(QString, body);
  QFETCH(QString, type);
  QFETCH(QString, title);
  // Served each row so that the entryref row finds its target.
  server_.serve("/b.asx",
                QStringLiteral("<asx><entry><title>Rock &amp; Roll</title><ref href=\"%1\"/></entry></asx>")
                    .arg(url("/tone.wav"))
                    .toStdString(),
                "application/octet-stream");
  server_.serve(path.toStdString(), body.toStdString(), type.toStdString());
  player_ = makePlayer();
  QSignalSpy states(player_.get(), &Player::stateChanged);
  player_->load(url(path.toStdString()));
  player_->play();
  // Waiting for either end state lets an error fail at the comparisons below, with its text,
  // instead of timing out.
  QTRY_VERIFY_WITH_TIMEOUT(
      player_->state().kind == PlayerState::Kind::Playing || player_->state().kind == PlayerState::Kind::Error, kWait);
  // Compared before the kind, so a failure prints the error text.
  QCOMPARE(player_->state().errorText, QString());
  QCOMPARE(player_->state().kind, PlayerState::Kind::Playing);
  QCOMPARE(player_->engine()->mediaTitle(), title);
  // No Error state may pass by, even briefly while a dead mirror is skipped.
  for (const QList<QVariant>& state : states)
    QVERIFY(state.at(0).value<PlayerState>().kind != PlayerState::Kind::Error);
}

void MetafilePlaybackTest::failuresEndInOneError_data() {
  QTest::addColumn<QString>("body");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("reason");
  // Rows append /1 and /2 to this base, so both refs point at the closed port.
  const QString dead = QStringLiteral("http://127.0.0.1:%1/gone").arg(closedLoopbackPort());
  QTest::newRow("every ref dead")
      << QStringLiteral("<asx><entry><ref href=\"%1/1\"/><ref href=\"%1/2\"/></entry></asx>").arg(dead)
      << "video/x-ms-asf"
      << "";
  QTest::newRow("web page") << "<!DOCTYPE html><html><body>Moved</body></html>"
                            << "text/html"
                            << "web page";
  QTest::newRow("text naming nothing") << "Service unavailable.\n"
                                       << "text/plain"
                                       << "no stream address";
}

void MetafilePlaybackTest::failuresEndInOneError() {
  QFETCH(QString, body);
  QFETCH(QString, type);
  QFETCH(QString, reason);
  server_.serve("/bad", body.toStdString(), type.toStdString());
  player_ = makePlayer();
  QSignalSpy states(player_.get(), &Player::stateChanged);
  const QString address = url("/bad");
  player_->load(address);
  player_->play();
  QTRY_COMPARE_WITH_TIMEOUT(player_->state().kind, PlayerState::Kind::Error, kWait);
  // Gives a late second error time to reach the spy before counting.
  QTest::qWait(1500);  // no second error follows
  int errors = 0;
  for (const QList<QVariant>& state : states)
    if (state.at(0).value<PlayerState>().kind == PlayerState::Kind::Error) ++errors;
  QCOMPARE(errors, 1);
  const QString text = player_->state().errorText;
  // The message prints the actual text when the check fails.
  QVERIFY2(text.contains(address), qPrintable(text));
  QVERIFY2(text.contains(reason), qPrintable(text));
}

// Generates main, which creates the application object and runs the slots in declaration order.
QTEST_MAIN(MetafilePlaybackTest)
#include "metafile_playback_test.moc"
