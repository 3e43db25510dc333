#pragma once

// What the program tells about playback beyond the player panel: the first "Playing" of a user
// channel not yet sent submits it to the service; a failure shows one error box and, once the
// box is closed, sends one bad-channel report for the channel that failed.

#include "catalogue/model.h"
#include "player/player_state.h"
#include "settings/settings_store.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

class PlaybackReports : public QObject {
  Q_OBJECT
 public:
  // currentRow: the list's selected row, -1 when none; the channel a report is about.
  PlaybackReports(CatalogueModel& model, std::function<int()> currentRow, const SettingsStore& settings,
                  QObject* parent = nullptr);

  // Connected to Player::stateChanged.
  void follow(const PlayerState& state);

 private:
  void submitIfNew();
  void reportFailure(const QString& text);
  Channel* channelAtRow(int row);

  CatalogueModel& model_;
  std::function<int()> currentRow_;
  const SettingsStore& settings_;
  QSet<int32_t> submitting_;  // ids whose submission is under way
  bool reporting_ = false;    // an error box or its report is under way
};
