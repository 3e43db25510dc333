/*
 * Builds a new guide database from one or more XMLTV files and puts it in place of the old one
 * only when every step has succeeded. importGuide opens all the sources first, makes the folder
 * and clears leftovers. It then streams each file through readXmltv, whose callbacks feed a
 * GuideWriter. The writer fills one SQLite transaction in a randomly named ".importing" file and
 * tracks, per channel, which file its names and programmes come from. Only after the last file is
 * read does finish() index and repair the programmes, write the metadata, commit, sync and rename
 * the file over the guide path; otherwise the writer's destructor deletes its file.
 */
#include "guide/guide_import.h"

#include "guide/guide_file.h"
#include "guide/guide_text.h"
#include "guide/sqlite_statement.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What an import leaves behind only when it was killed; removed by the next import.
const QString kImportingSuffix = QStringLiteral(".importing");

// Deletes every file in the folder that matches the pattern, hidden ones included, and ignores
// failures to remove. It runs before the GuideWriter is made, so the new import's own file is
// never among the files it deletes.
void removeLeftovers(const QString& folder) {
  QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("guide.sqlite.*") + kImportingSuffix}, QDir::Files | QDir::Hidden);
  for (const QString& name : names) dir.remove(name);
}

// A folder is opened read-only as a directory and a file read-write, then fsync'd; the result is
// false if either the open or the fsync fails. Syncing the folder after a rename is what makes the
// rename itself durable.
bool syncPath(const QString& path, bool folder) {
  const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Changes the repair pass finds, kept on disk (a guide of millions could need millions).
constexpr const char* kFixSchema = "CREATE TEMP TABLE fix(id INTEGER PRIMARY KEY, stop INTEGER);";

// Owns the new database file from creation to rename. The call order is start(), then beginFile()
// and any number of addChannel/addProgramme calls per file, then finish(). The first error is kept
// in error_, and writeFailed_ marks errors that come from SQLite.
class GuideWriter {
 public:
  GuideWriter(const QString& folder, const GuideImportOptions& options, GuideImportResult& result)
      : folder_(folder), options_(options), result_(result) {
    // The random number is written in base 36, so generate() returning 46655 adds ".zzz" before
    // the ".importing" suffix.
    const QString stem =
        guideFilePath(folder) + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
    newPath_ = stem + kImportingSuffix;
  }

  // The statements are finalized before the database is closed. The file is removed after the
  // close, and only if finish() did not rename it, so an abandoned or failed import leaves nothing
  // behind.
  ~GuideWriter() {
    for (SqliteStatement* statement : {&insertChannel_, &setIcon_, &insertName_, &insertProgramme_, &insertDetail_})
      statement->finalize();
    db_.close();
    if (!committed_) QFile::remove(newPath_);
  }

  bool start() {
    // Any failure from here on goes through failSql, so the caller sees it as a write failure and
    // not an XMLTV one.
    if (!db_.open(newPath_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return failSql();
    // No journal and no syncs while writing: a failure throws the whole file away, and the one
    // sync that matters comes before the rename.
    if (!db_.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                  "PRAGMA temp_store=FILE; PRAGMA cache_size=-16384;") ||
        !db_.exec(kGuideSchema) || !db_.exec(kFixSchema) || !db_.exec("BEGIN"))
      return failSql();
    // Each insert is prepared once and reused for every row through bind, then run(), which steps
    // and resets the statement.
    if (!insertChannel_.prepare(db_, "INSERT INTO channel(key, id, icon) VALUES(?, ?, ?)") ||
        !setIcon_.prepare(db_, "UPDATE channel SET icon = ? WHERE key = ?") ||
        !insertName_.prepare(db_, "INSERT INTO display_name(channel, position, name, lang) VALUES(?, ?, ?, ?)") ||
        !insertProgramme_.prepare(db_,
                                  "INSERT INTO programme(id, channel, start, stop, title, sub_title, title_key)"
                                  " VALUES(?, ?, ?, ?, ?, ?, ?)") ||
        !insertDetail_.prepare(db_,
                               "INSERT INTO programme_detail(id, description, categories, episode_xmltv_ns,"
                               " episode_onscreen, icon) VALUES(?, ?, ?, ?, ?, ?)"))
      return failSql();
    return true;
  }

  // The file the next channels and programmes come from (0, 1, ... in import order).
  void beginFile(int file) { file_ = file; }

  // Returns an empty string on success and the writer's first error otherwise. This function may
  // clear channel.displayNames. Suppose file 0 names channel "a" and file 1 declares "a" again
  // with names: namesFile stays 0, file 1's names are cleared, and nothing is inserted. A channel
  // first declared without names takes its names from the first file that gives some. Its icon is
  // the first non-empty icon in any file, applied as an UPDATE because keyOf already inserted the
  // row with no icon.
  QString addChannel(XmltvChannel& channel) {
    const qint64 key = keyOf(channel.id);
    if (key < 0) return error_;
    // The reference is taken after keyOf, which may push_back onto channels_. A reference taken
    // earlier could dangle once the vector grows.
    ChannelState& state = channels_[key];
    // Names from one file only, so a channel two files declare does not list each name twice.
    if (state.namesFile < 0 && !channel.displayNames.empty()) state.namesFile = file_;
    if (state.namesFile != file_) channel.displayNames.clear();
    if (!channel.icon.isEmpty() && !state.hasIcon) {
      state.hasIcon = true;
      setIcon_.bind(1, channel.icon);
      setIcon_.bind(2, key);
      if (!run(setIcon_)) return error_;
    }
    for (const GuideDisplayName& name : channel.displayNames) {
      insertName_.bind(1, key);
      // Positions continue across calls, so names keep their arrival order within the one file
      // that supplies them.
      insertName_.bind(2, state.names++);
      insertName_.bind(3, name.name);
      insertName_.bind(4, name.lang);
      if (!run(insertName_)) return error_;
    }
    return {};
  }

  // A programme whose stop is not after its start is rejected before keyOf runs, so it never
  // creates a channel row. Every other programme creates its channel even if no file declares that
  // channel.
  QString addProgramme(XmltvProgramme& programme) {
    if (programme.stopUtc && *programme.stopUtc <= programme.startUtc) {
      ++result_.notAfterStart;
      return {};
    }
    const qint64 key = keyOf(programme.channelId);
    if (key < 0) return error_;
    ChannelState& state = channels_[key];
    // The first file to give a channel a programme owns that channel. For example, if file 0 has
    // programmes for "a", every programme file 1 has for "a" is counted as shadowed and not
    // stored.
    if (state.programmesFile < 0) state.programmesFile = file_;
    if (state.programmesFile != file_) {
      ++result_.shadowed;
      return {};
    }
    // Ids rise in arrival order, so ordering by id breaks ties between equal starts in file order.
    // The same id links the programme row to its programme_detail row.
    const qint64 id = ++lastId_;
    insertProgramme_.bind(1, id);
    insertProgramme_.bind(2, key);
    insertProgramme_.bind(3, programme.startUtc);
    if (programme.stopUtc)
      insertProgramme_.bind(4, *programme.stopUtc);
    else
      insertProgramme_.bindNull(4);  // until the repair pass gives it the next start
    insertProgramme_.bind(5, programme.title);
    insertProgramme_.bind(6, programme.subTitle);
    // searchTitles matches against this folded key, not against the raw title.
    insertProgramme_.bind(7, foldGuideText(programme.title));
    if (!run(insertProgramme_)) return error_;
    insertDetail_.bind(1, id);
    insertDetail_.bind(2, programme.description);
    insertDetail_.bind(3, programme.categories.join(kCategorySeparator));
    insertDetail_.bind(4, programme.episodeXmltvNs);
    insertDetail_.bind(5, programme.episodeOnScreen);
    insertDetail_.bind(6, programme.icon);
    return run(insertDetail_) ? QString() : error_;
  }

  // Sorts and repairs the programmes into the guide, writes its metadata and puts it in place.
  bool finish(const QString& generator) {
    // The index first: the repair pass walks it, and the fixes are few next to the rows.
    if (!db_.exec(kGuideIndexes)) return failSql();
    // The repair pass only records its changes in temp.fix. This statement then applies them: a
    // NULL stop deletes the programme and its detail, and any other stop replaces the stored one.
    if (!repairProgrammes()) return false;
    if (!db_.exec("DELETE FROM programme WHERE id IN (SELECT id FROM temp.fix WHERE stop IS NULL);"
                  "DELETE FROM programme_detail WHERE id IN (SELECT id FROM temp.fix WHERE stop IS NULL);"
                  "UPDATE programme SET stop = (SELECT stop FROM temp.fix WHERE temp.fix.id = programme.id)"
                  " WHERE id IN (SELECT id FROM temp.fix WHERE stop IS NOT NULL);"
                  "DROP TABLE temp.fix;"))
      return failSql();

    SqliteStatement span;
    // coalesce gives 0 for both ends of an empty guide. After the repair every remaining row has a
    // stop, so max(stop) covers all of them.
    if (!span.prepare(db_, "SELECT count(*), coalesce(min(start), 0), coalesce(max(stop), 0) FROM programme") ||
        span.step() != SQLITE_ROW)
      return failSql();
    result_.programmes = span.int64(0);
    result_.channels = static_cast<qint64>(channels_.size());
    // Every value is stored as text; GuideStore::load reads these keys back into its info.
    const std::pair<const char*, QString> meta[] = {
        {"source", options_.source},
        {"imported_at", QString::number(QDateTime::currentSecsSinceEpoch())},
        {"generator", generator},
        {"channels", QString::number(result_.channels)},
        {"programmes", QString::number(result_.programmes)},
        {"first_start", QString::number(span.int64(1))},
        {"last_stop", QString::number(span.int64(2))}};
    SqliteStatement insertMeta;
    if (!insertMeta.prepare(db_, "INSERT INTO meta(key, value) VALUES(?, ?)")) return failSql();
    for (const auto& [key, value] : meta) {
      insertMeta.bind(1, QString::fromLatin1(key));
      insertMeta.bind(2, value);
      if (!run(insertMeta)) return false;
    }
    // GuideStore::load refuses a file whose user_version differs from kGuideFileFormat.
    const QByteArray version = "PRAGMA user_version=" + QByteArray::number(kGuideFileFormat);
    if (!db_.exec(version.constData()) || !db_.exec("COMMIT")) return failSql();
    for (SqliteStatement* statement :
         {&insertChannel_, &setIcon_, &insertName_, &insertProgramme_, &insertDetail_, &span, &insertMeta})
      statement->finalize();
    db_.close();

    const QString target = guideFilePath(folder_);
    // The file is synced before the rename so the guide that appears under the target name already
    // has its contents on disk. Because the rename replaces the old guide in one step, a reader
    // sees either the old guide or the new one.
    if (!syncPath(newPath_, false) ||
        ::rename(QFile::encodeName(newPath_).constData(), QFile::encodeName(target).constData()) != 0)
      return fail(QCoreApplication::translate("GuideImport", "The guide cannot be written to %1: %2")
                      .arg(folder_, qt_error_string(errno)));
    // Set only after the rename succeeds; a failed rename leaves it false, so the destructor
    // deletes the new file.
    committed_ = true;
    syncPath(folder_, true);  // the guide is in place; a failure here is not one to report
    return true;
  }

  const QString& error() const { return error_; }
  // The error is the guide file's (the disk), not the XMLTV's.
  bool writeFailed() const { return writeFailed_; }

 private:
  // Per-channel bookkeeping, indexed by channel key. names is the next display_name position, and
  // -1 in either file field means no file has supplied that data yet.
  struct ChannelState {
    int names = 0;
    bool hasIcon = false;
    int namesFile = -1;       // the file its names come from
    int programmesFile = -1;  // the file its programmes come from
  };

  // Only the first message is kept, so errors that follow from it do not hide the cause.
  bool fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
    return false;
  }
  bool failSql() {
    writeFailed_ = true;
    return fail(QCoreApplication::translate("GuideImport", "The guide cannot be written to %1: %2")
                    .arg(folder_, db_.lastError()));
  }

  // The statement is reset whatever the outcome, so it can be bound again. Any status other than
  // SQLITE_DONE is a failure, SQLITE_ROW included.
  bool run(SqliteStatement& statement) {
    const int status = statement.step();
    statement.reset();
    return status == SQLITE_DONE || failSql();
  }

  // The channel's number, its row made at first sight; -1 on an error.
  qint64 keyOf(const QString& id) {
    // Keys are dense and start at 0, so each key is also the index of its ChannelState in
    // channels_. With maxChannels 2, the third distinct id fails here; this is an error about the
    // XMLTV, not a write failure.
    if (auto found = keys_.constFind(id); found != keys_.cend()) return *found;
    if (static_cast<qint64>(channels_.size()) >= options_.limits.maxChannels) {
      fail(QCoreApplication::translate("GuideImport",
                                       "The guide names more than %1 channels, more than any guide needs.")
               .arg(options_.limits.maxChannels));
      return -1;
    }
    const qint64 key = static_cast<qint64>(channels_.size());
    insertChannel_.bind(1, key);
    insertChannel_.bind(2, id);
    insertChannel_.bind(3, QString());
    if (!run(insertChannel_)) return -1;
    keys_.insert(id, key);
    channels_.push_back({});
    return key;
  }

  // Walks the programmes in (channel, start) order, file order among equal starts, one behind,
  // and notes each change in temp.fix: a new stop, or none for a programme to drop.
  bool repairProgrammes() {
    SqliteStatement walk, fix;
    if (!walk.prepare(db_, "SELECT id, channel, start, stop FROM programme ORDER BY channel, start, id") ||
        !fix.prepare(db_, "INSERT INTO temp.fix(id, stop) VALUES(?, ?)"))
      return failSql();
    struct Row {
      qint64 id, channel, start, stop;
      bool hasStop;
    };
    auto note = [&](qint64 id, std::optional<qint64> stop) {
      fix.bind(1, id);
      if (stop)
        fix.bind(2, *stop);
      else
        fix.bindNull(2);
      return run(fix);
    };
    // Settles the programme before next (none: the last of its channel).
    auto settle = [&](const Row& row, std::optional<qint64> nextStart) {
      if (!nextStart) {
        if (row.hasStop) return true;
        ++result_.noStopAtEnd;
        return note(row.id, std::nullopt);
      }
      if (!row.hasStop) {
        ++result_.stopsFilled;
        return note(row.id, nextStart);
      }
      if (row.stop <= *nextStart) return true;
      ++result_.overlapsTrimmed;
      return note(row.id, nextStart);
    };
    std::optional<Row> pending;
    int status;
    while ((status = walk.step()) == SQLITE_ROW) {
      // When the stop is NULL, 0 is only a placeholder and hasStop is false.
      const Row row{walk.int64(0), walk.int64(1), walk.int64(2), walk.isNull(3) ? 0 : walk.int64(3), !walk.isNull(3)};
      // Each further row with the same start is compared against the kept row, so three equal
      // starts give two duplicates.
      if (pending && pending->channel == row.channel && pending->start == row.start) {
        ++result_.duplicates;
        if (!note(row.id, std::nullopt)) return false;
        continue;
      }
      if (pending &&
          !settle(*pending, pending->channel == row.channel ? std::optional<qint64>(row.start) : std::nullopt))
        return false;
      pending = row;
    }
    if (status != SQLITE_DONE) return failSql();
    // The last row of the whole walk is settled as the end of its channel.
    return !pending || settle(*pending, std::nullopt);
  }

  const QString folder_;
  const GuideImportOptions& options_;
  GuideImportResult& result_;
  QString newPath_;
  SqliteDatabase db_;
  SqliteStatement insertChannel_, setIcon_, insertName_, insertProgramme_, insertDetail_;
  qint64 lastId_ = 0;
  int file_ = 0;
  QHash<QString, qint64> keys_;
  std::vector<ChannelState> channels_;
  QString error_;
  bool committed_ = false;
  bool writeFailed_ = false;
};

}  // namespace

