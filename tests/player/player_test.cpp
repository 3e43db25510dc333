// The player over the real libmpv (vo=null, ao=null) playing media generated here and served
// from a loopback HTTP server, with the playback reports of the program beside it (the error
// box through the recorded prompts, the bad-channel and new-channel notices to the same server),
// and the engine check of the program's assembly.

#include "app/program.h"
#include "browse/app_state.h"
#include "catalogue/text_codec.h"
#include "catalogue/user_files.h"
#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player.h"
#include "player/player_version.h"
#include "settings/service_settings.h"
#include "shell/main_window.h"
#include "shell/playback_reports.h"
#include "support/recording_prompts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int kWait = 10000;  // ms; generous for loaded machines

Channel makeChannel(int32_t id, const std::string& url, uint16_t userDefined = 0) {
  Channel item;
  item.id = id;
  item.category = kGroupRadio;
  item.name = QByteArray("Channel ") + QByteArray::number(id);
  item.url = QByteArray::fromStdString(url);
  item.userDefined = userDefined;
  return item;
}

}  // namespace

class PlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void installationCheck_data();
  void installationCheck();
  void missingEngineAsksForDownloadAndLeavesPlayerAbsent();

  void startPlaysAndStartAgainStops_data();
  void startPlaysAndStartAgainStops();
  void selectingAnotherRowEndsTheStream();
  void videoPausesAndResumes();
  void failingStreamReportsErrorAndBadChannel_data();
  void failingStreamReportsErrorAndBadChannel();
  void userChannelIsSubmittedOnceAndStaysSent();
  void volumeIsKeptForTheEngineAndFollowed();
  void fullScreenIsRefusedWithoutPlayback();

 private:
  void createPlayer();
  // The engine behind the player, made by the first selection.
  MpvPlayer* engine() const { return static_cast<MpvPlayer*>(player_->engine()); }
  QString status() const { return playerStatusText(player_->state()); }
  // What the channel list's selection does with the player (label aside).
  void select(int row, StopAction stopAction = StopAction::Stop);
  // The Start caption, as the window derives it from the announced state.
  QString caption() const {
    return QString::fromLatin1(startButtonStops(player_->state()) ? kStopChannelCaption : kStartChannelCaption);
  }
  QStringList notices(const std::string& prefix) {
    QStringList out;
    for (const std::string& target : server_->requests(prefix)) out << QString::fromStdString(target);
    return out;
  }
  QStringList statusTexts_;
  int errorStates_ = 0;
  int row_ = -1;

  std::unique_ptr<LoopbackMediaServer> server_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<RecordingPrompts> prompts_;
  CatalogueModel model_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<PlaybackReports> reports_;
};

void PlayerTest::init() {
  server_ = std::make_unique<LoopbackMediaServer>();
  server_->serve("/radio.wav", makeWav(120), "audio/wav");
  // Radio stations often hand out a playlist that names the stream.
  server_->serve("/radio.m3u", "#EXTM3U\n" + server_->url("/radio.wav") + "\n", "audio/x-mpegurl");
  server_->serve("/radio.pls", "[playlist]\nNumberOfEntries=1\nFile1=" + server_->url("/radio.wav") + "\n",
                 "audio/x-scpls");
  // A playlist from the network must not lead the player into local files.
  server_->serve("/local.m3u", "#EXTM3U\nfile:///etc/hostname\n", "audio/x-mpegurl");
  dir_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("settings.ini")));
  // The notices go to the same loopback server, which records them.
  QVERIFY(settings_->writeString(kServiceGroup, kServiceAddressValue, QString::fromStdString(server_->url(""))).ok());
  prompts_ = std::make_unique<RecordingPrompts>();
  clearProgramEndRequest();

  model_ = CatalogueModel{};
  const std::string closed = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/radio.wav";
  model_.catalogue.channels = {
      makeChannel(1, server_->url("/radio.wav")),          // row 0: catalogue channel
      makeChannel(100001, server_->url("/radio.wav"), 1),  // row 1: user channel, not sent
      makeChannel(2, server_->url("/missing.wav")),        // row 2: 404
      makeChannel(3, closed),                              // row 3: nobody listens
      makeChannel(4, "file:///etc/hostname"),              // row 4: not a network stream
      makeChannel(5, server_->url("/radio.m3u")),          // row 5: M3U playlist
      makeChannel(6, server_->url("/radio.pls")),          // row 6: PLS playlist
      makeChannel(7, server_->url("/local.m3u")),          // row 7: playlist naming a file
  };
  model_.visibleIndex = {0, 1, 2, 3, 4, 5, 6, 7};
  row_ = -1;
}

void PlayerTest::cleanup() {
  reports_.reset();
  player_.reset();
  prompts_.reset();
  settings_.reset();
  dir_.reset();
  server_.reset();
  clearProgramEndRequest();
}

