// The player controller over the real libmpv (vo=null, ao=null) playing media generated here
// and served from a loopback HTTP server.

#include "browse/app_state.h"
#include "catalogue/text_codec.h"
#include "catalogue/user_files.h"
#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player_controller.h"
#include "player/player_version.h"
#include "settings/service_settings.h"
#include "support/recording_prompts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int kWait = 10000;  // ms; generous for loaded machines

// The main window as the controller sees it; the slider's change calls back like the real one.
class TestHost : public PlayerHost {
 public:
  void setVolumePosition(int position) override {
    volumePosition = position;
    if (controller) controller->volumeMoved(position);
  }
  int currentRow() const override { return row; }
  void submitNewChannel(int r) override { submitted.append(r); }
  void reportBadChannel(int r) override { reported.append(r); }
  // The window's answers: through the recorded prompts, and the program's end request.
  void showError(const QString& text) override { prompts().tell(PromptIcon::Error, text); }
  bool ask(const QString& question) override { return prompts().ask(PromptIcon::Error, question); }
  void openPage(const QUrl& page) override { prompts().openUrl(page); }
  void endProgram() override { RequestProgramEnd(); }

  int volumePosition = 6;
  int row = -1;
  QList<int> submitted;
  QList<int> reported;
  PlayerController* controller = nullptr;
};

Channel MakeChannel(int32_t id, const std::string& url, uint16_t userDefined = 0) {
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
  void videoCategoryPausesAndResumes();
  void failingStreamReportsErrorAndBadChannel_data();
  void failingStreamReportsErrorAndBadChannel();
  void userChannelIsSubmittedOnceAndStaysSent();
  void volumeFollowsSliderAndMuteZeroesBoth();
  void fullScreenIsRefusedWithoutPlayback();

 private:
  void createController();
  MediaPlayer* player() const { return controller_->player(); }
  // The engine behind it, made by the first selection.
  MpvPlayer* engine() const { return controller_->engine(); }
  // What the channel list's selection does with the player (label aside).
  void select(int row);
  // The Start caption and the status texts, as the window derives them from the announced state.
  QString caption() const {
    return StartButtonStops(controller_->state()) ? kStopChannelCaption : kStartChannelCaption;
  }
  QStringList statusTexts_;
  int errorStates_ = 0;

  std::unique_ptr<LoopbackMediaServer> server_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<RecordingPrompts> prompts_;
  CatalogueModel model_;
  TestHost host_;
  std::unique_ptr<PlayerController> controller_;
};

void PlayerTest::init() {
  server_ = std::make_unique<LoopbackMediaServer>();
  server_->serve("/radio.wav", MakeWav(120), "audio/wav");
  // Radio stations often hand out a playlist that names the stream.
  server_->serve("/radio.m3u", "#EXTM3U\n" + server_->url("/radio.wav") + "\n", "audio/x-mpegurl");
  server_->serve("/radio.pls", "[playlist]\nNumberOfEntries=1\nFile1=" + server_->url("/radio.wav") + "\n",
                 "audio/x-scpls");
  // A playlist from the network must not lead the player into local files.
  server_->serve("/local.m3u", "#EXTM3U\nfile:///etc/hostname\n", "audio/x-mpegurl");
  dir_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("settings.ini")));
  prompts_ = std::make_unique<RecordingPrompts>();
  ClearProgramEndRequest();

  model_ = CatalogueModel{};
  const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/radio.wav";
  model_.catalogue.channels = {
      MakeChannel(1, server_->url("/radio.wav")),          // row 0: catalogue channel
      MakeChannel(100001, server_->url("/radio.wav"), 1),  // row 1: user channel, not sent
      MakeChannel(2, server_->url("/missing.wav")),        // row 2: 404
      MakeChannel(3, closed),                              // row 3: nobody listens
      MakeChannel(4, "file:///etc/hostname"),              // row 4: not a network stream
      MakeChannel(5, server_->url("/radio.m3u")),          // row 5: M3U playlist
      MakeChannel(6, server_->url("/radio.pls")),          // row 6: PLS playlist
      MakeChannel(7, server_->url("/local.m3u")),          // row 7: playlist naming a file
  };
  model_.visibleIndex = {0, 1, 2, 3, 4, 5, 6, 7};
  model_.catalogue.filter.category = kGroupRadio;
  host_ = TestHost{};
}

void PlayerTest::cleanup() {
  controller_.reset();
  prompts_.reset();
  settings_.reset();
  dir_.reset();
  server_.reset();
  ClearProgramEndRequest();
}

