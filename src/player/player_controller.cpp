#include "player/player_controller.h"

#include "player/player_version.h"
#include "settings/service_settings.h"
#include "settings/volume_scale.h"

#include <QUrl>

PlayerController::PlayerController(CatalogueModel& model, const SettingsStore& settings, PlayerHost& host,
                                   QObject* parent)
    : QObject(parent), model_(model), settings_(settings), host_(host) {}

PlayerController::~PlayerController() = default;

QString PlayerController::downloadPage() const { return PlayerDownloadPage(settings_); }

void PlayerController::offerDownload() {
  if (host_.ask(kPlayerRequiredQuestion)) host_.openPage(QUrl(downloadPage()));
}

bool PlayerController::createPlayer(QWidget* videoPanel, const MpvPlayerOptions& options) {
  const QString library = options.library.isEmpty() ? kDefaultPlayerLibrary : options.library;
  // Only checked here; the engine itself is made when first needed.
  if (PlayerApiVersion(library) < kMinimumPlayerApiVersion) {
    refuseToRun();
    return false;
  }
  player_ = std::make_unique<DeferredPlayer>(
      [options]() -> std::unique_ptr<MediaPlayer> { return MpvPlayer::create(options); });
  // An engine that loads but will not start is as unusable as a missing one.
  connect(player_.get(), &DeferredPlayer::engineFailed, this, &PlayerController::refuseToRun);
  player_->attachVideo(videoPanel);
  player_->setVolume(kInitialPlayerVolume);
  connect(player_.get(), &MediaPlayer::stateChanged, this, &PlayerController::onPlayerStateChanged);
  connect(player_.get(), &MediaPlayer::mediaTitleChanged, this,
          [this] { emit mediaTitleChanged(player_->mediaTitle()); });
  // Auto start is off by design of MediaPlayer: setURL only loads.
  player_->stop();
  return true;
}

void PlayerController::refuseToRun() {
  offerDownload();
  host_.endProgram();
}

MpvPlayer* PlayerController::engine() const {
  // The only engine made here.
  return player_ ? static_cast<MpvPlayer*>(player_->engine()) : nullptr;
}

QString PlayerController::mediaTitle() const { return player_ ? player_->mediaTitle() : QString(); }

Channel* PlayerController::channelAtRow(int row) {
  if (row < 0 || static_cast<size_t>(row) >= model_.visibleIndex.size()) return nullptr;
  const int32_t position = model_.visibleIndex[static_cast<size_t>(row)];
  if (position < 0 || static_cast<size_t>(position) >= model_.catalogue.channels.size()) return nullptr;
  return &model_.catalogue.channels[static_cast<size_t>(position)];
}

void PlayerController::setUrl(const QString& address) {
  if (player_) player_->setURL(address);
}

void PlayerController::fitVideo() {
  if (player_) player_->fitVideo();
}

void PlayerController::startOrStop() {
  if (!player_) return;
  if (StartButtonStops(state_))
    pauseOrStop();
  else
    playSelected();
}

void PlayerController::playSelected() {
  if (!player_) return;
  player_->play();
}

void PlayerController::pauseOrStop() {
  if (!player_ || player_->URL().isEmpty()) return;
  if (model_.catalogue.filter.category == kGroupVideo)
    player_->pause();
  else
    player_->stop();
}

void PlayerController::onPlayerStateChanged(const PlayerState& state) {
  state_ = state;
  emit stateChanged(state);
  switch (state.kind) {
    case PlayerState::Kind::Paused:
    case PlayerState::Kind::Stopped:
      // Ended by itself: stop (pause in Video) once more, so the engine stands still for sure.
      pauseOrStop();
      break;
    case PlayerState::Kind::Playing: submitIfNew(); break;
    case PlayerState::Kind::Error:
      host_.showError(state.errorText);
      if (const int row = host_.currentRow(); row >= 0) host_.reportBadChannel(row);
      break;
    default: break;
  }
}

void PlayerController::submitIfNew() {
  const Channel* channel = channelAtRow(host_.currentRow());
  if (!channel || channel->userDefined != 1 || channel->sent != 0) return;
  // The submission runs a nested event loop; a second "Playing" of the same channel in the
  // meantime must not send it twice.
  const int32_t id = channel->id;
  if (submitting_.contains(id)) return;
  submitting_.insert(id);
  host_.submitNewChannel(host_.currentRow());
  submitting_.remove(id);
  // Marked whatever the outcome, on the channel current now (the list may have moved).
  if (Channel* current = channelAtRow(host_.currentRow())) current->sent = 1;
}

void PlayerController::toggleFullScreen() {
  if (player_ && player_->fullScreen()) {
    player_->setFullScreen(false);
    return;
  }
  if (!player_ || !player_->hasCurrentMedia() || !FullScreenAllowed(state_)) return;
  player_->setFullScreen(true);
}

void PlayerController::volumeMoved(int position) {
  if (player_) player_->setVolume(VolumeLevelAt(position));
}

void PlayerController::toggleMute() {
  if (!player_) return;
  player_->setVolume(0);
  host_.setVolumePosition(0);
}
