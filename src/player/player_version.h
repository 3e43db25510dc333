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
// Takes the answer of startPlayerCheck for the same library when there is one.
unsigned long playerApiVersion(const QString& library = kDefaultPlayerLibrary);

// Starts playerApiVersion's check of library in a child process, at the top of main. Opening
// libmpv and closing it again leaves about 5 MB of the libraries it pulls in mapped for good
// (those that cannot be unloaded); in a child none of them enters this process, and the check
// runs beside the program's own start. Does nothing once this process has a second thread:
// a child forked then could find a lock held forever.
void startPlayerCheck(const QString& library = kDefaultPlayerLibrary);
