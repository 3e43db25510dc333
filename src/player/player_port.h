#pragma once

// What the main window asks of the media player. The playback code implements this and hands
// it to MainWindow::setPlayer; while no player is set (none created yet, or the installation
// check failed) every player operation of the window is skipped.

#include <QString>

class PlayerPort {
 public:
  virtual ~PlayerPort() = default;

  // Loads an address without starting it (auto start is off); an empty address ends playback
  // and leaves nothing loaded. Called by the selection and by every list refresh.
  virtual void setUrl(const QString& url) = 0;

  // Called by every resize of the window, after the window's own layout: the video surface
  // (a child of MainWindow::videoHost(), if any) takes videoPanel_'s bounds.
  virtual void fitVideo() = 0;

  // The controller's operations behind the window's playback controls.
  virtual void playSelected() = 0;  // double-click, "Watch/Listen"
  virtual void startOrStop() = 0;   // the Start button
  virtual void toggleFullScreen() = 0;
  virtual void volumeMoved(int position) = 0;  // slider position 0..20
  virtual void toggleMute() = 0;
};
