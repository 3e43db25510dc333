#include "player/player_state.h"

QString playerStatusText(const PlayerState& state) {
  using Kind = PlayerState::Kind;
  switch (state.kind) {
    case Kind::Idle:
    case Kind::Stopped:
    case Kind::Error: return kPlayerStatusStopped;
    case Kind::Ready: return kPlayerStatusReady;
    case Kind::Opening: return QStringLiteral("Opening media");
    case Kind::Buffering: return QStringLiteral("Buffering (%1%)").arg(state.bufferPercent);
    case Kind::Playing: return kPlayerStatusPlaying;
    case Kind::Paused: return kPlayerStatusPaused;
    case Kind::Reconnecting: return kPlayerStatusReconnecting;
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
  return state.kind != Kind::Idle && state.kind != Kind::Ready && state.kind != Kind::Stopped &&
         state.kind != Kind::Error;
}

bool holdsScreenSaver(const PlayerState& state) { return state.kind == PlayerState::Kind::Playing && state.video; }
