/*
 * Forwards every MediaPlayer call to an engine built by the factory on first need, and answers
 * with idle defaults until then. needEngine is the one place the engine is built: it hands over
 * the kept volume and video panel and relays the engine's three signals as this player's own. Only
 * setURL and setStreamRecordFile with a non-empty argument build it; every other call just checks
 * engine_. A failed build sets failed_ for good, so the factory runs at most once per player.
 */
#include "player/deferred_player.h"

#include <QWidget>
#include <utility>

DeferredPlayer::DeferredPlayer(EngineFactory makeEngine, QObject* parent)
    : MediaPlayer(parent), makeEngine_(std::move(makeEngine)) {}

// Disconnecting before reset keeps signals the engine sends while it is being destroyed from
// reaching this player, which is itself half destroyed.
DeferredPlayer::~DeferredPlayer() {
  // The engine goes first, and announces nothing on its way out.
  if (engine_) disconnect(engine_.get(), nullptr, this, nullptr);
  engine_.reset();
}

MediaPlayer* DeferredPlayer::needEngine() {
  // Returns at once when the engine exists or has failed; failed_ never clears, so later calls
  // return nullptr without running the factory again.
  if (engine_ || failed_) return engine_.get();
  std::unique_ptr<MediaPlayer> engine = makeEngine_();
  if (!engine) {
    failed_ = true;  // before the announcement: its handler may run a nested event loop
    emit engineFailed();
    return nullptr;
  }
  // The engine takes what was set while there was none, so setVolume(40) before the first address
  // gives an engine at 40.
  engine->setVolume(volume_);
  if (videoPanel_) engine->attachVideo(videoPanel_);
  connect(engine.get(), &MediaPlayer::stateChanged, this, &MediaPlayer::stateChanged);
  connect(engine.get(), &MediaPlayer::mediaTitleChanged, this, &MediaPlayer::mediaTitleChanged);
  connect(engine.get(), &MediaPlayer::streamRecordFailed, this, &MediaPlayer::streamRecordFailed);
  engine_ = std::move(engine);
  return engine_.get();
}

void DeferredPlayer::setURL(const QString& address) {
  // Emptying a player that has nothing loaded changes nothing.
  if (MediaPlayer* engine = address.isEmpty() ? engine_.get() : needEngine()) engine->setURL(address);
}

QString DeferredPlayer::URL() const { return engine_ ? engine_->URL() : QString(); }

// Without an engine nothing is loaded, which is all these three would look at.
void DeferredPlayer::play() {
  if (engine_) engine_->play();
}

void DeferredPlayer::stop() {
  if (engine_) engine_->stop();
}

void DeferredPlayer::pause() {
  if (engine_) engine_->pause();
}

void DeferredPlayer::setVolume(int volume) {
  // Clamped here as well, so volume() gives the same 0 to 100 answer before the engine exists: 150
  // is kept as 100.
  volume_ = qBound(0, volume, 100);
  if (engine_) engine_->setVolume(volume_);
}

int DeferredPlayer::volume() const { return engine_ ? engine_->volume() : volume_; }

bool DeferredPlayer::hasCurrentMedia() const { return engine_ && engine_->hasCurrentMedia(); }

PlayerState DeferredPlayer::state() const {
  return engine_ ? engine_->state() : PlayerState::of(PlayerState::Kind::Idle);
}

void DeferredPlayer::setFullScreen(bool on) {
  if (engine_) engine_->setFullScreen(on);
}

bool DeferredPlayer::fullScreen() const { return engine_ && engine_->fullScreen(); }

QString DeferredPlayer::mediaTitle() const { return engine_ ? engine_->mediaTitle() : QString(); }

void DeferredPlayer::setStreamRecordFile(const QString& path) {
  // As with setURL, asking for a recording builds the engine, while stopping one with "" when
  // there is no engine calls nothing.
  if (MediaPlayer* engine = path.isEmpty() ? engine_.get() : needEngine()) engine->setStreamRecordFile(path);
}

void DeferredPlayer::attachVideo(QWidget* panel) {
  // Kept as a QPointer, which reads null once the panel is deleted, so an engine made later is
  // never handed a dead widget.
  videoPanel_ = panel;
  if (engine_) engine_->attachVideo(panel);
}

void DeferredPlayer::fitVideo() {
  if (engine_) engine_->fitVideo();
}

QWidget* DeferredPlayer::videoWidget() const { return engine_ ? engine_->videoWidget() : nullptr; }
