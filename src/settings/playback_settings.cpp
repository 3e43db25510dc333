#include "settings/playback_settings.h"

namespace {

const QString kVolume = QStringLiteral("volume");
const QString kMuted = QStringLiteral("muted");
const QString kLastChannel = QStringLiteral("last_channel");

}  // namespace

std::optional<int> PlaybackSettings::readNumber(const QString& name) const {
  bool ok = false;
  const int value = store_.readString(kPlaybackKeyPath, name).trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> PlaybackSettings::volume() const {
  const std::optional<int> value = readNumber(kVolume);
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return value;
}

void PlaybackSettings::saveVolume(int volume) const { store_.writeInteger(kPlaybackKeyPath, kVolume, volume); }

bool PlaybackSettings::muted() const { return readNumber(kMuted).value_or(0) > 0; }

void PlaybackSettings::saveMuted(bool muted) const { store_.writeInteger(kPlaybackKeyPath, kMuted, muted ? 1 : 0); }

std::optional<int32_t> PlaybackSettings::lastChannel() const {
  const std::optional<int> id = readNumber(kLastChannel);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

void PlaybackSettings::saveLastChannel(int32_t id) const { store_.writeInteger(kPlaybackKeyPath, kLastChannel, id); }
