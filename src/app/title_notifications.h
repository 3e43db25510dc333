#pragma once

// A new title on the air as a desktop notification while the main window is not the active
// one: the chosen channel as its summary, the title as its body, each replacing the one before.
// Off when DesktopSettings says so. Made by Program beside the window.

#include "desktop/desktop_notifier.h"

#include <QDBusConnection>

class MainWindow;
class Player;
class SettingsStore;

class TitleNotifications {
 public:
  TitleNotifications(MainWindow& window, Player& player, const SettingsStore& settings, QDBusConnection bus);

  DesktopNotifier& notifier() { return notifier_; }

 private:
  void announce(const QString& title);

  MainWindow& window_;
  const SettingsStore& settings_;
  DesktopNotifier notifier_;
};
