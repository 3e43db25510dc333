#pragma once

// Playlist files in and out: .m3u/.m3u8 (with #EXTINF names and group titles), .pls and, from
// files, the metafiles (.asx, .xspf, .ram, ASF reference) are read
// into entries that can become user channels; a channel list is written back as .m3u. Playlists
// come from anywhere, so reading is bounded and never yields a field userdef.dat cannot hold.

#include "catalogue/channel_attributes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

struct PlaylistEntry {
  QString name;    // never empty, no line breaks or "|", at most 255 bytes as UTF-8
  QByteArray url;  // an absolute address with a scheme, no blanks, line breaks or "|"
  QString group;   // the entry's group title, "" when none
  ChannelAttributes attributes;
};

struct PlaylistReadResult {
  std::vector<PlaylistEntry> entries;
  int skipped = 0;  // entries dropped because an address was missing, local, too long or unusable
  QString error;    // set when the file as a whole is not a playlist; then entries is empty
};

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxPlaylistBytes = 8 * 1024 * 1024;
// A line longer than this is not part of any sensible playlist entry.
inline constexpr int kMaxPlaylistLineBytes = 64 * 1024;

// Reads a playlist's bytes; the format is taken from the content ("[playlist]" for .pls, else M3U).
PlaylistReadResult parsePlaylist(QByteArrayView bytes);
// Reads the file, refusing one larger than kMaxPlaylistBytes. ASX, XSPF, ASF reference and RAM
// files are read too (catalogue/metafile.h): one entry each, at its first address.
PlaylistReadResult readPlaylistFile(const QString& path);

// An extended M3U in UTF-8: "#EXTM3U", then "#EXTINF:-1 group-title=...,name" and the address.
QByteArray writeM3u(const std::vector<PlaylistEntry>& entries);
