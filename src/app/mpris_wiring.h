#pragma once

// The MPRIS2 service over the main window and the player: the window's list and volume and the
// player's state and commands as the service's MprisTarget, and their signals connected to the
// service's refresh. Created by the start-up once the window and the player exist.

#include "desktop/mpris_service.h"
#include "desktop/mpris_target.h"

#include <QDBusConnection>
#include <QPointer>
#include <memory>

class MainWindow;
class Player;
class QSlider;

class MainWindowMpris : public MprisTarget {
 public:
  // player: nullptr when there is none; the service then tells that nothing plays.
  MainWindowMpris(MainWindow& window, Player* player, QDBusConnection bus = QDBusConnection::sessionBus());
  ~MainWindowMpris() override;

  MprisService& service() const { return *service_; }

  MprisPlayback playback() const override;
  QString channelName() const override;
  QString channelKey() const override;
  QString nowPlaying() const override;
  QString artUrl() const override;
  double volume() const override;
  void setVolume(double level) override;
  bool canPlay() const override;
  bool canGoNext() const override;
  bool canGoPrevious() const override;
  void play() override;
  void pause() override;
  void stop() override;
  void next() override;
  void previous() override;
  void raise() override;
  void quit() override;

 private:
  MainWindow& window_;
  QPointer<Player> player_;
  QPointer<QSlider> volumeSlider_;
  std::unique_ptr<MprisService> service_;
};