void PlayerTest::createPlayer() {
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.networkTimeoutSeconds = 5;
  player_ = std::make_unique<Player>([options] { return MpvPlayer::create(options); });
  reports_ = std::make_unique<PlaybackReports>(model_, [this] { return row_; }, *settings_);
  connect(player_.get(), &Player::stateChanged, reports_.get(), &PlaybackReports::follow);
  statusTexts_.clear();
  errorStates_ = 0;
  connect(player_.get(), &Player::stateChanged, this, [this](const PlayerState& state) {
    statusTexts_.append(playerStatusText(state));
    if (state.kind == PlayerState::Kind::Error) ++errorStates_;
  });
}

void PlayerTest::select(int row, StopAction stopAction) {
  row_ = row;
  const Channel& channel =
      model_.catalogue.channels[static_cast<size_t>(model_.visibleIndex[static_cast<size_t>(row)])];
  player_->load(decodeText(channel.url), stopAction);
}

void PlayerTest::installationCheck_data() {
  QTest::addColumn<QString>("library");
  QTest::addColumn<bool>("usable");
  QTest::newRow("installed libmpv") << kDefaultPlayerLibrary << true;
  QTest::newRow("no such library") << QStringLiteral("libmpv-not-installed.so.2") << false;
  QTest::newRow("library without mpv's entry points") << QStringLiteral("libz.so.1") << false;
}

void PlayerTest::installationCheck() {
  QFETCH(QString, library);
  QFETCH(bool, usable);
  const unsigned long version = playerApiVersion(library);
  if (usable)
    QVERIFY2(version >= kMinimumPlayerApiVersion, qPrintable(QString::number(version)));
  else
    QCOMPARE(version, 0ul);
}

void PlayerTest::missingEngineAsksForDownloadAndLeavesPlayerAbsent() {
  const QString page = QStringLiteral("http://127.0.0.1/engine-install-guide");
  QVERIFY(settings_->writeString(kServiceGroup, kPlayerDownloadValue, page).ok());
  prompts_->answers = {true};
  ProgramOptions options;
  options.settingsPath = settings_->iniPath();
  options.mpvOptions.library = QStringLiteral("libmpv-not-installed.so.2");
  options.bus = std::nullopt;
  Program program(options);

  QCOMPARE(prompts_->questions, QStringList{playerRequiredQuestion()});
  QCOMPARE(prompts_->icons.value(0), PromptIcon::Error);
  QCOMPARE(prompts_->opened, QList<QUrl>{QUrl(page)});
  QVERIFY(programEndRequested());
  QVERIFY(!program.player());

  // Absent: the window's player controls are skipped.
  program.window().playCurrent();
  program.window().refreshChannelList();
  QCOMPARE(prompts_->texts.size(), 1);

  // Without a stored page the compiled-in install guide is offered.
  settings_->remove(kServiceGroup, kPlayerDownloadValue);
  QCOMPARE(playerDownloadPage(*settings_), kDefaultPlayerDownloadUrl);
}

void PlayerTest::startPlaysAndStartAgainStops_data() {
  QTest::addColumn<int>("row");
  QTest::newRow("WAV") << 0;
  QTest::newRow("M3U playlist") << 5;
  QTest::newRow("PLS playlist") << 6;
}

void PlayerTest::startPlaysAndStartAgainStops() {
  QFETCH(int, row);
  createPlayer();
  QCOMPARE(status(), playerStatusStopped());
  select(row);
  QCOMPARE(status(), playerStatusReady());
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("yes"));  // loaded, not played

  player_->startOrStop();
  QCOMPARE(caption(), QLatin1String(kStopChannelCaption));
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);
  QCOMPARE(statusTexts_.last(), QStringLiteral("Playing"));
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("no"));

  player_->startOrStop();
  QCOMPARE(caption(), QLatin1String(kStartChannelCaption));
  QCOMPARE(status(), playerStatusStopped());
  QCOMPARE(statusTexts_.last(), playerStatusStopped());
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("idle-active"), QStringLiteral("yes"), kWait);
  // The repeated stop on "Stopped" raised no further event.
  QCOMPARE(statusTexts_.count(playerStatusStopped()), 1);
  QVERIFY(prompts_->texts.isEmpty());
}

void PlayerTest::selectingAnotherRowEndsTheStream() {
  createPlayer();
  select(0);
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);

  select(1);
  QCOMPARE(status(), playerStatusReady());
  QCOMPARE(caption(), QLatin1String(kStartChannelCaption));
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("idle-active"), QStringLiteral("yes"), kWait);
  // The old stream's end was queued before mpv went idle; once drained it has changed nothing.
  QCoreApplication::processEvents();
  QCOMPARE(status(), playerStatusReady());

  // Selection lost: nothing loaded, a Start press finds no address.
  row_ = -1;
  player_->load(QString());
  QVERIFY(!player_->hasMedia());
  player_->startOrStop();
  QCOMPARE(status(), playerStatusStopped());
  QCOMPARE(caption(), QLatin1String(kStopChannelCaption));
}

