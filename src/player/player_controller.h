#pragma once

// The player controller: the installation check and creation of the one player, the Start,
// play and stop/pause operations, the player's state (announced by stateChanged, with the
// new-channel submission and the bad-channel report it triggers), full screen, volume and mute.
//
// It knows the main window only through PlayerHost and stateChanged, so the window (or a test)
// plugs in its controls and the two service notices; the window derives its status text, Start
// caption and screen-saver hold from the announced state. While the player is absent (the
// check failed) every operation here does nothing.

#include "catalogue/model.h"
#include "player/deferred_player.h"
#include "player/mpv_player.h"
#include "player/player_port.h"
#include "player/player_state.h"
#include "settings/settings_store.h"

#include <QObject>
#include <QSet>
#include <QUrl>
#include <memory>

class QWidget;

inline const QString kStartChannelCaption = QStringLiteral("START CHANNEL");
inline const QString kStopChannelCaption = QStringLiteral("STOP CHANNEL");
inline const QString kPlayerRequiredQuestion = QStringLiteral(
    "Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and "
    "Ubuntu). Would you like to open its installation page now?");
inline constexpr int kInitialPlayerVolume = 30;

// What the controller needs from the main window.
class PlayerHost {
 public:
  virtual ~PlayerHost() = default;
  // volumeSlider_'s position (0 to kVolumeSteps, settings/volume_scale.h); its change event calls volumeMoved.
  virtual void setVolumePosition(int position) = 0;
  // The channel list's selected row, -1 when none.
  virtual int currentRow() const = 0;
  // The service notices for a list row; they swallow their own failures.
  virtual void submitNewChannel(int row) = 0;
  virtual void reportBadChannel(int row) = 0;
  // The user's side of a failure: an error message, the Yes/No question about the engine's
  // install page and opening that page; and the end of the program when no engine is usable.
  virtual void showError(const QString& text) = 0;
  virtual bool ask(const QString& question) = 0;
  virtual void openPage(const QUrl& page) = 0;
  virtual void endProgram() = 0;
};

class PlayerController : public QObject, public PlayerPort {
  Q_OBJECT
 public:
  PlayerController(CatalogueModel& model, const SettingsStore& settings, PlayerHost& host, QObject* parent = nullptr);
  ~PlayerController() override;

  // The creation step of the main window. When no usable media engine is found: the
  // download question (Yes opens the install page), then the program is asked to end and the
  // player stays absent; false. Otherwise the player is created with its video in videoPanel
  // (videoPanel_; may be null), volume 30, events connected, nothing playing; true. The engine
  // behind it (libmpv, started) is made when the first address is loaded; if it will not start
  // then, the same question is asked and the program is asked to end.
  bool createPlayer(QWidget* videoPanel, const MpvPlayerOptions& options = {});

  // nullptr while absent.
  MediaPlayer* player() const { return player_.get(); }
  // The engine behind player(); nullptr until an address was first loaded.
  MpvPlayer* engine() const;
  // The player's state as last announced; Idle while absent.
  const PlayerState& state() const { return state_; }

  // PlayerPort, the main window's side. setUrl serves the selection and refreshChannelList
  // (empty: ends playback); fitVideo the resize (the video follows videoPanel_).
  void setUrl(const QString& address) override;
  void fitVideo() override;
  void startOrStop() override;
  void playSelected() override;
  void toggleFullScreen() override;
  void volumeMoved(int position) override;
  void toggleMute() override;

  // Stop, or pause in the Video category; also the Start button's stop branch.
  void pauseOrStop();

  QString downloadPage() const;

  // The title of what plays now (a radio stream's StreamTitle); empty when none.
  QString mediaTitle() const;

 signals:
  void mediaTitleChanged(const QString& title);
  // Every change of the player's state, before the controller's own reaction to it (the
  // submission, the error message and report), so the window shows it first.
  void stateChanged(const PlayerState& state);

 private:
  void onPlayerStateChanged(const PlayerState& state);
  void submitIfNew();
  void offerDownload();
  // The download question, then the end of the program: no usable engine.
  void refuseToRun();
  Channel* channelAtRow(int row);

  CatalogueModel& model_;
  const SettingsStore& settings_;
  PlayerHost& host_;
  std::unique_ptr<DeferredPlayer> player_;
  PlayerState state_;
  QSet<int32_t> submitting_;  // ids whose submission is under way
};
