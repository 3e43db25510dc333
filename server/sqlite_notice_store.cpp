/*
 * Keeps the notices in one SQLite database that other readers, such as the catalogue build, open
 * alongside the service. In write mode, Open creates the tables, then upgrade adds request-id
 * columns and unique indexes, then prepareInserts compiles one insert per notice kind, in that
 * order. record binds a notice to its insert under a mutex and tells a new row from a repeated
 * request id. The readers prepare their queries fresh on each call.
 */
#include "sqlite_notice_store.h"

#include <sqlite3.h>

namespace {

// Constant schema text; every value reaches SQLite through bound parameters only.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ratings (
  id INTEGER PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 5),
  received_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS flags (
  id INTEGER PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  flag TEXT NOT NULL CHECK (flag IN ('ok', 'bad', 'wrong', 'duplicate', 'spam')),
  received_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS bad_reports (
  id INTEGER PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  received_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS submissions (
  id INTEGER PRIMARY KEY,
  group_id INTEGER NOT NULL CHECK (group_id BETWEEN 1 AND 3),
  name BLOB NOT NULL,
  url BLOB NOT NULL,
  bitrate INTEGER NOT NULL,
  type_id INTEGER NOT NULL,
  homepage BLOB NOT NULL,
  country_id INTEGER NOT NULL,
  genre_id INTEGER NOT NULL,
  comment BLOB NOT NULL,
  received_at INTEGER NOT NULL
);
)sql";

// Version 2: a request id per notice, unique per table, so a retried request is recorded once.
// Rows from before have none (NULL, which the index lets repeat).
constexpr const char* kRequestIdColumns[] = {"ratings", "flags", "bad_reports", "submissions"};

// sqlite3_open_v2 can leave the handle null when it cannot allocate one, and then there is no
// message to fetch.
std::string lastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Finalizes a statement on every path out of a read.
struct Statement {
  // The destructor runs even when prepare failed; sqlite3_finalize accepts a null handle.
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
};

bool prepare(sqlite3* db, const char* sql, sqlite3_stmt** out, std::string* error) {
  // A length of -1 has SQLite read the SQL up to its terminating NUL.
  if (sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK) return true;
  if (error) *error = lastError(db);
  return false;
}

void bindBlob(sqlite3_stmt* s, int index, const std::string& bytes) {
  // Bytes kept exactly as received, whatever their code page.
  sqlite3_bind_blob(s, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

std::string columnBlob(sqlite3_stmt* s, int column) {
  // A NULL column or an empty blob gives a null pointer, which becomes an empty string. The length
  // comes from the byte count, so embedded NUL bytes survive.
  const void* data = sqlite3_column_blob(s, column);
  const int size = sqlite3_column_bytes(s, column);
  return data ? std::string(static_cast<const char*>(data), size_t(size)) : std::string();
}

}  // namespace

SqliteNoticeStore::SqliteNoticeStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteNoticeStore::~SqliteNoticeStore() {
  // The statements are finalized before the close, because sqlite3_close refuses a connection
  // whose statements are still open.
  for (sqlite3_stmt* s : inserts_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

std::unique_ptr<NoticeStore> SqliteNoticeStore::Open(const std::string& path, Mode mode, std::string* error) {
  sqlite3* db = nullptr;
  const int flags = (mode == Mode::kReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                    SQLITE_OPEN_FULLMUTEX;
  // SQLite may return a handle even when opening fails, and that handle carries the error message,
  // so the message is read before the handle is closed.
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    if (error) *error = path + ": " + lastError(db);
    sqlite3_close(db);
    return nullptr;
  }
  // The store owns db from here on, so every later return of nullptr closes the database through
  // the store's destructor.
  std::unique_ptr<SqliteNoticeStore> store(new SqliteNoticeStore(db, path));
  // The catalogue build reads while the service writes: wait for a lock rather than fail.
  sqlite3_busy_timeout(db, 10000);
  if (mode == Mode::kReadWrite) {
    char* message = nullptr;
    // WAL lets readers run beside the writer; NORMAL keeps every commit durable across a
    // crash of the service (only a power loss can take the last ones).
    const std::string setup = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;") + kSchema;
    if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      if (error) *error = path + ": " + (message ? message : "cannot create tables");
      sqlite3_free(message);
      return nullptr;
    }
    // upgrade must run before prepareInserts, because the inserts name request_id, which a
    // database below version 2 lacks.
    if (!store->upgrade(error) || !store->prepareInserts(error)) return nullptr;
  }
  return store;
}

// user_version records how far the tables have been brought; at 2 or above nothing is done. Worked
// case: a new database gets its tables from kSchema, which has no request_id, and starts at
// version 0. Each of the four tables then gets the column and the unique index, and the version
// becomes 2, all in one BEGIN IMMEDIATE transaction.
bool SqliteNoticeStore::upgrade(std::string* error) {
  Statement version;
  if (!prepare(db_, "PRAGMA user_version", &version.handle, error)) return false;
  const int current = sqlite3_step(version.handle) == SQLITE_ROW ? sqlite3_column_int(version.handle, 0) : 0;
  if (current >= 2) return true;
  std::string script = "BEGIN IMMEDIATE;";
  for (const char* table : kRequestIdColumns) {
    // A database made before request ids has the tables without the column.
    Statement probe;
    const std::string probeSql =
        std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = 'request_id'";
    if (!prepare(db_, probeSql.c_str(), &probe.handle, error)) return false;
    // The column is added only where the probe finds none, while the index is always asked for
    // with IF NOT EXISTS. A table that had the column but no index therefore ends up with both.
    if (sqlite3_step(probe.handle) != SQLITE_ROW)
      script += std::string("ALTER TABLE ") + table + " ADD COLUMN request_id TEXT;";
    script += std::string("CREATE UNIQUE INDEX IF NOT EXISTS ") + table + "_request_id ON " + table + " (request_id);";
  }
  script += "PRAGMA user_version = 2; COMMIT;";
  char* message = nullptr;
  if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = path_ + ": " + (message ? message : "cannot upgrade the tables");
    sqlite3_free(message);
    // The rollback undoes whatever part of the script had run, leaving user_version below 2 so
    // that the next Open tries again.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

bool SqliteNoticeStore::prepareInserts(std::string* error) {
  // ON CONFLICT DO NOTHING only passes over a repeated request id; a CHECK still fails.
  const char* sql[4] = {
      "INSERT INTO ratings (channel_id, rating, received_at, request_id) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT DO NOTHING",
      "INSERT INTO flags (channel_id, flag, received_at, request_id) VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING",
      "INSERT INTO bad_reports (channel_id, received_at, request_id) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING",
      "INSERT INTO submissions (group_id, name, url, bitrate, type_id, homepage, country_id, genre_id, "
      "comment, received_at, request_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
      "ON CONFLICT DO NOTHING"};
  for (size_t i = 0; i < 4; ++i)
    if (!prepare(db_, sql[i], &inserts_[i], error)) return false;
  return true;
}

NoticeStore::Outcome SqliteNoticeStore::record(const Notice& notice, int64_t receivedAt, std::string_view requestId) {
  // The mutex keeps two threads from binding the same prepared statement at once.
  std::lock_guard lock(mutex_);
  sqlite3_stmt* s = inserts_[notice.index()];
  if (!s) return Outcome::kFailed;
  auto bindId = [&](int index) {
    // Without a request id the column is NULL, and the unique index lets NULLs repeat, so such a
    // notice is always stored as a new row.
    if (requestId.empty())
      sqlite3_bind_null(s, index);
    else
      sqlite3_bind_text(s, index, requestId.data(), int(requestId.size()), SQLITE_TRANSIENT);
  };
  if (const auto* r = std::get_if<RatingNotice>(&notice)) {
    sqlite3_bind_int(s, 1, r->channelId);
    sqlite3_bind_int(s, 2, r->rating);
    sqlite3_bind_int64(s, 3, receivedAt);
    bindId(4);
  } else if (const auto* f = std::get_if<FlagNotice>(&notice)) {
    const std::string_view word = kFlagWords[size_t(f->flag)];
    sqlite3_bind_int(s, 1, f->channelId);
    // SQLITE_STATIC leaves the word uncopied, relying on kFlagWords outlasting the step; the
    // binding is cleared right after the step.
    sqlite3_bind_text(s, 2, word.data(), int(word.size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, 3, receivedAt);
    bindId(4);
  } else if (const auto* b = std::get_if<BadChannelNotice>(&notice)) {
    sqlite3_bind_int(s, 1, b->channelId);
    sqlite3_bind_int64(s, 2, receivedAt);
    bindId(3);
  } else {
    const auto& n = std::get<SubmissionNotice>(notice);
    sqlite3_bind_int(s, 1, n.group);
    bindBlob(s, 2, n.name);
    bindBlob(s, 3, n.url);
    sqlite3_bind_int(s, 4, n.bitrate);
    sqlite3_bind_int(s, 5, n.type);
    bindBlob(s, 6, n.homepage);
    sqlite3_bind_int(s, 7, n.country);
    sqlite3_bind_int(s, 8, n.genre);
    bindBlob(s, 9, n.comment);
    sqlite3_bind_int64(s, 10, receivedAt);
    bindId(11);
  }
  const bool done = sqlite3_step(s) == SQLITE_DONE;
  // When ON CONFLICT skips the row, the step still ends in SQLITE_DONE but changes nothing, so 0
  // changed rows means the request id was already there.
  const bool added = done && sqlite3_changes(db_) > 0;
  // The statement is reset and its bindings cleared on every path, including after a failure, so
  // the next record starts with no stale values.
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (!done) return Outcome::kFailed;
  return added ? Outcome::kStored : Outcome::kDuplicate;
}

// Counts each request id across all four tables. Since each table holds an id at most once, a
// count of 2 means the same id was used for two kinds of notice.
std::optional<std::map<std::string, int64_t>> SqliteNoticeStore::requestIdCounts(std::string* error) const {
  std::lock_guard lock(mutex_);
  Statement s;
  if (!prepare(db_,
               "SELECT request_id, COUNT(*) FROM (SELECT request_id FROM ratings UNION ALL SELECT request_id FROM "
               "flags UNION ALL SELECT request_id FROM bad_reports UNION ALL SELECT request_id FROM submissions) "
               "WHERE request_id IS NOT NULL GROUP BY request_id",
               &s.handle, error))
    return std::nullopt;
  std::map<std::string, int64_t> counts;
  int rc;
  while ((rc = sqlite3_step(s.handle)) == SQLITE_ROW)
    counts[columnBlob(s.handle, 0)] = sqlite3_column_int64(s.handle, 1);
  if (rc != SQLITE_DONE) {
    if (error) *error = lastError(db_);
    return std::nullopt;
  }
  return counts;
}

std::string SqliteNoticeStore::describe() const { return "SQLite " + path_; }

std::optional<std::map<int32_t, ChannelNoticeTotals>> SqliteNoticeStore::totals(int64_t upTo,
                                                                                std::string* error) const {
  std::lock_guard lock(mutex_);
  // Only rows received at or before upTo are counted, and a channel appears in the map only if it
  // has at least one counted row.
  std::map<int32_t, ChannelNoticeTotals> result;
  // One read transaction, so the three tables are seen at the same moment.
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (error) *error = lastError(db_);
    return std::nullopt;
  }
  // Commits the read transaction on every way out, including the early returns after a failed
  // prepare or step.
  struct EndRead {
    sqlite3* db;
    ~EndRead() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
  } endRead{db_};

  Statement ratings, flags, bad;
  if (!prepare(db_, "SELECT channel_id, SUM(rating), COUNT(*) FROM ratings WHERE received_at <= ?1 GROUP BY channel_id",
               &ratings.handle, error) ||
      !prepare(db_, "SELECT channel_id, flag, COUNT(*) FROM flags WHERE received_at <= ?1 GROUP BY channel_id, flag",
               &flags.handle, error) ||
      !prepare(db_, "SELECT channel_id, COUNT(*) FROM bad_reports WHERE received_at <= ?1 GROUP BY channel_id",
               &bad.handle, error))
    return std::nullopt;

  auto fail = [&]() -> std::optional<std::map<int32_t, ChannelNoticeTotals>> {
    if (error) *error = lastError(db_);
    return std::nullopt;
  };
  int rc;
  sqlite3_bind_int64(ratings.handle, 1, upTo);
  while ((rc = sqlite3_step(ratings.handle)) == SQLITE_ROW) {
    ChannelNoticeTotals& t = result[sqlite3_column_int(ratings.handle, 0)];
    t.ratingSum += sqlite3_column_int64(ratings.handle, 1);
    t.ratingCount += sqlite3_column_int64(ratings.handle, 2);
  }
  if (rc != SQLITE_DONE) return fail();
  sqlite3_bind_int64(flags.handle, 1, upTo);
  while ((rc = sqlite3_step(flags.handle)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(flags.handle, 1));
    const auto word = flagWordFromText(text ? text : "");
    if (!word) continue;  // the table's CHECK admits only the five words
    result[sqlite3_column_int(flags.handle, 0)].counters[size_t(*word)] += sqlite3_column_int64(flags.handle, 2);
  }
  if (rc != SQLITE_DONE) return fail();
  sqlite3_bind_int64(bad.handle, 1, upTo);
  while ((rc = sqlite3_step(bad.handle)) == SQLITE_ROW)
    result[sqlite3_column_int(bad.handle, 0)].counters[size_t(FlagWord::kBad)] += sqlite3_column_int64(bad.handle, 1);
  if (rc != SQLITE_DONE) return fail();
  return result;
}

std::optional<std::vector<StoredSubmission>> SqliteNoticeStore::submissions(std::string* error) const {
  std::lock_guard lock(mutex_);
  Statement s;
  // Rows come back in id order, and blob columns keep the exact bytes stored.
  if (!prepare(db_,
               "SELECT id, received_at, group_id, name, url, bitrate, type_id, homepage, country_id, genre_id, comment "
               "FROM submissions ORDER BY id",
               &s.handle, error))
    return std::nullopt;
  std::vector<StoredSubmission> result;
  int rc;
  while ((rc = sqlite3_step(s.handle)) == SQLITE_ROW) {
    StoredSubmission row;
    row.id = sqlite3_column_int64(s.handle, 0);
    row.receivedAt = sqlite3_column_int64(s.handle, 1);
    SubmissionNotice& n = row.notice;
    n.group = sqlite3_column_int(s.handle, 2);
    n.name = columnBlob(s.handle, 3);
    n.url = columnBlob(s.handle, 4);
    n.bitrate = sqlite3_column_int(s.handle, 5);
    n.type = sqlite3_column_int(s.handle, 6);
    n.homepage = columnBlob(s.handle, 7);
    n.country = sqlite3_column_int(s.handle, 8);
    n.genre = sqlite3_column_int(s.handle, 9);
    n.comment = columnBlob(s.handle, 10);
    result.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    if (error) *error = lastError(db_);
    return std::nullopt;
  }
  return result;
}

std::optional<std::array<int64_t, 4>> SqliteNoticeStore::rowCounts(std::string* error) const {
  std::lock_guard lock(mutex_);
  Statement s;
  // One statement reads all four counts in the order ratings, flags, bad_reports, submissions, so
  // they come from a single snapshot.
  if (!prepare(db_,
               "SELECT (SELECT COUNT(*) FROM ratings), (SELECT COUNT(*) FROM flags), "
               "(SELECT COUNT(*) FROM bad_reports), (SELECT COUNT(*) FROM submissions)",
               &s.handle, error))
    return std::nullopt;
  if (sqlite3_step(s.handle) != SQLITE_ROW) {
    if (error) *error = lastError(db_);
    return std::nullopt;
  }
  std::array<int64_t, 4> counts{};
  for (int i = 0; i < 4; ++i) counts[size_t(i)] = sqlite3_column_int64(s.handle, i);
  return counts;
}
