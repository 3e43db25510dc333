#include "guide/guide_import.h"

#include "guide/guide_file.h"
#include "guide/guide_text.h"
#include "guide/sqlite_statement.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <cerrno>
#include <optional>
#include <vector>

namespace {

// What an import leaves behind only when it was killed; removed by the next import.
const QString kImportingSuffix = QStringLiteral(".importing");
const QString kStagingSuffix = QStringLiteral(".staging");

void removeLeftovers(const QString& folder) {
  QDir dir(folder);
  const QStringList names = dir.entryList(
      {QStringLiteral("guide.sqlite.*") + kImportingSuffix, QStringLiteral("guide.sqlite.*") + kStagingSuffix},
      QDir::Files | QDir::Hidden);
  for (const QString& name : names) dir.remove(name);
}

bool syncPath(const QString& path, bool folder) {
  const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The raw programmes, as read, wait in a staging database beside the new guide; the sorted,
// repaired ones go into the guide from there.
constexpr const char* kStagingSchema = R"(
CREATE TABLE staging.raw(id INTEGER PRIMARY KEY, channel INTEGER NOT NULL, start INTEGER NOT NULL, stop INTEGER,
                         title TEXT NOT NULL, sub_title TEXT NOT NULL, title_key TEXT NOT NULL,
                         description TEXT NOT NULL, categories TEXT NOT NULL, episode_xmltv_ns TEXT NOT NULL,
                         episode_onscreen TEXT NOT NULL, icon TEXT NOT NULL);
CREATE TABLE staging.kept(id INTEGER PRIMARY KEY, raw INTEGER NOT NULL, stop INTEGER NOT NULL);
)";

class GuideWriter {
 public:
  GuideWriter(const QString& folder, const GuideImportOptions& options, GuideImportResult& result)
      : folder_(folder), options_(options), result_(result) {
    const QString stem =
        guideFilePath(folder) + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
    newPath_ = stem + kImportingSuffix;
    stagingPath_ = stem + kStagingSuffix;
  }

  ~GuideWriter() {
    db_.close();
    QFile::remove(stagingPath_);
    if (!committed_) QFile::remove(newPath_);
  }

