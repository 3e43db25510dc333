// The engine behind the player is made when the first address is loaded, not at start: until
// then libmpv is not even mapped into the process. A process of its own, so that no earlier
// test has loaded libmpv; its main starts the installation check in a child, as the program's
// does.

#include "browse/app_state.h"
#include "loopback_media.h"
#include "player/player_controller.h"
#include "player/player_version.h"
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

class TestHost : public PlayerHost {
 public:
  void setVolumePosition(int) override {}
  int currentRow() const override { return -1; }
  void submitNewChannel(int) override {}
  void reportBadChannel(int) override {}
  void showError(const QString& text) override { prompts().tell(PromptIcon::Error, text); }
  bool ask(const QString& question) override { return prompts().ask(PromptIcon::Error, question); }
  void openPage(const QUrl& page) override { prompts().openUrl(page); }
  void endProgram() override { RequestProgramEnd(); }
};

// The processes this one started and has not reaped yet.
QByteArray ChildProcesses() {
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
  bool createPlayer(const QString& library);

  std::unique_ptr<LoopbackMediaServer> server_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<RecordingPrompts> prompts_;
  CatalogueModel model_;
  TestHost host_;
  std::unique_ptr<PlayerController> controller_;
  QStringList statusTexts_;
};

void DeferredEngineTest::init() {
  server_ = std::make_unique<LoopbackMediaServer>();
  server_->serve("/radio.wav", MakeWav(120), "audio/wav");
  dir_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("settings.ini")));
  prompts_ = std::make_unique<RecordingPrompts>();
  model_.catalogue.filter.category = kGroupRadio;
  statusTexts_.clear();
  ClearProgramEndRequest();
}

void DeferredEngineTest::cleanup() {
  controller_.reset();
  prompts_.reset();
  settings_.reset();
  dir_.reset();
  server_.reset();
  ClearProgramEndRequest();
}

bool DeferredEngineTest::createPlayer(const QString& library) {
  controller_ = std::make_unique<PlayerController>(model_, *settings_, host_);
  connect(controller_.get(), &PlayerController::stateChanged, this,
          [this](const PlayerState& state) { statusTexts_.append(PlayerStatusText(state)); });
  MpvPlayerOptions options;
  options.library = library;
  options.audioOutput = QStringLiteral("null");
  return controller_->createPlayer(nullptr, options);
}

void DeferredEngineTest::engineIsMadeByTheFirstAddress() {
  QVERIFY(LibraryMapped("libQt6Core.so"));  // the maps are readable
  QVERIFY(!LibraryMapped("libmpv.so"));
  // The child started by main answers the check: no library of libmpv's enters this process,
  // not even those that could not be unloaded again.
  QVERIFY(!ChildProcesses().isEmpty());
  const QSet<QString> mappedBefore = MappedFiles();
  QVERIFY(createPlayer(kDefaultPlayerLibrary));
  QCOMPARE(ChildProcesses(), QByteArray());
  QCOMPARE(MappedFiles(), mappedBefore);

  // A player with nothing loaded; nothing that leaves it so makes the engine.
  MediaPlayer* player = controller_->player();
  QVERIFY(player);
  controller_->volumeMoved(7);
  controller_->setUrl(QString());
  controller_->startOrStop();
  controller_->playSelected();
  controller_->pauseOrStop();
  controller_->toggleFullScreen();
  controller_->fitVideo();
  player->play();
  player->pause();
  player->stop();
  player->setStreamRecordFile(QString());
  QVERIFY(!controller_->engine());
  QVERIFY(!LibraryMapped("libmpv.so"));
  QCOMPARE(player->state(), PlayerState::of(PlayerState::Kind::Idle));
  QCOMPARE(player->URL(), QString());
  QVERIFY(!player->hasCurrentMedia());
  QVERIFY(!player->fullScreen());
  QVERIFY(!player->videoWidget());
  QCOMPARE(player->mediaTitle(), QString());
  QCOMPARE(player->volume(), 35);
  QVERIFY(statusTexts_.isEmpty());

  // The first address: the engine, at the volume set before, announcing through the signals
  // connected at start.
  const QString address = QString::fromStdString(server_->url("/radio.wav"));
  controller_->setUrl(address);
  QVERIFY(controller_->engine());
  QVERIFY(LibraryMapped("libmpv.so"));
  QCOMPARE(player->URL(), address);
  QCOMPARE(statusTexts_, QStringList{kPlayerStatusReady});
  QTRY_COMPARE_WITH_TIMEOUT(controller_->engine()->engineProperty("volume").toDouble(), 35.0, kWait);
  controller_->startOrStop();
  QTRY_COMPARE_WITH_TIMEOUT(player->status(), kPlayerStatusPlaying, kWait);
  QCOMPARE(statusTexts_.last(), kPlayerStatusPlaying);
  QVERIFY(prompts_->texts.isEmpty());
  QVERIFY(!ProgramEndRequested());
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
  QVERIFY(settings_->writeString(kServiceGroup, kPlayerDownloadValue, page).ok());
  prompts_->answers = {true};
  QVERIFY(createPlayer(copy));  // checked here: main's child checked another library
  QVERIFY(!LibraryMapped("libmpv-copy.so"));
  QVERIFY(prompts_->questions.isEmpty());
  QVERIFY(QFile::remove(copy));

  const QString address = QString::fromStdString(server_->url("/radio.wav"));
  controller_->setUrl(address);
  QCOMPARE(prompts_->questions, QStringList{kPlayerRequiredQuestion});
  QCOMPARE(prompts_->opened, QList<QUrl>{QUrl(page)});
  QVERIFY(ProgramEndRequested());
  QVERIFY(!controller_->engine());

  // Asked once: later needs neither try again nor ask again, and the player stays empty.
  controller_->setUrl(address + QStringLiteral("?again"));
  controller_->startOrStop();
  QCOMPARE(prompts_->questions.size(), 1);
  QCOMPARE(controller_->player()->state(), PlayerState::of(PlayerState::Kind::Idle));
  QVERIFY(statusTexts_.isEmpty());
}

int main(int argc, char** argv) {
  // As the program starts: the check of the installed library, before the first thread.
  StartPlayerCheck(kDefaultPlayerLibrary);
  QApplication app(argc, argv);
  DeferredEngineTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "deferred_engine_test.moc"
