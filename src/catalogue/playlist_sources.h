#pragma once

// Playlists the user subscribes to ("playlist sources"): each one's channels are rebuilt from its
// playlist (an http(s) address or a local file) and listed as channels of a source of their own.
// No network here: the window fetches the bytes and hands them in; this part reads them, keeps
// the files and merges the channels into the model.
//
// Files, in the data folder's "playlists/" folder, each replaced atomically:
//   sources.json  the list and the chosen maximum age
//   <id>.m3u      the source's last good copy, the bytes as fetched
//   <id>.ids      the source's key -> channel number map and its next number
// A refresh writes <id>.m3u, then <id>.ids, then sources.json; a kill between two of them leaves
// a copy whose new channels get new numbers at the next start, nothing worse.
//
// Channel ids: source n's channels have ids kPlaylistIdBase + n * kPlaylistIdsPerSource + number,
// so the source is known from the id alone. A channel's number is kept across refreshes by its
// key (its address without ASCII case; "#2", "#3", ... for the same address again), so its id
// and favourite mark stay while it is in the playlist.

#include "catalogue/model.h"
#include "catalogue/playlist_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <unordered_map>
#include <vector>

inline constexpr int kMaxPlaylistSources = 1000;
inline constexpr int32_t kPlaylistIdBase = 1'000'000'000;
inline constexpr int32_t kPlaylistIdsPerSource = 1'000'000;
inline constexpr int kDefaultSourceMaxAgeHours = 24;

inline constexpr char kPlaylistSourcesFolder[] = "playlists";
inline constexpr char kPlaylistSourcesFileName[] = "sources.json";

struct PlaylistSource {
  int id = 0;  // 1 .. kMaxPlaylistSources
  QString name;
  QString location;  // an http(s) address or a local file path
  int category = kGroupTv;
  QDateTime refreshed;  // UTC, the last good refresh; invalid when there was none
  QString lastError;    // why the last refresh failed; "" after a good one
  QString guideUrl;     // the playlist header's x-tvg-url / url-tvg
  bool isRemote() const;
};

struct PlaylistSources {
  std::vector<PlaylistSource> list;
  int maxAgeHours = kDefaultSourceMaxAgeHours;  // refreshed at start when older
  const PlaylistSource* find(int id) const;
  PlaylistSource* find(int id);
};

// A source's channel numbers by key. The next number lives here, not in sources.json, so that
// the map and the number it was made with are always written together.
struct SourceIdMap {
  std::unordered_map<QByteArray, int32_t> numbers;
  int32_t nextNumber = 1;
};

// The source a channel id belongs to; 0 for ids outside every source's range.
inline int playlistSourceOf(int32_t id) {
  if (id < kPlaylistIdBase + kPlaylistIdsPerSource) return 0;
  return static_cast<int>((id - kPlaylistIdBase) / kPlaylistIdsPerSource);
}
inline int32_t playlistChannelId(int sourceId, int32_t number) {
  return kPlaylistIdBase + sourceId * kPlaylistIdsPerSource + number;
}

QString playlistSourcesFolderIn(const QString& dataDir);
QString lastGoodCopyPath(const QString& dataDir, int sourceId);

struct PlaylistSourcesRead {
  PlaylistSources sources;
  // Set when sources.json could not be read: it was moved aside (movedTo) and the list is empty.
  QString problem;
  QString movedTo;
};
// A missing file is an empty list. A damaged one is moved to "sources.json.damaged" (".2", ...
// when taken), never overwritten.
PlaylistSourcesRead readPlaylistSources(const QString& dataDir);
// Creates the folder when missing; on failure errorText says why and the old file stays.
bool writePlaylistSources(const PlaylistSources& sources, const QString& dataDir, QString* errorText);

// A missing or unreadable map is an empty one (the source's channels then get new numbers).
SourceIdMap readSourceIdMap(const QString& dataDir, int sourceId);
bool writeSourceIdMap(const SourceIdMap& ids, const QString& dataDir, int sourceId, QString* errorText);

// The first free id (skipping ids whose files are still there); 0 when all are taken.
int newPlaylistSourceId(const PlaylistSources& sources, const QString& dataDir);
bool isSourceStale(const PlaylistSource& source, int maxAgeHours, const QDateTime& nowUtc);

// A playlist's bytes as a source reads them: the reader's entries, or an error when the bytes
// are no list of channels (not a playlist, an HLS stream's own playlist, no channel at all).
PlaylistReadResult readSourcePlaylist(QByteArrayView bytes);
// A local source's bytes, refused past kMaxPlaylistBytes; error set on failure.
QByteArray readSourceFile(const QString& path, QString* error);

struct SourceMergeCounts {
  int total = 0;            // channels the source has now
  int added = 0;            // new since the last merge
  int removed = 0;          // gone upstream
  int skipped = 0;          // entries without a network stream address
  bool renumbered = false;  // the source ran out of numbers: every channel got a new id
};
// Makes the model's channels of source those of entries: existing ones are updated in place
// (keeping their favourite mark), new ones appended, those gone erased with their attributes
// and favourites. ids gives and keeps the numbers. Playlist channels always follow the
// catalogue's in the array, so erasing them moves no rated or flagged position.
SourceMergeCounts mergeSourceChannels(CatalogueModel& model, const PlaylistSource& source,
                                      const std::vector<PlaylistEntry>& entries, SourceIdMap& ids);
// Removes the source's channels, their attributes and favourites from the model.
void removeSourceChannels(CatalogueModel& model, int sourceId);
// Removes the source's last good copy and id map; false with errorText when one stays.
bool removePlaylistSourceFiles(const QString& dataDir, int sourceId, QString* errorText);

// Writes a refresh's result: the last good copy, then the id map. The list itself is written by
// the caller afterwards (writePlaylistSources).
bool writeSourceRefresh(const QString& dataDir, int sourceId, QByteArrayView bytes, const SourceIdMap& ids,
                        QString* errorText);

struct PlaylistSourcesLoad {
  PlaylistSources sources;
  QStringList problems;  // what the user is told: a list moved aside, a copy that cannot be read
};
// After the catalogue and userdef.dat are loaded: each source's last good copy is read and its
// channels merged (no network). Favourites in the range of a source that no longer exists go.
PlaylistSourcesLoad loadPlaylistSourceChannels(CatalogueModel& model, const QString& dataDir);
