#pragma once

// The tray icon over the main window and the player: its tooltip and captions follow the
// player's state, the chosen channel, the title on the air and whether the window is shown; its
// commands are the window's own (Start/Stop, next and previous channel as MPRIS steps, Mute,
// the background, Quit with the close's saves). With the tray there, closing the window while
// a radio plays may keep it playing in the background: asked once, then remembered
// (DesktopSettings). Made by Program where the desktop shows tray icons.

#include "desktop/tray_icon.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class MainWindow;
class Player;
class SettingsStore;

inline QString keepPlayingInTrayQuestion() {
  return QCoreApplication::translate(
      "WindowTray",
      "Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu "
      "shows the window again or quits. This answer is remembered.");
}

// The name of the channel chosen in the window (the one loaded); "" when none.
QString chosenChannelName(const MainWindow& window);

class WindowTray : public QObject {
 public:
  WindowTray(MainWindow& window, Player& player, const SettingsStore& settings);
  ~WindowTray() override;

  TrayIcon& icon() { return icon_; }

  // The window's close from the desktop: true when it goes to the background instead.
  bool keepPlayingOnClose();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showOrHideWindow();
  void refresh();

  MainWindow& window_;
  Player& player_;
  const SettingsStore& settings_;
  TrayIcon icon_;
};
