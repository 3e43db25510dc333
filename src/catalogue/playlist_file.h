#pragma once

// Playlist files in and out: .m3u/.m3u8 (with #EXTINF names, the IPTV attributes tvg-id,
// tvg-name, tvg-logo, group-title, tvg-country and tvg-language, #EXTGRP, and the request headers
// a stream needs in VLC's, Kodi's and TiviMate's forms), .pls and, from files, the metafiles
// (.asx, .xspf, .ram, ASF reference) are read into entries that can become user channels; a
// channel list is written back as .m3u with its attributes and headers. An HLS playlist (the
// segments or the variants of one stream) is told apart and not read as a channel list.
//
// Playlists come from anywhere, so reading is bounded (file size, entries, line length, attributes per
// line and their length) and linear in the file, and never yields a name or address userdef.dat
// cannot hold. Any case, UTF-8 with or without BOM, UTF-16 with BOM (or recognisably without)
// and CR LF, CR or LF line ends are read.

#include "catalogue/channel_attributes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

struct PlaylistEntry {
  QString name;    // never empty, no line breaks or "|", at most 255 bytes as UTF-8
  QByteArray url;  // an absolute address with a scheme, no blanks, line breaks or "|"
  QString group;   // the entry's group title, "" when none
  // What the list said beyond name and address (groupTitle is the group title uncut).
  ChannelAttributes attributes{};
};

enum class PlaylistKind {
  Channels,     // a list of channels (also an empty one)
  HlsMedia,     // the segment list of one HLS stream
  HlsVariants,  // an HLS variant list: one stream in several qualities
};

struct PlaylistReadResult {
  std::vector<PlaylistEntry> entries;
  int skipped = 0;  // entries dropped because an address was missing, local, too long or unusable
  QString error;    // set when the file as a whole is not a channel list; then entries is empty
  PlaylistKind kind = PlaylistKind::Channels;  // an HLS kind comes with an error that says so
  // The first #EXTM3U header's x-tvg-url (or url-tvg), as written: it may list several
  // comma-separated addresses.
  QString guideUrl{};
};

// Files larger than this are refused before they are read (a real list of 100,000 channels
// with long logo addresses is 30 to 40 MiB).
inline constexpr qint64 kMaxPlaylistBytes = 128 * 1024 * 1024;
// A line longer than this is not part of any sensible playlist entry.
inline constexpr int kMaxPlaylistLineBytes = 64 * 1024;
// Entries beyond this many are dropped (counted in skipped): each costs a few hundred bytes
// however short its lines are.
inline constexpr int kMaxPlaylistEntries = 500'000;
// Attributes beyond this many on one line, and values longer than this, are dropped. The same
// bounds hold for an entry's headers and player options.
inline constexpr int kMaxPlaylistAttributes = 64;
inline constexpr int kMaxPlaylistAttributeBytes = 4 * 1024;

// Reads a playlist's bytes; the format is taken from the content ("[playlist]" for .pls, else M3U).
PlaylistReadResult parsePlaylist(QByteArrayView bytes);
// Reads the file, refusing one larger than kMaxPlaylistBytes. ASX, XSPF, ASF reference and RAM
// files are read too (catalogue/metafile.h): one entry each, at its first address.
PlaylistReadResult readPlaylistFile(const QString& path);

// An extended M3U in UTF-8: "#EXTM3U" (with x-tvg-url when guideUrl is given), then per entry
// "#EXTINF:-1" with its tvg-id, tvg-name, tvg-logo, tvg-country, tvg-language and group-title
// (each only when set; the group title is the attributes' or else the entry's group; a '"' in
// a value becomes "'"), ",name", the user agent and referrer as #EXTVLCOPT lines, the further
// #EXTVLCOPT options, the other headers as one #EXTHTTP JSON line, and the address. An entry
// without attributes is "#EXTINF:-1 group-title=...,name" and its address.
QByteArray writeM3u(const std::vector<PlaylistEntry>& entries, const QString& guideUrl = {});
