#pragma once

// Playlists in and out of the catalogue. In: each entry with a playable network address that
// the catalogue does not hold yet becomes a user channel of the chosen category. Out: channels
// become playlist entries. No widgets and no files: the window's commands read and write them.

#include "catalogue/model.h"
#include "catalogue/playlist_file.h"

#include <QString>
#include <vector>

struct PlaylistImportResult {
  int added = 0;
  int duplicates = 0;  // the address is in the catalogue already (or earlier in the playlist)
  int unplayable = 0;  // not a network stream the player may open
  QString summary;     // what the user is told
};

// Appends the entries to catalogue as user channels of category (kGroupTv, kGroupRadio or
// kGroupVideo). Addresses are compared as the channel dialog compares them: ASCII letters
// without case, surrounding blanks ignored. A group title that names a catalogue genre sets the
// genre; any other group title is kept as the comment. unusable: entries the playlist reader
// dropped already, counted in the summary.
PlaylistImportResult importPlaylistEntries(Catalogue& catalogue, const std::vector<PlaylistEntry>& entries,
                                           int category, int unusable = 0);

// The channels at these positions of catalogue.channels as playlist entries (group title: genre).
std::vector<PlaylistEntry> playlistEntriesOf(const Catalogue& catalogue, const std::vector<int32_t>& positions);
// Positions of the favourite channels of every category, in catalogue order.
std::vector<int32_t> favoritePositions(const Catalogue& catalogue);
