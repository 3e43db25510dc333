/*
 * Stores volume, mute and the last channel as decimal text in the Playback group. Each getter
 * parses through readNumber and then applies its own range, so a bad value behaves like a missing
 * one.
 */
#include "settings/playback_settings.h"

namespace {

const QString kVolume = QStringLiteral("volume");
const QString kMuted = QStringLiteral("muted");
const QString kLastChannel = QStringLiteral("last_channel");

}  // namespace

std::optional<int> PlaybackSettings::readNumber(const QString& name) const {
  bool ok = false;
  // toInt fails on empty text as well as on non-digits, so a missing value and "abc" both give
  // nullopt.
  const int value = store_.readString(kPlaybackGroup, name).trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> PlaybackSettings::volume() const {
  const std::optional<int> value = readNumber(kVolume);
  // A stored 120 or -5 reads as absent, and 100 stays 100.
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return value;
}

SaveResult PlaybackSettings::saveVolume(int volume) const {
  return store_.writeInteger(kPlaybackGroup, kVolume, volume);
}

// Any positive number means muted; 0, a negative number or unreadable text means not muted.
bool PlaybackSettings::muted() const { return readNumber(kMuted).value_or(0) > 0; }

SaveResult PlaybackSettings::saveMuted(bool muted) const {
  return store_.writeInteger(kPlaybackGroup, kMuted, muted ? 1 : 0);
}

std::optional<int32_t> PlaybackSettings::lastChannel() const {
  const std::optional<int> id = readNumber(kLastChannel);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

SaveResult PlaybackSettings::saveLastChannel(int32_t id) const {
  return store_.writeInteger(kPlaybackGroup, kLastChannel, id);
}
