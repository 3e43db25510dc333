#include "shell/playback_reports.h"

#include "service/service_notices.h"
#include "ui/prompts.h"

#include <QTimer>

PlaybackReports::PlaybackReports(CatalogueModel& model, std::function<int()> currentRow,
                                 const SettingsStore& settings, QObject* parent)
    : QObject(parent), model_(model), currentRow_(std::move(currentRow)), settings_(settings) {}

Channel* PlaybackReports::channelAtRow(int row) {
  if (row < 0 || static_cast<size_t>(row) >= model_.visibleIndex.size()) return nullptr;
  const int32_t position = model_.visibleIndex[static_cast<size_t>(row)];
  if (position < 0 || static_cast<size_t>(position) >= model_.catalogue.channels.size()) return nullptr;
  return &model_.catalogue.channels[static_cast<size_t>(position)];
}

void PlaybackReports::follow(const PlayerState& state) {
  // The box and the notices run nested event loops: they wait until the announcement is over,
  // so the player and every other listener have seen the state before anything is shown.
  switch (state.kind) {
    case PlayerState::Kind::Playing:
      QTimer::singleShot(0, this, &PlaybackReports::submitIfNew);
      break;
    case PlayerState::Kind::Error:
      QTimer::singleShot(0, this, [this, text = state.errorText] { reportFailure(text); });
      break;
    default: break;
  }
}

void PlaybackReports::reportFailure(const QString& text) {
  // One box at a time: a failure announced while the box of another is up is that same
  // playback failing again, not news for the user.
  if (reporting_) return;
  reporting_ = true;
  const int row = currentRow_();  // the failed channel's row; the box keeps the list still
  prompts().tell(PromptIcon::Error, text);
  // A playlist's channels are not the service's to hear about.
  const Channel* channel = channelAtRow(row);
  if (channel && channel->userDefined != kPlaylistChannel) sendBadChannelReport(model_, row, settings_);
  reporting_ = false;
}

void PlaybackReports::submitIfNew() {
  const Channel* channel = channelAtRow(currentRow_());
  if (!channel || channel->userDefined != kUserChannel || channel->sent != 0) return;
  // The submission runs a nested event loop; a second "Playing" of the same channel in the
  // meantime must not send it twice.
  const int32_t id = channel->id;
  if (submitting_.contains(id)) return;
  submitting_.insert(id);
  sendNewChannel(model_, currentRow_(), settings_);
  submitting_.remove(id);
  // Marked whatever the outcome, on the channel current now (the list may have moved).
  if (Channel* current = channelAtRow(currentRow_())) current->sent = 1;
}
