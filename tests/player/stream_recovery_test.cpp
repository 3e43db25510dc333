// Streams that misbehave, against real servers on loopback: a live stream that drops or stalls
// after it had played, playlists whose first mirrors are dead, HTTPS with a certificate the
// system does not trust, a server that never answers, and a finite file that simply ends.
// The player drives the real libmpv (vo=null, ao=null) with short network timeouts; the program's
// playback reports beside it show the error and send the bad-channel notice.

#include "browse/app_state.h"
#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player.h"
#include "settings/service_settings.h"
#include "shell/playback_reports.h"
#include "support/live_stream_server.h"
#include "support/recording_prompts.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Upper bound in ms for each QTRY wait. The macros return as soon as their condition holds, so a
// large value only costs time when a case fails. The give-up case waits four times this, 60000 ms,
// because several reconnect attempts and network timeouts lie between the drop and the error.
constexpr int kWait = 15000;  // ms; generous for loaded machines

// A socket that listens but never accepts: the kernel completes the connection, nobody answers.
class SilentListener {
 public:
  // Binds loopback with port zero, so the kernel picks a free port, which getsockname then reads
  // back. listen lets the kernel finish handshakes into a backlog of 8, and nothing ever calls
  // accept, so the player's request goes out and no reply ever comes.
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 8);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    // sin_port is in network byte order and must be converted before it is put into the URL.
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { ::close(fd_); }
  // The path is never read, because the request itself is never read.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/stream"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace

// Each private slot is one Qt Test case. init builds a fresh settings store, prompt recorder,
// notice server and one-channel model before every case, and cleanup tears them down, so no
// player, report or server state carries from one case to the next.
class StreamRecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void droppedLiveStreamReconnectsByItself();
  void lostLiveStreamGivesUpSayingWhy_data();
  void lostLiveStreamGivesUpSayingWhy();
  void stopDuringReconnectStaysStopped();
  void finiteFileEndsWithoutReconnecting();
  void playlistMirrorsAreTriedInOrder_data();
  void playlistMirrorsAreTriedInOrder();
  void certificatesAreChecked();
  void serverThatNeverAnswersTimesOut();
  void videoPresenceDecidesTheScreenSaverHold();

 private:
  void start(const std::string& url, MpvPlayerOptions options = fastOptions());
  // Null audio keeps the runs silent. A 2 s network timeout and three reconnect pauses of 150, 300
  // and 600 ms keep each failure path within seconds. The give-up case expects a message naming 3
  // attempts.
  static MpvPlayerOptions fastOptions() {
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.networkTimeoutSeconds = 2;
    options.reconnectDelaysMs = {150, 300, 600};
    return options;
  }
  // A 32 kbit/s radio stream, sent at twice its rate so the player starts quickly.
  LiveStreamServer::Options liveOptions() const {
    LiveStreamServer::Options options;
    options.body = mp3_;
    // 8000 bytes/s is 64 kbit/s, twice the 32 kbit/s rate of the tone, so the player's buffer
    // fills in about half the playing time.
    options.bytesPerSecond = 8000;
    return options;
  }
  PlayerState state() const { return player_->state(); }
  // Bad-channel notices the service received for the channel under test.
  int reported() { return int(notices_->requests("/service/bad.php?channel_id=1").size()); }
  // Looks through the whole recorded history, not the current state, so a Reconnecting that came
  // and went between two polls still counts.
  bool saw(PlayerState::Kind kind) const {
    return std::any_of(states_.begin(), states_.end(), [kind](const PlayerState& s) { return s.kind == kind; });
  }

  std::string mp3_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<RecordingPrompts> prompts_;
  CatalogueModel model_;
  std::unique_ptr<LoopbackMediaServer> notices_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<PlaybackReports> reports_;
  StopAction stopAction_ = StopAction::Stop;
  QList<PlayerState> states_;
};

void StreamRecoveryTest::initTestCase() {
  // Built once and shared by every case. An empty result stops the run here, since every streaming
  // case would fail without it.
  mp3_ = makeMp3(4);
  if (mp3_.empty()) QFAIL("ffmpeg could not make the test tone");
}