void PlayerTest::createController() {
  controller_ = std::make_unique<PlayerController>(model_, *settings_, host_);
  host_.controller = controller_.get();
  statusTexts_.clear();
  errorStates_ = 0;
  connect(controller_.get(), &PlayerController::stateChanged, this, [this](const PlayerState& state) {
    statusTexts_.append(PlayerStatusText(state));
    if (state.kind == PlayerState::Kind::Error) ++errorStates_;
  });
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  options.networkTimeoutSeconds = 5;
  QVERIFY(controller_->createPlayer(nullptr, options));
  QVERIFY(player());
}

void PlayerTest::select(int row) {
  host_.row = row;
  const Channel& channel =
      model_.catalogue.channels[static_cast<size_t>(model_.visibleIndex[static_cast<size_t>(row)])];
  controller_->setUrl(DecodeText(channel.url));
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
  const unsigned long version = PlayerApiVersion(library);
  if (usable)
    QVERIFY2(version >= kMinimumPlayerApiVersion, qPrintable(QString::number(version)));
  else
    QCOMPARE(version, 0ul);
}

void PlayerTest::missingEngineAsksForDownloadAndLeavesPlayerAbsent() {
  const QString page = QStringLiteral("http://127.0.0.1/engine-install-guide");
  QVERIFY(settings_->writeString(kServiceGroup, kPlayerDownloadValue, page).ok());
  prompts_->answers = {true};
  controller_ = std::make_unique<PlayerController>(model_, *settings_, host_);
  MpvPlayerOptions options;
  options.library = QStringLiteral("libmpv-not-installed.so.2");

  QVERIFY(!controller_->createPlayer(nullptr, options));
  QCOMPARE(prompts_->questions, QStringList{kPlayerRequiredQuestion});
  QCOMPARE(prompts_->icons.value(0), PromptIcon::Error);
  QCOMPARE(prompts_->opened, QList<QUrl>{QUrl(page)});
  QVERIFY(ProgramEndRequested());
  QVERIFY(!controller_->player());

  // Absent: every operation is skipped, controls included.
  host_.row = 0;
  controller_->setUrl(QString::fromStdString(server_->url("/radio.wav")));
  controller_->startOrStop();
  controller_->playSelected();
  controller_->toggleMute();
  controller_->toggleFullScreen();
  QCOMPARE(caption(), kStopChannelCaption);
  QCOMPARE(host_.volumePosition, 6);
  QCOMPARE(prompts_->texts.size(), 1);

  // Without a stored page the compiled-in install guide is offered.
  settings_->remove(kServiceGroup, kPlayerDownloadValue);
  QCOMPARE(controller_->downloadPage(), kDefaultPlayerDownloadUrl);
}

void PlayerTest::startPlaysAndStartAgainStops_data() {
  QTest::addColumn<int>("row");
  QTest::newRow("WAV") << 0;
  QTest::newRow("M3U playlist") << 5;
  QTest::newRow("PLS playlist") << 6;
}

void PlayerTest::startPlaysAndStartAgainStops() {
  QFETCH(int, row);
  createController();
  QCOMPARE(player()->status(), kPlayerStatusStopped);
  select(row);
  QCOMPARE(player()->status(), kPlayerStatusReady);
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("yes"));  // loaded, not played

  controller_->startOrStop();
  QCOMPARE(caption(), kStopChannelCaption);
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);
  QCOMPARE(statusTexts_.last(), QStringLiteral("Playing"));
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("no"));

  controller_->startOrStop();
  QCOMPARE(caption(), kStartChannelCaption);
  QCOMPARE(player()->status(), kPlayerStatusStopped);
  QCOMPARE(statusTexts_.last(), kPlayerStatusStopped);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("idle-active"), QStringLiteral("yes"), kWait);
  // The repeated stop on "Stopped" raised no further event.
  QCOMPARE(statusTexts_.count(kPlayerStatusStopped), 1);
  QVERIFY(prompts_->texts.isEmpty());
}

void PlayerTest::selectingAnotherRowEndsTheStream() {
  createController();
  select(0);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);

  select(1);
  QCOMPARE(player()->status(), kPlayerStatusReady);
  QCOMPARE(caption(), kStartChannelCaption);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("idle-active"), QStringLiteral("yes"), kWait);
  // The old stream's end was queued before mpv went idle; once drained it has changed nothing.
  QCoreApplication::processEvents();
  QCOMPARE(player()->status(), kPlayerStatusReady);

  // Selection lost: nothing loaded, a Start press finds no address.
  host_.row = -1;
  controller_->setUrl(QString());
  QVERIFY(!player()->hasCurrentMedia());
  controller_->startOrStop();
  QCOMPARE(player()->status(), kPlayerStatusStopped);
  QCOMPARE(caption(), kStopChannelCaption);
}

