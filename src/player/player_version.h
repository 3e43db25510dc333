#pragma once

// Installation check of the media engine (libmpv), loaded at run time.

#include <QString>
#include <cstdint>

// The library tried unless a caller names another (tests name a missing one).
inline const QString kDefaultPlayerLibrary = QStringLiteral("libmpv.so.2");

// Versions are packed as major * 65536 + minor; below this the engine is not usable.
inline constexpr int32_t kMinimumPlayerVersion = 458752;  // 7.0

// 0 when the library cannot be loaded, lacks an entry point we use, or speaks a client API we
// cannot drive. Otherwise mpv's client API version shifted up by seven majors, so every usable
// engine packs to 7.0 or above (client API 2.0 gives 9.0).
int32_t PlayerApiVersion(const QString& library = kDefaultPlayerLibrary);