void StreamRecoveryTest::init() {
  // A new temporary directory per case, so no settings file carries over.
  dir_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("settings.ini")));
  prompts_ = std::make_unique<RecordingPrompts>();
  notices_ = std::make_unique<LoopbackMediaServer>();
  // Points the service address at the loopback notice server, which is where reported() then finds
  // the bad-channel requests.
  QVERIFY(settings_->writeString(kServiceGroup, kServiceAddressValue, QString::fromStdString(notices_->url(""))).ok());
  // The channel under test, the list's only row.
  model_ = CatalogueModel{};
  Channel channel;
  channel.id = 1;
  channel.name = "Under test";
  model_.catalogue.channels = {channel};
  // Maps visible row 0 to the only channel.
  model_.visibleIndex = {0};
  stopAction_ = StopAction::Stop;
  states_.clear();
}

void StreamRecoveryTest::cleanup() {
  for (const QString& text : prompts_->texts) qInfo("message: %s", qPrintable(text));  // for the log
  // Reports and player go before the notice server and the settings they were given, and the
  // directory holding the settings file goes last.
  reports_.reset();
  player_.reset();
  notices_.reset();
  prompts_.reset();
  settings_.reset();
  dir_.reset();
}

void StreamRecoveryTest::start(const std::string& url, MpvPlayerOptions options) {
  // Player receives a factory instead of a backend. The lambda holds its own copy of options, so
  // it stays valid after start returns.
  player_ = std::make_unique<Player>([options] { return MpvPlayer::create(options); });
  reports_ = std::make_unique<PlaybackReports>(model_, [] { return 0; }, *settings_);
  // Both connections are made before load, so no state change from loading is missed. Qt calls the
  // slots in connection order, the reports first.
  connect(player_.get(), &Player::stateChanged, reports_.get(), &PlaybackReports::follow);
  connect(player_.get(), &Player::stateChanged, this, [this](const PlayerState& state) { states_.append(state); });
  player_->load(QString::fromStdString(url), stopAction_);
  player_->startOrStop();
}

void StreamRecoveryTest::droppedLiveStreamReconnectsByItself() {
  LiveStreamServer server(liveOptions());
  start(server.url());
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);

  // The source drops and is back a moment later, as an Icecast mount does.
  server.setOnline(false);
  server.dropListeners();
  QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player_->state()), playerStatusReconnecting(), kWait);
  // Longer than the first 150 ms pause, so at least one retry meets the server while it is still
  // offline.
  QTest::qWait(200);
  server.setOnline(true);
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
  QVERIFY(startButtonStops(state()));  // the caption stayed "STOP CHANNEL" throughout
  QVERIFY(prompts_->texts.isEmpty());
  QCOMPARE(reported(), 0);
  // The first connection plus at least one reconnect.
  QVERIFY(server.requestCount() >= 2);
}

void StreamRecoveryTest::lostLiveStreamGivesUpSayingWhy_data() {
  QTest::addColumn<bool>("stall");
  QTest::addColumn<QString>("reason");
  QTest::newRow("source gone") << false << QStringLiteral("connection closed");
  QTest::newRow("server stops sending") << true << QStringLiteral("timed out");
}

void StreamRecoveryTest::lostLiveStreamGivesUpSayingWhy() {
  QFETCH(bool, stall);
  QFETCH(QString, reason);
  LiveStreamServer server(liveOptions());
  MpvPlayerOptions options = fastOptions();
  if (stall) options.networkTimeoutSeconds = 3;  // room to tell silence from a hang-up
  start(server.url(), options);
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);

  // A stall keeps the connection open but sends nothing, so only the network timeout can end it.
  // The other row closes the connection and keeps the mount offline.
  if (stall) {
    server.setStalled(true);
  } else {
    server.setOnline(false);
    server.dropListeners();
  }
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Error, 4 * kWait);
  QVERIFY(saw(PlayerState::Kind::Reconnecting));
  // Exactly one prompt for the whole series, not one per failed attempt.
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
  const QString message = prompts_->texts.first();
  QVERIFY2(message.startsWith(
               QStringLiteral("The stream stopped (%1) and could not be reconnected after 3 attempts.").arg(reason)),
           qPrintable(message));
  // Only the hang-up row checks for 404: the stalled server never answers the last attempt at all.
  if (!stall) QVERIFY2(message.contains(QStringLiteral("404")), qPrintable(message));  // the last attempt's answer
  QTRY_COMPARE_WITH_TIMEOUT(reported(), 1, kWait);
  // After the error the player reads as stopped, so the button offers to start again.
  QCOMPARE(playerStatusText(player_->state()), playerStatusStopped());
  QVERIFY(!startButtonStops(state()));  // "START CHANNEL"
}