  bool start() {
    if (!db_.open(newPath_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return failSql();
    // No journal and no syncs while writing: a failure throws the whole file away, and the one
    // sync that matters comes before the rename.
    const QByteArray attach =
        "ATTACH DATABASE '" + QFile::encodeName(stagingPath_).replace('\'', "''") + "' AS staging";
    if (!db_.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                  "PRAGMA temp_store=FILE; PRAGMA cache_size=-8192;") ||
        !db_.exec(attach.constData()) ||
        !db_.exec(
            "PRAGMA staging.journal_mode=OFF; PRAGMA staging.synchronous=OFF; PRAGMA staging.cache_size=-8192;") ||
        !db_.exec(kGuideSchema) || !db_.exec(kStagingSchema) || !db_.exec("BEGIN"))
      return failSql();
    if (!insertChannel_.prepare(db_, "INSERT INTO channel(key, id, icon) VALUES(?, ?, ?)") ||
        !setIcon_.prepare(db_, "UPDATE channel SET icon = ? WHERE key = ?") ||
        !insertName_.prepare(db_, "INSERT INTO display_name(channel, position, name, lang) VALUES(?, ?, ?, ?)") ||
        !insertRaw_.prepare(db_,
                            "INSERT INTO staging.raw(channel, start, stop, title, sub_title, title_key, description,"
                            " categories, episode_xmltv_ns, episode_onscreen, icon) VALUES(?,?,?,?,?,?,?,?,?,?,?)"))
      return failSql();
    return true;
  }

  QString addChannel(XmltvChannel& channel) {
    const qint64 key = keyOf(channel.id);
    if (key < 0) return error_;
    ChannelState& state = channels_[key];
    if (!channel.icon.isEmpty() && !state.hasIcon) {
      state.hasIcon = true;
      setIcon_.bind(1, channel.icon);
      setIcon_.bind(2, key);
      if (!run(setIcon_)) return error_;
    }
    for (const GuideDisplayName& name : channel.displayNames) {
      insertName_.bind(1, key);
      insertName_.bind(2, state.names++);
      insertName_.bind(3, name.name);
      insertName_.bind(4, name.lang);
      if (!run(insertName_)) return error_;
    }
    return {};
  }

  QString addProgramme(XmltvProgramme& programme) {
    if (programme.stopUtc && *programme.stopUtc <= programme.startUtc) {
      ++result_.notAfterStart;
      return {};
    }
    const qint64 key = keyOf(programme.channelId);
    if (key < 0) return error_;
    insertRaw_.bind(1, key);
    insertRaw_.bind(2, programme.startUtc);
    if (programme.stopUtc)
      insertRaw_.bind(3, *programme.stopUtc);
    else
      insertRaw_.bindNull(3);
    insertRaw_.bind(4, programme.title);
    insertRaw_.bind(5, programme.subTitle);
    insertRaw_.bind(6, foldGuideText(programme.title));
    insertRaw_.bind(7, programme.description);
    insertRaw_.bind(8, programme.categories.join(kCategorySeparator));
    insertRaw_.bind(9, programme.episodeXmltvNs);
    insertRaw_.bind(10, programme.episodeOnScreen);
    insertRaw_.bind(11, programme.icon);
    return run(insertRaw_) ? QString() : error_;
  }

  // Sorts and repairs the programmes into the guide, writes its metadata and puts it in place.
  bool finish(const QString& generator) {
    if (!keepProgrammes()) return false;
    if (!db_.exec("INSERT INTO programme(id, channel, start, stop, title, sub_title, title_key)"
                  " SELECT k.id, r.channel, r.start, k.stop, r.title, r.sub_title, r.title_key"
                  " FROM staging.kept k JOIN staging.raw r ON r.id = k.raw ORDER BY k.id;"
                  "INSERT INTO programme_detail(id, description, categories, episode_xmltv_ns, episode_onscreen, icon)"
                  " SELECT k.id, r.description, r.categories, r.episode_xmltv_ns, r.episode_onscreen, r.icon"
                  " FROM staging.kept k JOIN staging.raw r ON r.id = k.raw ORDER BY k.id;") ||
        !db_.exec(kGuideIndexes))
      return failSql();

    SqliteStatement span;
    if (!span.prepare(db_, "SELECT count(*), coalesce(min(start), 0), coalesce(max(stop), 0) FROM programme") ||
        span.step() != SQLITE_ROW)
      return failSql();
    result_.programmes = span.int64(0);
    result_.channels = static_cast<qint64>(channels_.size());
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
    const QByteArray version = "PRAGMA user_version=" + QByteArray::number(kGuideFileFormat);
    if (!db_.exec(version.constData()) || !db_.exec("COMMIT")) return failSql();
    for (SqliteStatement* statement : {&insertChannel_, &setIcon_, &insertName_, &insertRaw_, &span, &insertMeta})
      statement->finalize();
    db_.close();
    QFile::remove(stagingPath_);

    const QString target = guideFilePath(folder_);
    if (!syncPath(newPath_, false) ||
        ::rename(QFile::encodeName(newPath_).constData(), QFile::encodeName(target).constData()) != 0)
      return fail(QStringLiteral("The guide cannot be written to %1: %2").arg(folder_, qt_error_string(errno)));
    committed_ = true;
    syncPath(folder_, true);  // the guide is in place; a failure here is not one to report
    return true;
  }

  const QString& error() const { return error_; }

 private:
  struct ChannelState {
    int names = 0;
    bool hasIcon = false;
  };

  bool fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
    return false;
  }
  bool failSql() { return fail(QStringLiteral("The guide cannot be written to %1: %2").arg(folder_, db_.lastError())); }

  bool run(SqliteStatement& statement) {
    const int status = statement.step();
    statement.reset();
    return status == SQLITE_DONE || failSql();
  }

