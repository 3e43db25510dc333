#pragma once

// Installation check of the media engine (libmpv), loaded at run time.

#include <QString>

// The library tried unless a caller names another (tests name a missing one).
inline const QString kDefaultPlayerLibrary = QStringLiteral("libmpv.so.2");

// The lowest libmpv client API we support, packed as mpv packs it (major << 16 | minor): 1.108,
// whose playlist entry ids tell the events of an earlier stream apart.
inline constexpr unsigned long kMinimumPlayerApiVersion = (1ul << 16) | 108ul;

// libmpv's own client API version; 0 when the library cannot be loaded, lacks an entry point we
// use, or speaks a client API we cannot drive. The library is not kept loaded by this check.
unsigned long PlayerApiVersion(const QString& library = kDefaultPlayerLibrary);