void StreamRecoveryTest::stopDuringReconnectStaysStopped() {
  LiveStreamServer server(liveOptions());
  MpvPlayerOptions options = fastOptions();
  // Three equal pauses that add up to 900 ms, which the 1500 ms wait below exceeds with room to
  // spare.
  options.reconnectDelaysMs = {300, 300, 300};
  start(server.url(), options);
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
  server.setOnline(false);
  server.dropListeners();
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Reconnecting, kWait);

  player_->startOrStop();  // the user's Stop
  // Compared without retrying, because the Stop must take effect at once rather than after the
  // pending pause.
  QCOMPARE(state().kind, PlayerState::Kind::Stopped);
  server.setOnline(true);
  // Taken after the server is back online, so any reconnect that slipped through would raise the
  // count.
  const int requests = server.requestCount();
  QTest::qWait(1500);  // longer than every pause of the series
  QCOMPARE(state().kind, PlayerState::Kind::Stopped);
  QCOMPARE(server.requestCount(), requests);
  QCOMPARE(server.listenerCount(), 0);
  QVERIFY(prompts_->texts.isEmpty());
  QCOMPARE(reported(), 0);
}

void StreamRecoveryTest::finiteFileEndsWithoutReconnecting() {
  LoopbackMediaServer server;
  server.serve("/short.mp3", makeMp3(2), "audio/mpeg");
  start(server.url("/short.mp3"));
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Stopped, kWait);
  // Longer than the first reconnect pause of 150 ms, so a reconnect started by the end of the file
  // would show up in states_.
  QTest::qWait(800);
  QCOMPARE(state().kind, PlayerState::Kind::Stopped);
  QVERIFY(!saw(PlayerState::Kind::Reconnecting));
  QVERIFY(prompts_->texts.isEmpty());
  QCOMPARE(reported(), 0);
}

void StreamRecoveryTest::playlistMirrorsAreTriedInOrder_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<bool>("lastPlays");
  QTest::newRow("m3u, second mirror plays") << "m3u" << true;
  QTest::newRow("pls, third mirror plays") << "pls" << true;
  QTest::newRow("m3u, every mirror fails") << "m3u" << false;
}

void StreamRecoveryTest::playlistMirrorsAreTriedInOrder() {
  QFETCH(QString, format);
  QFETCH(bool, lastPlays);
  LoopbackMediaServer server;
  server.serve("/radio.mp3", mp3_, "audio/mpeg");
  // A port nobody listens on, so the connection is refused at once and the player moves on to the
  // next entry.
  const std::string refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/radio.mp3";
  std::vector<std::string> mirrors = {refused};
  // pls gets an extra 404 entry, so its playing mirror is the third. m3u goes straight from the
  // refused entry to the last one.
  if (format == QLatin1String("pls")) mirrors.push_back(server.url("/gone.mp3"));
  mirrors.push_back(server.url(lastPlays ? "/radio.mp3" : "/missing.mp3"));
  // For three pls mirrors this gives a "[playlist]" header, "NumberOfEntries=3" and then lines
  // File1= to File3=. m3u gives its header and one bare URL per line.
  std::string playlist = format == QLatin1String("pls")
                             ? "[playlist]\nNumberOfEntries=" + std::to_string(mirrors.size()) + "\n"
                             : "#EXTM3U\n";
  for (size_t i = 0; i < mirrors.size(); ++i)
    playlist +=
        format == QLatin1String("pls") ? "File" + std::to_string(i + 1) + "=" + mirrors[i] + "\n" : mirrors[i] + "\n";
  server.serve("/station", playlist, format == QLatin1String("pls") ? "audio/x-scpls" : "audio/x-mpegurl");
  start(server.url("/station"));

  if (lastPlays) {
    QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
    QVERIFY(prompts_->texts.isEmpty());
    QCOMPARE(reported(), 0);
  } else {
    QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Error, kWait);
    // Gives any late second prompt time to arrive before the count of exactly one is checked.
    QTest::qWait(300);
    QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
    // The last failure is named: the second mirror's 404, not the first one's refusal.
    QVERIFY2(prompts_->texts.first().contains(QStringLiteral("404")), qPrintable(prompts_->texts.first()));
    QTRY_COMPARE_WITH_TIMEOUT(reported(), 1, kWait);
  }
}

