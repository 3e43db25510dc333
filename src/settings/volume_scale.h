#pragma once

// The window's volume slider and the player's output level: the slider has 20 steps, the
// level (0 to 100, also what the playback group stores) is 5 times the slider's position.
// Everything that turns one into the other uses these.

#include <cmath>

inline constexpr int kVolumeSteps = 20;
inline constexpr int kVolumeLevelPerStep = 100 / kVolumeSteps;

// The player's level for a slider position.
constexpr int volumeLevelAt(int position) { return kVolumeLevelPerStep * position; }
// The slider position nearest a level (halfway rounds up), for a stored level between steps.
constexpr int volumePositionOf(int level) { return (level + kVolumeLevelPerStep / 2) / kVolumeLevelPerStep; }
// The position as a share of the whole range, 0.0 to 1.0 (the MPRIS volume), and back.
constexpr double volumeShareAt(int position) { return static_cast<double>(position) / kVolumeSteps; }
inline int volumePositionOfShare(double share) { return static_cast<int>(std::lround(share * kVolumeSteps)); }
