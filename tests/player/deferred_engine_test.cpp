// The engine behind the player is made when the first address is loaded, not at start: until
// then libmpv is not even mapped into the process. A process of its own, so that no earlier
// test has loaded libmpv; its main starts the installation check in a child, as the program's
// does.

#include "app/program.h"
#include "browse/app_state.h"
#include "loopback_media.h"
#include "player/mpv_player.h"
#include "player/player.h"
#include "player/player_version.h"
#include "shell/main_window.h"
#include "settings/service_settings.h"
#include "support/mapped_libraries.h"
#include "support/recording_prompts.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int kWait = 10000;  // ms

// The processes this one started and has not reaped yet.
QByteArray childProcesses() {
  QFile children(QStringLiteral("/proc/self/task/%1/children").arg(::getpid()));
  return children.open(QIODevice::ReadOnly) ? children.readAll().trimmed() : QByteArray("unreadable");
}

}  // namespace

class DeferredEngineTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  // In this order: the first must find libmpv not loaded yet.
  void engineIsMadeByTheFirstAddress();
  void engineThatCannotBeMadeEndsTheProgramOnce();

 private:
  // The player as the program makes it: the installation check, then the player over libmpv.
  bool createPlayer();
  MpvPlayer* engine() const { return static_cast<MpvPlayer*>(player_->engine()); }

  std::unique_ptr<LoopbackMediaServer> server_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<Player> player_;
  QStringList statusTexts_;
};

void DeferredEngineTest::init() {
  server_ = std::make_unique<LoopbackMediaServer>();
  server_->serve("/radio.wav", makeWav(120), "audio/wav");
  dir_ = std::make_unique<QTemporaryDir>();
  prompts_ = std::make_unique<RecordingPrompts>();
  statusTexts_.clear();
  clearProgramEndRequest();
}

void DeferredEngineTest::cleanup() {
  player_.reset();
  prompts_.reset();
  dir_.reset();
  server_.reset();
  clearProgramEndRequest();
}

bool DeferredEngineTest::createPlayer() {
  if (playerApiVersion(kDefaultPlayerLibrary) < kMinimumPlayerApiVersion) return false;
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  player_ = std::make_unique<Player>([options] { return MpvPlayer::create(options); });
  connect(player_.get(), &Player::stateChanged, this,
          [this](const PlayerState& state) { statusTexts_.append(playerStatusText(state)); });
  return true;
}

void DeferredEngineTest::engineIsMadeByTheFirstAddress() {
  QVERIFY(libraryMapped("libQt6Core.so"));  // the maps are readable
  QVERIFY(!libraryMapped("libmpv.so"));
  // The child started by main answers the check: no library of libmpv's enters this process,
  // not even those that could not be unloaded again.
  QVERIFY(!childProcesses().isEmpty());
  const QSet<QString> mappedBefore = mappedFiles();
  QVERIFY(createPlayer());
  QCOMPARE(childProcesses(), QByteArray());
  QCOMPARE(mappedFiles(), mappedBefore);

  // A player with nothing loaded; nothing that leaves it so makes the engine.
  player_->setVolume(35);
  player_->load(QString());
  player_->startOrStop();
  player_->play();
  player_->stopOrPause();
  player_->stop();
  player_->toggleFullScreen();
  player_->fitVideo();
  player_->setStreamRecordFile(QString());
  QVERIFY(!player_->engine());
  QVERIFY(!libraryMapped("libmpv.so"));
  QCOMPARE(player_->state(), PlayerState::of(PlayerState::Kind::Idle));
  QCOMPARE(player_->address(), QString());
  QVERIFY(!player_->hasMedia());
  QVERIFY(!player_->fullScreen());
  QVERIFY(!player_->videoWidget());
  QCOMPARE(player_->mediaTitle(), QString());
  QCOMPARE(player_->volume(), 35);
  QVERIFY(statusTexts_.isEmpty());

  // The first address: the engine, at the volume set before, announcing through the signals
  // connected at start.
  const QString address = QString::fromStdString(server_->url("/radio.wav"));
  player_->load(address);
  QVERIFY(engine());
  QVERIFY(libraryMapped("libmpv.so"));
  QCOMPARE(player_->address(), address);
  QCOMPARE(statusTexts_, QStringList{playerStatusReady()});
  QTRY_COMPARE_WITH_TIMEOUT(engine()->engineProperty("volume").toDouble(), 35.0, kWait);
  player_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(playerStatusText(player_->state()), playerStatusPlaying(), kWait);
  QCOMPARE(statusTexts_.last(), playerStatusPlaying());
  QVERIFY(prompts_->texts.isEmpty());
  QVERIFY(!programEndRequested());
}

void DeferredEngineTest::engineThatCannotBeMadeEndsTheProgramOnce() {
  // A copy of libmpv that passes the start check and is gone when first needed (an upgrade
  // removed it meanwhile): the engine cannot be made, as when mpv refuses to start.
  void* installed = dlopen(kDefaultPlayerLibrary.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
  QVERIFY(installed);
  link_map* map = nullptr;
  QCOMPARE(dlinfo(installed, RTLD_DI_LINKMAP, &map), 0);
  const QString copy = dir_->filePath(QStringLiteral("libmpv-copy.so.2"));
  QVERIFY(QFile::copy(QString::fromLocal8Bit(map->l_name), copy));
  dlclose(installed);

  const QString page = QStringLiteral("http://127.0.0.1/engine-install-guide");
  const QString settingsPath = dir_->filePath(QStringLiteral("settings.ini"));
  QVERIFY(SettingsStore(settingsPath).writeString(kServiceGroup, kPlayerDownloadValue, page).ok());
  prompts_->answers = {true};
  ProgramOptions options;
  options.settingsPath = settingsPath;
  options.mpvOptions.library = copy;  // checked here: main's child checked another library
  options.mpvOptions.audioOutput = QStringLiteral("null");
  options.bus = std::nullopt;
  Program program(options);
  Player* player = program.player();
  QVERIFY(player);
  QVERIFY(!libraryMapped("libmpv-copy.so"));
  QVERIFY(prompts_->questions.isEmpty());
  QVERIFY(QFile::remove(copy));
  connect(player, &Player::stateChanged, this,
          [this](const PlayerState& state) { statusTexts_.append(playerStatusText(state)); });

  const QString address = QString::fromStdString(server_->url("/radio.wav"));
  player->load(address);
  QCOMPARE(prompts_->questions, QStringList{playerRequiredQuestion()});
  QCOMPARE(prompts_->opened, QList<QUrl>{QUrl(page)});
  QVERIFY(programEndRequested());
  QVERIFY(!player->engine());

  // Asked once: later needs neither try again nor ask again, and the player stays empty.
  player->load(address + QStringLiteral("?again"));
  player->startOrStop();
  QCOMPARE(prompts_->questions.size(), 1);
  QCOMPARE(player->state(), PlayerState::of(PlayerState::Kind::Idle));
  QVERIFY(statusTexts_.isEmpty());
}

int main(int argc, char** argv) {
  // As the program starts: the check of the installed library, before the first thread.
  startPlayerCheck(kDefaultPlayerLibrary);
  QApplication app(argc, argv);
  DeferredEngineTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "deferred_engine_test.moc"
