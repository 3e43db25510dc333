#pragma once

// A media engine as Player (player/player.h) drives it: one address, three controls, a volume,
// a state (player/player_state.h) announced on every change, and full screen. The libmpv
// implementation is MpvPlayer (player/mpv_player.h); nothing above the player layer sees it.

#include "catalogue/channel_attributes.h"
#include "player/player_state.h"

#include <QObject>
#include <QString>

class QWidget;

class MediaPlayer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~MediaPlayer() override = default;

  // Loads an address without playing it; an empty address ends playback and leaves nothing
  // loaded. Never blocks: whatever played is stopped asynchronously. The video area is
  // cleared, so no picture of the previous address stays.
  virtual void setUrl(const QString& address) = 0;
  // The request headers sent for the address of the next setUrl, and for that one only: the
  // address after it goes out with the engine's defaults unless this is called again. Engines
  // that make no requests of their own ignore them.
  virtual void setRequestHeaders(const StreamHeaders& /*headers*/) {}
  // Empty when nothing is loaded.
  virtual QString url() const = 0;

  // The three controls of the loaded address. Nothing happens without one.
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual void pause() = 0;

  // Output level 0 to 100 (clamped).
  virtual void setVolume(int volume) = 0;
  virtual int volume() const = 0;

  // Present when an address is loaded.
  virtual bool hasCurrentMedia() const = 0;
  virtual PlayerState state() const = 0;
  QString status() const { return playerStatusText(state()); }

  // The video fills the screen; Esc or a double-click on it leaves. Without a video surface
  // (audio-only platforms) nothing happens.
  virtual void setFullScreen(bool on) = 0;
  virtual bool fullScreen() const = 0;

  // What the stream says is playing now (an ICY StreamTitle, or the title tag of HLS and
  // files); "" when it says nothing or nothing plays.
  virtual QString mediaTitle() const { return {}; }

  // Writes the stream as it arrives to path (the container follows the file's extension),
  // until called with "". Engines that cannot record do nothing.
  virtual void setStreamRecordFile(const QString& /*path*/) {}

  // Places the video surface in panel, filling it and following its size from then on.
  virtual void attachVideo(QWidget* panel) = 0;
  // Brings the video surface back to its panel's bounds (after the window's own layout ran).
  virtual void fitVideo() = 0;
  // The video surface; nullptr where none is created.
  virtual QWidget* videoWidget() const = 0;

 signals:
  // state() differs from the state last announced. A failure arrives as Kind::Error, once.
  void stateChanged(const PlayerState& state);
  // mediaTitle() has changed.
  void mediaTitleChanged();
  // Writing the stream record failed (a full disk, a file that cannot be written); detail is
  // the engine's own report. What was written stays.
  void streamRecordFailed(const QString& detail);
};
