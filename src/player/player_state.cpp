/*
 * Maps one PlayerState to what the window shows and allows: the status text, the Start button's
 * meaning, the full-screen rule and the screen-saver hold. Each function reads only the kind, plus
 * bufferPercent for the text and video for the screen saver.
 */
#include "player/player_state.h"

QString playerStatusText(const PlayerState& state) {
  using Kind = PlayerState::Kind;
  // Idle, Stopped and Error share the text "Stopped"; errorText is not shown here.
  switch (state.kind) {
    case Kind::Idle:
    case Kind::Stopped:
    case Kind::Error: return playerStatusStopped();
    case Kind::Ready: return playerStatusReady();
    case Kind::Opening: return QCoreApplication::translate("PlayerState", "Opening media");
    case Kind::Buffering: return QCoreApplication::translate("PlayerState", "Buffering (%1%)").arg(state.bufferPercent);
    case Kind::Playing: return playerStatusPlaying();
    case Kind::Paused: return playerStatusPaused();
    case Kind::Reconnecting: return playerStatusReconnecting();
  }
  return QString();
}

bool startButtonStops(const PlayerState& state) {
  using Kind = PlayerState::Kind;
  switch (state.kind) {
    case Kind::Idle:
    case Kind::Opening:
    case Kind::Buffering:
    case Kind::Playing:
    case Kind::Reconnecting: return true;
    case Kind::Ready:
    case Kind::Paused:
    case Kind::Stopped:
    case Kind::Error: return false;
  }
  return false;
}

bool fullScreenAllowed(const PlayerState& state) {
  using Kind = PlayerState::Kind;
  // Only Opening, Buffering, Playing, Paused and Reconnecting pass, so a paused stream may still
  // go full screen.
  return state.kind != Kind::Idle && state.kind != Kind::Ready && state.kind != Kind::Stopped &&
         state.kind != Kind::Error;
}

bool holdsScreenSaver(const PlayerState& state) { return state.kind == PlayerState::Kind::Playing && state.video; }
