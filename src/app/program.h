#pragma once

// The program put together in one place: the model, the settings, the player, the main window,
// and what stands beside the window (the playback reports, the screen saver hold, the logo
// cache, the tray icon, the title notifications, the programme guide), connected.
// main makes one; tests make one the same way, with an engine of their choosing.

#include "browse/app_state.h"
#include "player/mpv_player.h"
#include "player/player.h"
#include "settings/settings_store.h"
#include "shell/guide/reminders.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QString>
#include <memory>
#include <optional>

class LogoCache;
class MainWindow;
class PlaybackReports;
class ProgrammeGuide;
class ScreenSaverInhibitor;
class TitleNotifications;
class WindowTray;

inline QString playerRequiredQuestion() {
  return QCoreApplication::translate(
      "Program",
      "Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and "
      "Ubuntu). Would you like to open its installation page now?");
}

struct ProgramOptions {
  QString settingsPath;  // "" for the user's settings file
  // The engine behind the player; empty: libmpv with mpvOptions (player/mpv_player.h), whose
  // installation is checked first.
  Player::EngineFactory engine{};
  MpvPlayerOptions mpvOptions{};
  // Where channel logos are cached; "" for the user's cache folder (service/logo_cache.h).
  QString logoFolder{};
  // Where the programme guide lies; "" for the user's cache folder ($XDG_CACHE_HOME/Tellvane/guide).
  QString guideFolder{};
  // Where guide reminders go; empty: the desktop's notifications (with the title notifications).
  ReminderNotify reminderNotify{};
  // The session bus for the screen saver hold and the notifications; none: neither. (The tray
  // icon is Qt's, on Qt's own session bus connection.)
  std::optional<QDBusConnection> bus = QDBusConnection::sessionBus();
};

class Program {
 public:
  explicit Program(ProgramOptions options = {});
  ~Program();

  AppState& state() { return state_; }
  const SettingsStore& settings() const { return settings_; }
  // nullptr when no usable media engine is installed (the program was then asked to end).
  Player* player() const { return player_.get(); }
  MainWindow& window() const { return *window_; }
  ScreenSaverInhibitor* screenSaver() const { return inhibitor_.get(); }
  LogoCache& logos() const { return *logos_; }
  // nullptr where the desktop shows no tray icons (or there is no player).
  WindowTray* tray() const { return tray_.get(); }
  // nullptr without a bus or a player.
  TitleNotifications* notifications() const { return notifications_.get(); }
  // The one programme guide every part of the window asks.
  ProgrammeGuide& programmeGuide() const { return *guide_; }

 private:
  // No usable engine: the question about its installation page (Yes opens it), then the
  // program is asked to end.
  void refuseToRun();

  AppState state_;
  SettingsStore settings_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<ScreenSaverInhibitor> inhibitor_;
  std::unique_ptr<PlaybackReports> reports_;
  std::unique_ptr<LogoCache> logos_;
  std::unique_ptr<ProgrammeGuide> guide_;
  std::unique_ptr<MainWindow> window_;  // goes first: it holds the player and shows its video
  // Before the window: they hold it.
  std::unique_ptr<WindowTray> tray_;
  std::unique_ptr<TitleNotifications> notifications_;
};
