#pragma once

// What the player is doing, as one value. The Player owns the current state and announces
// every change with one signal; the status text, the Start button's meaning and caption, the
// full-screen rule and the screen-saver hold are all read off this value (functions below and
// the window's one receiver), never off a caption or a status text.

#include <QCoreApplication>
#include <QString>

// Status texts other code checks in tests and logs, in the user's language; the full list is
// playerStatusText's.
inline QString playerStatusReady() { return QCoreApplication::translate("PlayerState", "Ready"); }
inline QString playerStatusStopped() { return QCoreApplication::translate("PlayerState", "Stopped"); }
inline QString playerStatusPaused() { return QCoreApplication::translate("PlayerState", "Paused"); }
inline QString playerStatusPlaying() { return QCoreApplication::translate("PlayerState", "Playing"); }
inline QString playerStatusReconnecting() { return QCoreApplication::translate("PlayerState", "Reconnecting ..."); }

struct PlayerState {
  enum class Kind {
    Idle,       // nothing loaded
    Ready,      // an address is loaded, not started
    Opening,    // connecting, until the stream's format is known
    Buffering,  // filling the cache; bufferPercent says how far
    Playing,
    Paused,
    Stopped,       // stopped by the user, or a finite stream reached its end
    Reconnecting,  // a live stream dropped after it had played; trying again by itself
    Error,         // playback failed; errorText says why
  };

  Kind kind = Kind::Idle;
  int bufferPercent = 0;  // Buffering: 0 to 100
  bool video = false;     // Playing, Paused, Buffering: the stream shows pictures
  QString errorText;      // Error

  static PlayerState of(Kind kind) {
    PlayerState state;
    state.kind = kind;
    return state;
  }

  bool operator==(const PlayerState&) const = default;
};

// The status text shown under the video.
QString playerStatusText(const PlayerState& state);

// True when the next press of the Start button stops (its caption then reads "STOP CHANNEL").
// Nothing loaded counts as started: the press then finds no address and does nothing.
bool startButtonStops(const PlayerState& state);

// Full screen is offered only while something is under way (not before Start, not after a stop).
bool fullScreenAllowed(const PlayerState& state);

// The desktop's screen saver is kept off only while pictures are playing.
bool holdsScreenSaver(const PlayerState& state);

// A stream is under way: opening, buffering, playing or reconnecting (Idle also shows
// "STOP CHANNEL", but nothing plays then).
inline bool playbackUnderWay(const PlayerState& state) {
  using Kind = PlayerState::Kind;
  return state.kind == Kind::Opening || state.kind == Kind::Buffering || state.kind == Kind::Playing ||
         state.kind == Kind::Reconnecting;
}
