#pragma once

// The imported guide, read: the channel list for matching, now and next, schedules, the grid,
// title search and the guide's metadata. Opened read-only on the file an import put in place;
// a later import replaces the file without disturbing an open store (it keeps reading the guide
// it opened), so open a new store after an import to see the new guide.
//
// The queries the window repeats run on prepared statements kept open, each an index seek per
// channel. One store belongs to one thread at a time.

#include "guide/guide_types.h"
#include "guide/sqlite_statement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class GuideStore {
 public:
  // The guide in folder; none when there is none yet (error set to "") or it cannot be read
  // (error says why: damaged, or written by another version of the program; import again).
  static std::unique_ptr<GuideStore> open(const QString& folder, QString* error = nullptr);

  const GuideInfo& info() const { return info_; }
  // Every channel in the guide's order, with its display names and icon.
  std::vector<GuideChannel> channels();

  // For each id in channelIds (same order): the programme running at atUtc and the one after.
  // An id the guide does not know gets neither.
  std::vector<NowAndNext> nowAndNext(const QStringList& channelIds, qint64 atUtc);
  // The channel's programmes that run at some time in [fromUtc, toUtc), by start.
  std::vector<GuideProgramme> schedule(const QString& channelId, qint64 fromUtc, qint64 toUtc);
  // schedule() for each id in channelIds (same order): the grid.
  std::vector<std::vector<GuideProgramme>> programmes(const QStringList& channelIds, qint64 fromUtc, qint64 toUtc);
  // Programmes not ended at fromUtc whose title holds text, ignoring case and accents; by start,
  // at most limit. An empty text finds nothing.
  std::vector<GuideSearchHit> searchTitles(const QString& text, qint64 fromUtc, int limit);
  // The rest of a programme an earlier answer of this store gave.
  std::optional<GuideProgrammeDetails> details(qint64 programmeId);

 private:
  GuideStore() = default;
  bool load(const QString& path, QString* error);
  void readSchedule(qint64 key, qint64 fromUtc, qint64 toUtc, std::vector<GuideProgramme>& out);

  SqliteDatabase db_;
  GuideInfo info_;
  QHash<QString, qint64> keys_;  // XMLTV id -> channel key
  SqliteStatement runningAt_, startingAfter_, range_, search_, details_;
};
