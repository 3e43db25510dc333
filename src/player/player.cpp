/*
 * Gives the program one player object and forwards its calls to an engine made on demand by the
 * factory, passing the engine's signals on. needEngine makes the engine on the first load of a
 * non-empty address or the first non-empty recording path, gives it the volume and video panel
 * kept until then and connects its signals; a failure is remembered so the factory is never called
 * again. stopping_ marks stops and pauses made here, so onEngineState can tell them from ones the
 * engine reached by itself. state_ holds the last announced state that startOrStop and
 * toggleFullScreen decide by.
 */
#include "player/player.h"

#include <QWidget>
#include <utility>

Player::Player(EngineFactory makeEngine, QObject* parent) : QObject(parent), makeEngine_(std::move(makeEngine)) {}

Player::~Player() {
  // The engine goes first, and announces nothing on its way out.
  if (engine_) disconnect(engine_.get(), nullptr, this, nullptr);
  engine_.reset();
}

MediaPlayer* Player::needEngine() {
  // After a failed attempt this returns nullptr without calling the factory again.
  if (engine_ || engineFailed_) return engine_.get();
  std::unique_ptr<MediaPlayer> engine = makeEngine_();
  if (!engine) {
    engineFailed_ = true;  // before the announcement: its handler may run a nested event loop
    emit engineFailed();
    return nullptr;
  }
  // The engine starts at the volume set while there was none.
  engine->setVolume(volume_);
  if (videoPanel_) engine->attachVideo(videoPanel_);
  connect(engine.get(), &MediaPlayer::stateChanged, this, &Player::onEngineState);
  // The title is read back through mediaTitle, so listeners get the engine's current value.
  connect(engine.get(), &MediaPlayer::mediaTitleChanged, this, [this] { emit mediaTitleChanged(mediaTitle()); });
  connect(engine.get(), &MediaPlayer::streamRecordFailed, this, &Player::streamRecordFailed);
  engine_ = std::move(engine);
  return engine_.get();
}

void Player::onEngineState(const PlayerState& state) {
  state_ = state;
  emit stateChanged(state);
  // Ended by itself: stop (or pause) once more, so the engine stands still for sure.
  if ((state.kind == PlayerState::Kind::Paused || state.kind == PlayerState::Kind::Stopped) && !stopping_)
    stopOrPause();
}

void Player::load(const QString& address, StopAction stopAction, const StreamHeaders& headers) {
  // Stored even for an empty address, so it applies to whatever is loaded next.
  stopAction_ = stopAction;
  // Emptying a player that has nothing loaded changes nothing, and makes no engine.
  if (MediaPlayer* engine = address.isEmpty() ? engine_.get() : needEngine()) {
    // Unloading sends empty headers, so none are held over for the next address.
    engine->setRequestHeaders(address.isEmpty() ? StreamHeaders{} : headers);
    engine->setUrl(address);
  }
}

QString Player::address() const { return engine_ ? engine_->url() : QString(); }

bool Player::hasMedia() const { return engine_ && engine_->hasCurrentMedia(); }

void Player::play() {
  if (engine_) engine_->play();
}

void Player::stopOrPause() {
  // With nothing loaded there is nothing to stop or pause.
  if (!engine_ || engine_->url().isEmpty()) return;
  stopping_ = true;  // the engine announces the stop within the call
  if (stopAction_ == StopAction::Pause)
    engine_->pause();
  else
    engine_->stop();
  stopping_ = false;
}

void Player::startOrStop() {
  if (!engine_) return;
  if (startButtonStops(state_))
    stopOrPause();
  else
    play();
}

// Unlike stopOrPause, this always stops, whatever stopAction_ says, and also when no address is
// loaded.
void Player::stop() {
  if (!engine_) return;
  stopping_ = true;
  engine_->stop();
  stopping_ = false;
}

void Player::toggleFullScreen() {
  if (!engine_) return;
  if (engine_->fullScreen()) {
    engine_->setFullScreen(false);
    return;
  }
  // Leaving full screen is always allowed; entering needs loaded media and a state that
  // fullScreenAllowed accepts.
  if (engine_->hasCurrentMedia() && fullScreenAllowed(state_)) engine_->setFullScreen(true);
}

bool Player::fullScreen() const { return engine_ && engine_->fullScreen(); }

void Player::setVolume(int level) {
  // Out-of-range levels are clamped: 150 becomes 100 and -5 becomes 0.
  volume_ = qBound(0, level, 100);
  if (engine_) engine_->setVolume(volume_);
}

// Once the engine exists its own value is the answer.
int Player::volume() const { return engine_ ? engine_->volume() : volume_; }

QString Player::mediaTitle() const { return engine_ ? engine_->mediaTitle() : QString(); }

void Player::setStreamRecordFile(const QString& path) {
  // Ending a recording with an empty path never makes an engine.
  if (MediaPlayer* engine = path.isEmpty() ? engine_.get() : needEngine()) engine->setStreamRecordFile(path);
}

void Player::attachVideo(QWidget* panel) {
  // Kept so that an engine made later is attached to this panel in needEngine.
  videoPanel_ = panel;
  if (engine_) engine_->attachVideo(panel);
}

void Player::fitVideo() {
  if (engine_) engine_->fitVideo();
}

QWidget* Player::videoWidget() const { return engine_ ? engine_->videoWidget() : nullptr; }
