#include "app/program.h"

#include "app/title_notifications.h"
#include "app/tray_wiring.h"
#include "guide/programme_guide.h"
#include "player/player_version.h"
#include "service/logo_cache.h"
#include "settings/service_settings.h"
#include "shell/guide/guide_views.h"
#include "shell/guide_source_commands.h"
#include "shell/main_window.h"
#include "shell/playback_reports.h"
#include "shell/screen_saver_inhibitor.h"
#include "ui/prompts.h"
#include "version.h"

#include <QCoreApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString defaultGuideFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') +
         QLatin1String(tellvane::kProductName) + QLatin1String("/guide");
}

}  // namespace

Program::Program(ProgramOptions options) : settings_(options.settingsPath) {
  if (!options.engine) {
    const QString library = options.mpvOptions.library.isEmpty() ? kDefaultPlayerLibrary : options.mpvOptions.library;
    // Only checked here; the engine itself is made when first needed.
    if (playerApiVersion(library) >= kMinimumPlayerApiVersion)
      options.engine = libmpvEngine(options.mpvOptions);
    else
      refuseToRun();
  }
  if (options.engine) {
    player_ = std::make_unique<Player>(std::move(options.engine));
    // An engine that loads but will not start is as unusable as a missing one.
    QObject::connect(player_.get(), &Player::engineFailed, player_.get(), [this] { refuseToRun(); });
  }

  window_ = std::make_unique<MainWindow>(state_, player_.get(), options.settingsPath);
  LogoCacheOptions logoOptions;
  logoOptions.folder = options.logoFolder;
  logos_ = std::make_unique<LogoCache>(logoOptions);
  window_->setLogoCache(logos_.get());
  // The choices belong with the user's other files in the data folder (the load sets the same).
  state_.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  guide_ =
      std::make_unique<ProgrammeGuide>(options.guideFolder.isEmpty() ? defaultGuideFolder() : options.guideFolder,
                                       dataFolderOf(state_) + QLatin1Char('/') + QLatin1String(kGuideChoicesFileName));
  window_->setProgrammeGuide(guide_.get());
  // The guide's commands in a menu of their own, so the channel menu stays short.
  QMenu* guideMenu = window_->channelMenu()->addMenu(QCoreApplication::translate("Program", "Guide"));
  guideMenu->menuAction()->setObjectName(QStringLiteral("GuideMenuAction"));
  ReminderNotify notify = std::move(options.reminderNotify);
  if (!notify) {
    // A reminder goes out as the title notifications do, replacing the one shown before.
    notify = [this](const QString& summary, const QString& body, std::function<void()> play) {
      if (notifications_)
        notifications_->notifier().show(
            summary, body, DesktopNotifier::Action{QCoreApplication::translate("Program", "Play"), std::move(play)});
    };
  }
  addGuideViews(guideMenu, *window_, *guide_, std::move(notify));
  addGuideSourceMenuItems(*window_, guideMenu, settings_, *guide_);
  if (!player_) return;
  MainWindow* window = window_.get();
  reports_ = std::make_unique<PlaybackReports>(
      state_.model, [window] { return window->currentRow(); }, settings_);
  QObject::connect(player_.get(), &Player::stateChanged, reports_.get(), &PlaybackReports::follow);
  if (options.bus) {
    inhibitor_ = std::make_unique<ScreenSaverInhibitor>(*options.bus);
    // Held while pictures play, whichever window has the focus (full screen included).
    QObject::connect(
        player_.get(), &Player::stateChanged, inhibitor_.get(),
        [inhibitor = inhibitor_.get()](const PlayerState& state) { inhibitor->setHeld(holdsScreenSaver(state)); });
    notifications_ = std::make_unique<TitleNotifications>(*window, *player_, settings_, *options.bus);
  }
  if (TrayIcon::available()) tray_ = std::make_unique<WindowTray>(*window, *player_, settings_);
}

Program::~Program() = default;

void Program::refuseToRun() {
  if (prompts().ask(PromptIcon::Error, playerRequiredQuestion()))
    prompts().openUrl(QUrl(playerDownloadPage(settings_)));
  requestProgramEnd();
}