void StreamRecoveryTest::certificatesAreChecked() {
  QTemporaryDir keys;
  if (!makeSelfSignedCertificate(keys.path().toStdString())) QFAIL("openssl could not make a certificate");
  const std::string certificate = keys.filePath(QStringLiteral("cert.pem")).toStdString();
  LiveStreamServer::Options tls = liveOptions();
  tls.certificateFile = certificate;
  tls.keyFile = keys.filePath(QStringLiteral("key.pem")).toStdString();
  LiveStreamServer server(tls);
  // Without TLS up, the refusal below could come from a dead server instead of the certificate.
  QVERIFY(server.tlsReady());

  // Against the system's authorities the self-signed certificate is refused, and said so.
  start(server.url());
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Error, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
  QVERIFY2(prompts_->texts.first().startsWith(QStringLiteral("The server's certificate was refused")),
           qPrintable(prompts_->texts.first()));
  QTRY_COMPARE_WITH_TIMEOUT(reported(), 1, kWait);

  // The same server plays once its certificate is among the trusted ones.
  player_.reset();
  MpvPlayerOptions options = fastOptions();
  options.tlsCaFile = QString::fromStdString(certificate);
  start(server.url(), options);
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
  // Still one: the trusted run adds no prompt, and the recorder keeps the first one.
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
}

void StreamRecoveryTest::serverThatNeverAnswersTimesOut() {
  SilentListener silent;
  start(silent.url());
  // Reaches Error through the 2 s network timeout in fastOptions, since the listener never
  // replies.
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Error, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
  QVERIFY2(prompts_->texts.first().contains(QStringLiteral("timed out")), qPrintable(prompts_->texts.first()));
  QTRY_COMPARE_WITH_TIMEOUT(reported(), 1, kWait);
}

void StreamRecoveryTest::videoPresenceDecidesTheScreenSaverHold() {
  LoopbackMediaServer server;
  server.serve("/red.y4m", makeY4m(30, 160, 120, 81, 90, 240), "video/x-yuv4mpegpipe");
  server.serve("/tone.wav", makeWav(30), "audio/wav");
  // Read by the load inside start, which is what makes the later startOrStop pause instead of
  // stop.
  stopAction_ = StopAction::Pause;  // a video's Stop pauses it
  start(server.url("/red.y4m"));
  // Both must hold together, since the video flag may arrive after playback starts.
  QTRY_VERIFY_WITH_TIMEOUT(state().kind == PlayerState::Kind::Playing && state().video, kWait);
  QVERIFY(holdsScreenSaver(state()));

  player_->startOrStop();  // pauses a video
  QCOMPARE(state().kind, PlayerState::Kind::Paused);
  QVERIFY(!holdsScreenSaver(state()));

  // Loading the audio file does not start it, so the hold stays off until startOrStop. The hold is
  // checked again once it plays.
  player_->load(QString::fromStdString(server.url("/tone.wav")));
  QVERIFY(!holdsScreenSaver(state()));
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(state().kind, PlayerState::Kind::Playing, kWait);
  // The flag clears only after the new file's tracks are known, so this is waited for separately.
  QTRY_VERIFY_WITH_TIMEOUT(!state().video, kWait);
  QVERIFY(!holdsScreenSaver(state()));
}

QTEST_MAIN(StreamRecoveryTest)
#include "stream_recovery_test.moc"
