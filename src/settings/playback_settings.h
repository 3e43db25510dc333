#pragma once

// The playback group ("Playback"): volume, mute and the last channel chosen, kept apart from
// the view group so the view settings keep exactly their values. Decimal text like the other
// groups; a value that is missing, not a number or out of range reads as absent.

#include "settings/settings_store.h"

#include <optional>

inline const QString kPlaybackGroup = QStringLiteral("Playback");

class PlaybackSettings {
 public:
  explicit PlaybackSettings(const SettingsStore& store) : store_(store) {}

  // The player's output level, 0 to 100.
  std::optional<int> volume() const;
  SaveResult saveVolume(int volume) const;
  bool muted() const;
  SaveResult saveMuted(bool muted) const;
  // The id of the channel chosen last (ids are positive).
  std::optional<int32_t> lastChannel() const;
  SaveResult saveLastChannel(int32_t id) const;

 private:
  std::optional<int> readNumber(const QString& name) const;
  const SettingsStore& store_;
};
