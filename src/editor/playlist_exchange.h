#pragma once

// Playlists in and out of the catalogue. In: each entry with a playable network address that
// the catalogue does not hold yet becomes a user channel of the chosen category, its playlist
// attributes kept in CatalogueModel::attributes. Out: channels become playlist entries with
// their attributes. No widgets and no files: the window's commands read and write them.
//
// An import has two halves so that a large list never holds the window: prepareImport does the
// work (duplicates through an index of the catalogue's addresses, the records made) on any
// thread from a snapshot taken on the window's thread; applyImport only hands out ids and
// appends.

#include "catalogue/model.h"
#include "catalogue/playlist_file.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

struct PlaylistImportResult {
  int added = 0;
  int duplicates = 0;  // the address is in the catalogue already (or earlier in the playlist)
  int unplayable = 0;  // not a network stream the player may open
  QString summary;     // what the user is told
};

// What an import reads of the catalogue, copied on the window's thread (the texts are shared,
// not copied, so this costs a pass over the records and no more).
struct ImportSnapshot {
  std::vector<ChannelText> urls;  // every channel's address
  QList<CatalogueName> genres;
};
ImportSnapshot importSnapshotOf(const Catalogue& catalogue);

// The channels an import adds, ready to append.
struct PreparedImport {
  int category = kGroupTv;
  std::vector<Channel> channels;              // without ids
  std::vector<ChannelAttributes> attributes;  // channels[i]'s
  int duplicates = 0;
  int unplayable = 0;
  int unusable = 0;
  bool cancelled = false;  // cancel was set: nothing is to be added
};

// Runs on any thread. Addresses are compared as the channel dialog compares them: ASCII letters
// without case, surrounding blanks ignored. A group title that names a catalogue genre sets the
// genre; any other is shown as the channel's genre text (genre id 0) and kept in the attributes.
// progress, when set, is called now and then with the entries done; cancel is polled as often.
PreparedImport prepareImport(const ImportSnapshot& snapshot, const std::vector<PlaylistEntry>& entries, int category,
                             int unusable = 0, const std::atomic<bool>* cancel = nullptr,
                             const std::function<void(int done)>& progress = {});
// On the window's thread: gives the channels user ids, appends them and their attributes.
PlaylistImportResult applyImport(CatalogueModel& model, PreparedImport&& prepared);

// Both halves at once, for small lists and tests. unusable: entries the playlist reader dropped
// already, counted in the summary.
PlaylistImportResult importPlaylistEntries(CatalogueModel& model, const std::vector<PlaylistEntry>& entries,
                                           int category, int unusable = 0);

// The text shown for a prepared import that added nothing to show yet, and for a result.
QString importSummary(const PlaylistImportResult& result, int category, int unusable);

// The channels at these positions of catalogue.channels as playlist entries (group title: the
// kept group, else the genre), with their attributes.
std::vector<PlaylistEntry> playlistEntriesOf(const CatalogueModel& model, const std::vector<int32_t>& positions);
// Positions of the favourite channels of every category, in catalogue order.
std::vector<int32_t> favoritePositions(const Catalogue& catalogue);
