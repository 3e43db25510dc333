#pragma once

// The media player as the rest of the program uses it: the window's controls, the keyboard,
// MPRIS, the sleep timer and the recorder all call this one object and listen to its signals.
//
// It makes its engine (libmpv, MpvPlayer) only when an address is first loaded or a recording
// asked for: libmpv and the libraries it pulls in cost tens of MB that a session spent browsing
// never needs. Until then it answers as an engine with nothing loaded (Idle, no address, no
// title, no video) and keeps the volume and the video panel for the engine. An engine that
// cannot be made is announced once by engineFailed; the player then stays idle for good.
//
// Whoever loads an address says what stopping it means (StopAction): a live channel stops, a
// video pauses, so the same Stop control serves both, and which request headers its server
// wants (a playlist channel's user agent, referrer, ...); the next address loaded without them
// goes out with the engine's defaults. The player reads no list and no filter.

#include "catalogue/channel_attributes.h"
#include "player/media_player.h"
#include "player/player_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

enum class StopAction { Stop, Pause };

// The player's level when nothing was stored: the slider's sixth step.
inline constexpr int kInitialPlayerVolume = 30;

class Player : public QObject {
  Q_OBJECT
 public:
  // Makes the engine; nullptr when it cannot start.
  using EngineFactory = std::function<std::unique_ptr<MediaPlayer>()>;

  explicit Player(EngineFactory makeEngine, QObject* parent = nullptr);
  ~Player() override;

  // Loads an address without playing it; "" ends playback and leaves nothing loaded. Never
  // blocks; the video area is cleared, so no picture of the previous address stays. headers
  // go with every request for this address (see player/request_headers.h for what is dropped).
  void load(const QString& address, StopAction stopAction = StopAction::Stop, const StreamHeaders& headers = {});
  // "" when nothing is loaded.
  QString address() const;
  bool hasMedia() const;

  // Starts the loaded address, or resumes it when paused.
  void play();
  // Stops the loaded address, or pauses it when its StopAction says so.
  void stopOrPause();
  // The Start button: stops (or pauses) what is under way, otherwise plays.
  void startOrStop();
  // Stops whatever its StopAction (MPRIS Stop).
  void stop();

  // Full screen for the video; refused while nothing is under way. Esc or a double-click on
  // the video leaves it too.
  void toggleFullScreen();
  bool fullScreen() const;

  // Output level 0 to 100 (clamped).
  void setVolume(int level);
  int volume() const;

  // The state as last announced.
  const PlayerState& state() const { return state_; }
  // What the stream says is playing now; "" when it says nothing or nothing plays.
  QString mediaTitle() const;

  // Writes the stream as it arrives to path until called with ""; see stream_recorder.h.
  void setStreamRecordFile(const QString& path);

  // The video surface lives in panel, filling it; fitVideo brings it back to the panel's
  // bounds after the window's own layout ran.
  void attachVideo(QWidget* panel);
  void fitVideo();
  // nullptr until the first stream with video started.
  QWidget* videoWidget() const;

  // The engine behind the player; nullptr until first needed, and after it failed.
  MediaPlayer* engine() const { return engine_.get(); }

 signals:
  // Every change of state. A failure arrives as Kind::Error, once per failure.
  void stateChanged(const PlayerState& state);
  void mediaTitleChanged(const QString& title);
  // Writing the stream record failed; what was written stays.
  void streamRecordFailed(const QString& detail);
  // The engine was needed and could not be made.
  void engineFailed();

 private:
  // The engine, made on the first call; nullptr when it cannot be made.
  MediaPlayer* needEngine();
  void onEngineState(const PlayerState& state);

  EngineFactory makeEngine_;
  std::unique_ptr<MediaPlayer> engine_;
  bool engineFailed_ = false;
  int volume_ = kInitialPlayerVolume;
  QPointer<QWidget> videoPanel_;
  StopAction stopAction_ = StopAction::Stop;
  bool stopping_ = false;  // a stop or pause of ours is under way
  PlayerState state_;
};