void PlayerTest::videoPausesAndResumes() {
  createPlayer();
  select(0, StopAction::Pause);
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);

  player_->startOrStop();
  QCOMPARE(status(), playerStatusPaused());
  QCOMPARE(caption(), QLatin1String(kStartChannelCaption));
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("pause"), QStringLiteral("yes"), kWait);
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("no"));  // still loaded

  player_->startOrStop();
  QCOMPARE(caption(), QLatin1String(kStopChannelCaption));
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("pause"), QStringLiteral("no"), kWait);
  QCOMPARE(statusTexts_.count(playerStatusPaused()), 1);
}

void PlayerTest::failingStreamReportsErrorAndBadChannel_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("detail");
  QTest::newRow("404") << 2 << QStringLiteral("404");
  QTest::newRow("closed port") << 3 << QStringLiteral("Connection refused");
  QTest::newRow("local file refused") << 4 << QStringLiteral("only network streams");
  QTest::newRow("playlist naming a local file") << 7 << QStringLiteral("unsafe URL");
}

void PlayerTest::failingStreamReportsErrorAndBadChannel() {
  QFETCH(int, row);
  QFETCH(QString, detail);
  createPlayer();
  select(row);
  player_->startOrStop();

  QTRY_COMPARE_WITH_TIMEOUT(errorStates_, 1, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 1, kWait);
  QCOMPARE(prompts_->icons.value(0), PromptIcon::Error);
  QVERIFY2(prompts_->texts.value(0).contains(detail), qPrintable(prompts_->texts.value(0)));
  QCOMPARE(prompts_->texts.value(0), engine()->errorDescription());
  QTRY_COMPARE_WITH_TIMEOUT(notices("/service/bad.php").size(), 1, kWait);
  QCOMPARE(notices("/service/bad.php"),
           QStringList{QStringLiteral("/service/bad.php?channel_id=%1").arg(model_.catalogue.channels[size_t(row)].id)});
  // Playback ended by itself: status and caption are back in line.
  QCOMPARE(status(), playerStatusStopped());
  QCOMPARE(caption(), QLatin1String(kStartChannelCaption));
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("yes"));
  QVERIFY(notices("/service/new2.php").isEmpty());

  // With no row current the message still shows, but no report goes out.
  row_ = -1;
  player_->play();
  QTRY_COMPARE_WITH_TIMEOUT(errorStates_, 2, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(prompts_->texts.size(), 2, kWait);
  QTest::qWait(100);
  QCOMPARE(notices("/service/bad.php").size(), 1);
}

void PlayerTest::userChannelIsSubmittedOnceAndStaysSent() {
  createPlayer();
  // A catalogue channel that plays is never submitted.
  select(0);
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);
  QTest::qWait(100);
  QVERIFY(notices("/service/new2.php").isEmpty());

  select(1);
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);
  QTRY_COMPARE_WITH_TIMEOUT(notices("/service/new2.php").size(), 1, kWait);
  QTRY_COMPARE_WITH_TIMEOUT(int(model_.catalogue.channels[1].sent), 1, kWait);

  // Playing it again sends nothing more.
  player_->startOrStop();
  QCOMPARE(status(), playerStatusStopped());
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Playing"), kWait);
  QTest::qWait(100);
  QCOMPARE(notices("/service/new2.php").size(), 1);

  // The mark survives a restart through userdef.dat.
  QString error;
  CatalogueModel saved;
  saved.catalogue.channels = {model_.catalogue.channels[1]};
  QVERIFY2(writeUserChannels(saved, dir_->path(), &error), qPrintable(error));
  CatalogueModel reloaded;
  QVERIFY(!loadUserChannels(reloaded, dir_->path()).has_value());
  QCOMPARE(reloaded.catalogue.channels.size(), size_t{1});
  QCOMPARE(reloaded.catalogue.channels[0].sent, 1);
}

void PlayerTest::volumeIsKeptForTheEngineAndFollowed() {
  createPlayer();
  QCOMPARE(player_->volume(), kInitialPlayerVolume);
  player_->setVolume(35);
  QVERIFY(!player_->engine());
  select(0);  // makes the engine, at the volume set before
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), 35.0, kWait);

  for (const int level : {0, 70, 100, 140}) {
    player_->setVolume(level);
    QCOMPARE(player_->volume(), qMin(level, 100));
    QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), double(qMin(level, 100)), kWait);
  }
}

void PlayerTest::fullScreenIsRefusedWithoutPlayback() {
  createPlayer();
  // No video surface on this platform: audio only, and full screen never turns on.
  player_->toggleFullScreen();  // nothing loaded
  select(0);
  QVERIFY(!player_->videoWidget());
  player_->toggleFullScreen();  // "Ready"
  QVERIFY(!player_->fullScreen());
}

QTEST_MAIN(PlayerTest)
#include "player_test.moc"