void PlayerTest::videoCategoryPausesAndResumes() {
  model_.catalogue.filter.category = kGroupVideo;
  createController();
  select(0);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);

  controller_->startOrStop();
  QCOMPARE(player()->status(), kPlayerStatusPaused);
  QCOMPARE(caption(), kStartChannelCaption);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("pause"), QStringLiteral("yes"), kWait);
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("no"));  // still loaded

  controller_->startOrStop();
  QCOMPARE(caption(), kStopChannelCaption);
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("pause"), QStringLiteral("no"), kWait);
  QCOMPARE(statusTexts_.count(kPlayerStatusPaused), 1);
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
  createController();
  select(row);
  controller_->startOrStop();

  QTRY_COMPARE_WITH_TIMEOUT(errorStates_, 1, kWait);
  QCOMPARE(prompts_->texts.size(), 1);
  QCOMPARE(prompts_->icons.value(0), PromptIcon::Error);
  QVERIFY2(prompts_->texts.value(0).contains(detail), qPrintable(prompts_->texts.value(0)));
  QCOMPARE(prompts_->texts.value(0), engine()->errorDescription());
  QCOMPARE(host_.reported, QList<int>{row});
  // Playback ended by itself: status and caption are back in line.
  QCOMPARE(player()->status(), kPlayerStatusStopped);
  QCOMPARE(caption(), kStartChannelCaption);
  QCOMPARE(engine()->engineProperty("idle-active"), QStringLiteral("yes"));
  QVERIFY(host_.submitted.isEmpty());

  // With no row current the message still shows, but no report goes out.
  host_.row = -1;
  controller_->playSelected();
  QTRY_COMPARE_WITH_TIMEOUT(errorStates_, 2, kWait);
  QCOMPARE(prompts_->texts.size(), 2);
  QCOMPARE(host_.reported, QList<int>{row});
}

void PlayerTest::userChannelIsSubmittedOnceAndStaysSent() {
  createController();
  // A catalogue channel that plays is never submitted.
  select(0);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);
  QVERIFY(host_.submitted.isEmpty());

  select(1);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);
  QCOMPARE(host_.submitted, QList<int>{1});
  QCOMPARE(model_.catalogue.channels[1].sent, 1);

  // Playing it again sends nothing more.
  controller_->startOrStop();
  QCOMPARE(player()->status(), kPlayerStatusStopped);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player()->status(), QStringLiteral("Playing"), kWait);
  QCOMPARE(host_.submitted, QList<int>{1});

  // The mark survives a restart through userdef.dat.
  QString error;
  CatalogueModel saved;
  saved.catalogue.channels = {model_.catalogue.channels[1]};
  QVERIFY2(SaveUserChannels(saved, dir_->path(), &error), qPrintable(error));
  CatalogueModel reloaded;
  QVERIFY(!LoadUserChannels(reloaded, dir_->path()).has_value());
  QCOMPARE(reloaded.catalogue.channels.size(), size_t{1});
  QCOMPARE(reloaded.catalogue.channels[0].sent, 1);
}

void PlayerTest::volumeFollowsSliderAndMuteZeroesBoth() {
  createController();
  QCOMPARE(player()->volume(), 30);
  select(0);  // makes the engine, at the volume set before
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), 30.0, kWait);

  for (const int position : {0, 7, 20}) {
    controller_->volumeMoved(position);
    QCOMPARE(player()->volume(), 5 * position);
    QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), 5.0 * position, kWait);
  }

  controller_->toggleMute();
  QCOMPARE(host_.volumePosition, 0);
  QCOMPARE(player()->volume(), 0);
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), 0.0, kWait);
}

void PlayerTest::fullScreenIsRefusedWithoutPlayback() {
  createController();
  // No video surface on this platform: audio only, and full screen never turns on.
  QVERIFY(!player()->videoWidget());
  controller_->toggleFullScreen();  // nothing loaded
  select(0);
  controller_->toggleFullScreen();  // "Ready"
  QVERIFY(!player()->fullScreen());
}

QTEST_MAIN(PlayerTest)
#include "player_test.moc"