  // The channel's number, its row made at first sight; -1 on an error.
  qint64 keyOf(const QString& id) {
    if (auto found = keys_.constFind(id); found != keys_.cend()) return *found;
    if (static_cast<qint64>(channels_.size()) >= options_.limits.maxChannels) {
      fail(QStringLiteral("The guide names more than %1 channels, more than any guide needs.")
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

  // Walks the raw programmes in (channel, start) order, one behind, and lists those kept with
  // their final stop; the sort is SQLite's, which spills to disk rather than grow.
  bool keepProgrammes() {
    SqliteStatement walk, keep;
    if (!walk.prepare(db_, "SELECT id, channel, start, stop FROM staging.raw ORDER BY channel, start, id") ||
        !keep.prepare(db_, "INSERT INTO staging.kept(raw, stop) VALUES(?, ?)"))
      return failSql();
    struct Pending {
      qint64 id, channel, start, stop;
      bool hasStop;
    };
    std::optional<Pending> pending;
    auto settle = [&](std::optional<qint64> nextStart) {
      Pending& p = *pending;
      if (nextStart) {
        if (!p.hasStop) {
          p.stop = *nextStart;
          ++result_.stopsFilled;
        } else if (p.stop > *nextStart) {
          p.stop = *nextStart;
          ++result_.overlapsTrimmed;
        }
      } else if (!p.hasStop) {
        ++result_.noStopAtEnd;
        return true;
      }
      keep.bind(1, p.id);
      keep.bind(2, p.stop);
      return run(keep);
    };
    int status;
    while ((status = walk.step()) == SQLITE_ROW) {
      const Pending row{walk.int64(0), walk.int64(1), walk.int64(2), walk.isNull(3) ? 0 : walk.int64(3),
                        !walk.isNull(3)};
      if (pending && pending->channel == row.channel && pending->start == row.start) {
        ++result_.duplicates;
        continue;
      }
      if (pending && !settle(pending->channel == row.channel ? std::optional<qint64>(row.start) : std::nullopt))
        return false;
      pending = row;
    }
    if (status != SQLITE_DONE) return failSql();
    return !pending || settle(std::nullopt);
  }

  const QString folder_;
  const GuideImportOptions& options_;
  GuideImportResult& result_;
  QString newPath_, stagingPath_;
  SqliteDatabase db_;
  SqliteStatement insertChannel_, setIcon_, insertName_, insertRaw_;
  QHash<QString, qint64> keys_;
  std::vector<ChannelState> channels_;
  QString error_;
  bool committed_ = false;
};

}  // namespace

GuideImportResult importGuide(const QString& xmltvPath, const QString& guideFolder, const GuideImportOptions& options) {
  GuideImportResult result;
  QFile source(xmltvPath);
  if (!source.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("The guide file %1 cannot be read: %2").arg(xmltvPath, source.errorString());
    return result;
  }
  if (!QDir().mkpath(guideFolder)) {
    result.error = QStringLiteral("The guide folder %1 cannot be made.").arg(guideFolder);
    return result;
  }
  removeLeftovers(guideFolder);

  GuideWriter writer(guideFolder, options, result);
  if (!writer.start()) {
    result.error = writer.error();
    return result;
  }
  XmltvHandlers handlers;
  handlers.channel = [&](XmltvChannel& channel) { return writer.addChannel(channel); };
  handlers.programme = [&](XmltvProgramme& programme) { return writer.addProgramme(programme); };
  handlers.progress = options.progress;
  handlers.cancel = options.cancel;
  const XmltvReadResult read = readXmltv(source, source.size(), options.limits, handlers);
  result.badTimes = read.badTimes;
  result.noChannel = read.noChannel;
  result.cancelled = read.cancelled;
  if (!read.error.isEmpty()) {
    result.error = read.error;
    return result;
  }
  if (!writer.finish(read.generator)) result.error = writer.error();
  return result;
}
