/*
 * Forwards MPRIS2 methods and property writes to MprisTarget and checks the target's current state
 * first, so a client's request that does not fit that state does nothing.
 */
#include "desktop/mpris_adaptors.h"

#include "desktop/mpris_metadata.h"

#include <algorithm>
#include <cmath>

MprisRootAdaptor::MprisRootAdaptor(MprisTarget& target, QObject* parent)
    : QDBusAbstractAdaptor(parent), target_(target) {}

void MprisRootAdaptor::Raise() { target_.raise(); }
void MprisRootAdaptor::Quit() { target_.quit(); }

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisTarget& target, QObject* parent)
    : QDBusAbstractAdaptor(parent), target_(target) {}

// Stopped and any value outside the two named cases fall through to the same answer.
QString MprisPlayerAdaptor::playbackStatus() const {
  switch (target_.playback()) {
    case MprisPlayback::Playing: return QStringLiteral("Playing");
    case MprisPlayback::Paused: return QStringLiteral("Paused");
    case MprisPlayback::Stopped: break;
  }
  return QStringLiteral("Stopped");
}

QVariantMap MprisPlayerAdaptor::metadata() const {
  return mprisMetadata({target_.channelKey(), target_.channelName(), target_.nowPlaying(), target_.artUrl()});
}

void MprisPlayerAdaptor::setVolume(double level) {
  // Values outside 0..1 (a client's arithmetic) are clamped, not refused.
  if (std::isnan(level)) return;
  // NaN is dropped above because std::clamp would pass it through, since every comparison with NaN
  // is false; e.g. 1.3 becomes 1.0 and -0.2 becomes 0.0.
  target_.setVolume(std::clamp(level, 0.0, 1.0));
}

// Only a playing target is paused; Paused or Stopped stays as it is.
void MprisPlayerAdaptor::Pause() {
  if (target_.playback() == MprisPlayback::Playing) target_.pause();
}

// Playing pauses; otherwise the target plays only when it can, so a toggle with nothing to play is
// ignored.
void MprisPlayerAdaptor::PlayPause() {
  if (target_.playback() == MprisPlayback::Playing)
    target_.pause();
  else if (target_.canPlay())
    target_.play();
}

void MprisPlayerAdaptor::Play() {
  if (target_.playback() != MprisPlayback::Playing && target_.canPlay()) target_.play();
}
