/*
 * Gives read-only access to a guide file written by the import. open/load check the file format,
 * read meta into info_ and the channel id-to-key map into keys_, and prepare the lookup statements
 * once. Each query method then binds, steps and resets one of those shared statements, so every
 * call on a store goes through the same connection and statements. A channel id missing from keys_
 * gives an empty result without any query.
 */
#include "guide/guide_store.h"

#include "guide/guide_file.h"
#include "guide/guide_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The order must match the fields programmeAt reads.
constexpr const char* kProgrammeColumns = "id, start, stop, title, sub_title";

// first skips leading columns; the search query puts the channel id at column 0 and passes 1.
GuideProgramme programmeAt(const SqliteStatement& row, int first = 0) {
  return {row.int64(first), row.int64(first + 1), row.int64(first + 2), row.text(first + 3), row.text(first + 4)};
}

std::optional<GuideProgramme> oneProgramme(SqliteStatement& statement) {
  std::optional<GuideProgramme> found;
  if (statement.step() == SQLITE_ROW) found = programmeAt(statement);
  // The reset lets the shared statement be bound again by the next call.
  statement.reset();
  return found;
}

QByteArray sql(const char* format) { return QByteArray(format).replace("$P", kProgrammeColumns); }

}  // namespace

// No guide file gives nullptr with error cleared; a file that cannot be loaded gives nullptr with
// the reason in error, which lets callers tell "no guide yet" from "damaged guide".
std::unique_ptr<GuideStore> GuideStore::open(const QString& folder, QString* error) {
  if (error) error->clear();
  const QString path = guideFilePath(folder);
  if (!QFileInfo::exists(path)) return nullptr;
  std::unique_ptr<GuideStore> store(new GuideStore);
  if (!store->load(path, error)) return nullptr;
  return store;
}

bool GuideStore::load(const QString& path, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = QCoreApplication::translate("GuideStore", "The guide in %1 cannot be read: %2").arg(path, why);
    return false;
  };
  if (!db_.open(path, SQLITE_OPEN_READONLY)) return fail(db_.lastError());
  SqliteStatement version;
  if (!version.prepare(db_, "PRAGMA user_version") || version.step() != SQLITE_ROW) return fail(db_.lastError());
  // A file from a different format version is refused rather than read with the wrong schema.
  if (version.int64(0) != kGuideFileFormat)
    return fail(QCoreApplication::translate("GuideStore",
                                            "it was written by another version of the program; import it again."));

  SqliteStatement meta, channels;
  if (!meta.prepare(db_, "SELECT key, value FROM meta") || !channels.prepare(db_, "SELECT key, id FROM channel"))
    return fail(db_.lastError());
  // Unknown keys are ignored, and a non-numeric value reads as 0. The stored "channels" value is
  // not read; the count comes from the channel table.
  while (meta.step() == SQLITE_ROW) {
    const QString key = meta.text(0), value = meta.text(1);
    if (key == u"source")
      info_.source = value;
    else if (key == u"imported_at")
      info_.importedAtUtc = value.toLongLong();
    else if (key == u"generator")
      info_.generator = value;
    else if (key == u"programmes")
      info_.programmes = value.toLongLong();
    else if (key == u"first_start")
      info_.firstStartUtc = value.toLongLong();
    else if (key == u"last_stop")
      info_.lastStopUtc = value.toLongLong();
  }
  while (channels.step() == SQLITE_ROW) keys_.insert(channels.text(1), channels.int64(0));
  info_.channels = static_cast<int>(keys_.size());

  // "running at t" is the last to start at or before t, if it has not stopped by then; the
  // programmes of a channel never overlap, so that one seek answers it.
  if (!runningAt_.prepare(db_, sql("SELECT $P FROM programme WHERE channel = ?1 AND start <= ?2"
                                   " ORDER BY start DESC LIMIT 1")) ||
      !startingAfter_.prepare(db_, sql("SELECT $P FROM programme WHERE channel = ?1 AND start > ?2"
                                       " ORDER BY start LIMIT 1")) ||
      !range_.prepare(db_, sql("SELECT $P FROM programme WHERE channel = ?1 AND start < ?3 AND stop > ?2"
                               " AND start >= coalesce((SELECT start FROM programme WHERE channel = ?1"
                               " AND start <= ?2 ORDER BY start DESC LIMIT 1), ?2) ORDER BY start")) ||
      !search_.prepare(db_,
                       "SELECT c.id, p.id, p.start, p.stop, p.title, p.sub_title FROM programme p"
                       " JOIN channel c ON c.key = p.channel WHERE p.stop > ?1 AND instr(p.title_key, ?2) > 0"
                       " ORDER BY p.start, p.id LIMIT ?3") ||
      !details_.prepare(db_,
                        "SELECT description, categories, episode_xmltv_ns, episode_onscreen, icon"
                        " FROM programme_detail WHERE id = ?"))
    return fail(db_.lastError());
  return true;
}