// Every source is opened before the folder or database is touched, so an unreadable file fails the
// import with failedFile set to its index and nothing written.
GuideImportResult importGuide(const QStringList& xmltvPaths, const QString& guideFolder,
                              const GuideImportOptions& options) {
  GuideImportResult result;
  std::vector<std::unique_ptr<QFile>> sources;
  qint64 totalBytes = 0;
  for (const QString& path : xmltvPaths) {
    auto source = std::make_unique<QFile>(path);
    if (!source->open(QIODevice::ReadOnly)) {
      result.error = QCoreApplication::translate("GuideImport", "The guide file %1 cannot be read: %2")
                         .arg(path, source->errorString());
      result.failedFile = static_cast<int>(sources.size());
      return result;
    }
    // The sum of all sizes lets progress report one running total across files instead of
    // restarting at each file.
    totalBytes += source->size();
    sources.push_back(std::move(source));
  }
  if (!QDir().mkpath(guideFolder)) {
    result.error = QCoreApplication::translate("GuideImport", "The guide folder %1 cannot be made.").arg(guideFolder);
    return result;
  }
  removeLeftovers(guideFolder);

  GuideWriter writer(guideFolder, options, result);
  if (!writer.start()) {
    result.error = writer.error();
    return result;
  }
  QString generator;
  qint64 bytesBefore = 0;
  qint64 programmesBefore = 0;
  for (size_t file = 0; file < sources.size(); ++file) {
    QFile& source = *sources[file];
    writer.beginFile(static_cast<int>(file));
    XmltvHandlers handlers;
    handlers.channel = [&](XmltvChannel& channel) { return writer.addChannel(channel); };
    handlers.programme = [&](XmltvProgramme& programme) { return writer.addProgramme(programme); };
    if (options.progress)
      handlers.progress = [&](qint64 bytesRead, qint64) { options.progress(bytesBefore + bytesRead, totalBytes); };
    handlers.cancel = options.cancel;
    // The programme bound is the whole guide's: each file gets what the ones before left.
    XmltvLimits limits = options.limits;
    // For example, with maxProgrammes 1000 and 700 programmes read from file 0, file 1 may read at
    // most 300; the bound never goes below 0.
    limits.maxProgrammes = std::max<qint64>(0, limits.maxProgrammes - programmesBefore);
    const XmltvReadResult read = readXmltv(source, source.size(), limits, handlers);
    result.badTimes += read.badTimes;
    result.noChannel += read.noChannel;
    // This is overwritten for each file, which is fine because a cancelled read ends the loop
    // through its error.
    result.cancelled = read.cancelled;
    if (!read.error.isEmpty()) {
      result.error = read.error;
      // failedFile points at a file only when the fault is in that XMLTV file; a cancel or a
      // database write error leaves it at -1.
      if (!read.cancelled && !writer.writeFailed()) result.failedFile = static_cast<int>(file);
      return result;
    }
    // The first file that names a generator supplies the one stored in meta.
    if (generator.isEmpty()) generator = read.generator;
    bytesBefore += source.size();
    programmesBefore += read.programmes;
  }
  // Returning without finish() leaves the writer's destructor to delete the new file, so every
  // early return keeps the old guide.
  if (!writer.finish(generator)) result.error = writer.error();
  return result;
}