// The LEFT JOIN makes a channel without names appear once, with an empty name list. Rows are
// grouped by key in order: the channel is started at the first row of each key, and every further
// row adds one name in position order.
std::vector<GuideChannel> GuideStore::channels() {
  std::vector<GuideChannel> out;
  SqliteStatement rows;
  if (!rows.prepare(db_,
                    "SELECT c.key, c.id, c.icon, n.name, n.lang FROM channel c"
                    " LEFT JOIN display_name n ON n.channel = c.key ORDER BY c.key, n.position"))
    return out;
  out.reserve(keys_.size());
  qint64 key = -1;
  while (rows.step() == SQLITE_ROW) {
    if (rows.int64(0) != key) {
      key = rows.int64(0);
      out.push_back({rows.text(1), {}, rows.text(2)});
    }
    if (!rows.isNull(3)) out.back().displayNames.push_back({rows.text(3), rows.text(4)});
  }
  return out;
}

// The result has one entry per requested id, at the same index, and unknown ids stay empty. Take
// programmes 100–200 and 300–400 at time 250: runningAt finds 100–200, it is dropped because it
// stopped at 200, and next is 300–400.
std::vector<NowAndNext> GuideStore::nowAndNext(const QStringList& channelIds, qint64 atUtc) {
  std::vector<NowAndNext> out(channelIds.size());
  for (qsizetype i = 0; i < channelIds.size(); ++i) {
    const auto key = keys_.constFind(channelIds[i]);
    if (key == keys_.cend()) continue;
    runningAt_.bind(1, *key);
    runningAt_.bind(2, atUtc);
    out[i].now = oneProgramme(runningAt_);
    if (out[i].now && out[i].now->stopUtc <= atUtc) out[i].now.reset();
    startingAfter_.bind(1, *key);
    startingAfter_.bind(2, atUtc);
    out[i].next = oneProgramme(startingAfter_);
  }
  return out;
}

// The inner seek finds the last programme starting at or before fromUtc, so one still running at
// fromUtc is included without scanning earlier ones. With programmes 100–200, 200–300 and 300–400,
// from 250 and to 320, the seek gives 200, and the rows returned are 200–300 and 300–400. When
// nothing starts before fromUtc, the bound falls back to fromUtc itself.
void GuideStore::readSchedule(qint64 key, qint64 fromUtc, qint64 toUtc, std::vector<GuideProgramme>& out) {
  range_.bind(1, key);
  range_.bind(2, fromUtc);
  range_.bind(3, toUtc);
  while (range_.step() == SQLITE_ROW) out.push_back(programmeAt(range_));
  range_.reset();
}

std::vector<GuideProgramme> GuideStore::schedule(const QString& channelId, qint64 fromUtc, qint64 toUtc) {
  std::vector<GuideProgramme> out;
  if (const auto key = keys_.constFind(channelId); key != keys_.cend()) readSchedule(*key, fromUtc, toUtc, out);
  return out;
}

// Each channel's rows go into its own vector, at the same index as its id.
std::vector<std::vector<GuideProgramme>> GuideStore::programmes(const QStringList& channelIds, qint64 fromUtc,
                                                                qint64 toUtc) {
  std::vector<std::vector<GuideProgramme>> out(channelIds.size());
  for (qsizetype i = 0; i < channelIds.size(); ++i)
    if (const auto key = keys_.constFind(channelIds[i]); key != keys_.cend())
      readSchedule(*key, fromUtc, toUtc, out[i]);
  return out;
}

// The text is simplified and folded the same way titles were at import, then matched as a
// substring of title_key. Only programmes whose stop is after fromUtc are returned, earliest start
// first, at most limit of them. Empty or whitespace-only text, or a limit of 0 or less, returns
// nothing without a query.
std::vector<GuideSearchHit> GuideStore::searchTitles(const QString& text, qint64 fromUtc, int limit) {
  std::vector<GuideSearchHit> out;
  const QString key = foldGuideText(text.simplified());
  if (key.isEmpty() || limit <= 0) return out;
  search_.bind(1, fromUtc);
  search_.bind(2, key);
  search_.bind(3, limit);
  while (search_.step() == SQLITE_ROW) out.push_back({search_.text(0), programmeAt(search_, 1)});
  search_.reset();
  return out;
}

// Categories are split on the same separator the import joined them with; an empty string gives an
// empty list, not one empty category. An unknown id gives nullopt.
std::optional<GuideProgrammeDetails> GuideStore::details(qint64 programmeId) {
  details_.bind(1, programmeId);
  std::optional<GuideProgrammeDetails> out;
  if (details_.step() == SQLITE_ROW) {
    const QString categories = details_.text(1);
    out = GuideProgrammeDetails{details_.text(0),
                                categories.isEmpty() ? QStringList() : categories.split(QChar(kCategorySeparator)),
                                details_.text(2), details_.text(3), details_.text(4)};
  }
  details_.reset();
  return out;
}
