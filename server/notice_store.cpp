#include "notice_store.h"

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
PRAGMA user_version = 1;
)sql";

std::string LastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Finalizes a statement on every path out of a read.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
};

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** out, std::string* error) {
  if (sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK) return true;
  if (error) *error = LastError(db);
  return false;
}

void BindBlob(sqlite3_stmt* s, int index, const std::string& bytes) {
  // Bytes kept exactly as received, whatever their code page.
  sqlite3_bind_blob(s, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

std::string ColumnBlob(sqlite3_stmt* s, int column) {
  const void* data = sqlite3_column_blob(s, column);
  const int size = sqlite3_column_bytes(s, column);
  return data ? std::string(static_cast<const char*>(data), size_t(size)) : std::string();
}

}  // namespace

std::optional<FlagWord> FlagWordFromText(std::string_view text) {
  for (size_t i = 0; i < kFlagWords.size(); ++i)
    if (kFlagWords[i] == text) return FlagWord(i);
  return std::nullopt;
}

NoticeStore::NoticeStore(sqlite3* db) : db_(db) {}

NoticeStore::~NoticeStore() {
  for (sqlite3_stmt* s : {insertRating_, insertFlag_, insertBad_, insertSubmission_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

std::unique_ptr<NoticeStore> NoticeStore::Open(const std::string& path, Mode mode, std::string* error) {
  sqlite3* db = nullptr;
  const int flags = (mode == Mode::kReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                    SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    if (error) *error = path + ": " + LastError(db);
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<NoticeStore> store(new NoticeStore(db));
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
    if (!store->prepareInserts(error)) return nullptr;
  }
  return store;
}

bool NoticeStore::prepareInserts(std::string* error) {
  return Prepare(db_, "INSERT INTO ratings (channel_id, rating, received_at) VALUES (?1, ?2, ?3)", &insertRating_,
                 error) &&
         Prepare(db_, "INSERT INTO flags (channel_id, flag, received_at) VALUES (?1, ?2, ?3)", &insertFlag_, error) &&
         Prepare(db_, "INSERT INTO bad_reports (channel_id, received_at) VALUES (?1, ?2)", &insertBad_, error) &&
         Prepare(db_,
                 "INSERT INTO submissions (group_id, name, url, bitrate, type_id, homepage, country_id, genre_id, "
                 "comment, received_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                 &insertSubmission_, error);
}

bool NoticeStore::runInsert(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool NoticeStore::record(const RatingNotice& notice, int64_t receivedAt) {
  std::lock_guard lock(mutex_);
  if (!insertRating_) return false;
  sqlite3_bind_int(insertRating_, 1, notice.channelId);
  sqlite3_bind_int(insertRating_, 2, notice.rating);
  sqlite3_bind_int64(insertRating_, 3, receivedAt);
  return runInsert(insertRating_);
}

bool NoticeStore::record(const FlagNotice& notice, int64_t receivedAt) {
  std::lock_guard lock(mutex_);
  if (!insertFlag_) return false;
  const std::string_view word = kFlagWords[size_t(notice.flag)];
  sqlite3_bind_int(insertFlag_, 1, notice.channelId);
  sqlite3_bind_text(insertFlag_, 2, word.data(), int(word.size()), SQLITE_STATIC);
  sqlite3_bind_int64(insertFlag_, 3, receivedAt);
  return runInsert(insertFlag_);
}

bool NoticeStore::record(const BadChannelNotice& notice, int64_t receivedAt) {
  std::lock_guard lock(mutex_);
  if (!insertBad_) return false;
  sqlite3_bind_int(insertBad_, 1, notice.channelId);
  sqlite3_bind_int64(insertBad_, 2, receivedAt);
  return runInsert(insertBad_);
}

bool NoticeStore::record(const SubmissionNotice& notice, int64_t receivedAt) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* s = insertSubmission_;
  if (!s) return false;
  sqlite3_bind_int(s, 1, notice.group);
  BindBlob(s, 2, notice.name);
  BindBlob(s, 3, notice.url);
  sqlite3_bind_int(s, 4, notice.bitrate);
  sqlite3_bind_int(s, 5, notice.type);
  BindBlob(s, 6, notice.homepage);
  sqlite3_bind_int(s, 7, notice.country);
  sqlite3_bind_int(s, 8, notice.genre);
  BindBlob(s, 9, notice.comment);
  sqlite3_bind_int64(s, 10, receivedAt);
  return runInsert(s);
}

std::optional<std::map<int32_t, ChannelNoticeTotals>> NoticeStore::totals(int64_t upTo, std::string* error) const {
  std::lock_guard lock(mutex_);
  std::map<int32_t, ChannelNoticeTotals> result;
  // One read transaction, so the three tables are seen at the same moment.
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (error) *error = LastError(db_);
    return std::nullopt;
  }
  struct EndRead {
    sqlite3* db;
    ~EndRead() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
  } endRead{db_};

  Statement ratings, flags, bad;
  if (!Prepare(db_,
               "SELECT channel_id, SUM(rating), COUNT(*) FROM ratings WHERE received_at <= ?1 GROUP BY channel_id",
               &ratings.handle, error) ||
      !Prepare(db_,
               "SELECT channel_id, flag, COUNT(*) FROM flags WHERE received_at <= ?1 GROUP BY channel_id, flag",
               &flags.handle, error) ||
      !Prepare(db_, "SELECT channel_id, COUNT(*) FROM bad_reports WHERE received_at <= ?1 GROUP BY channel_id",
               &bad.handle, error))
    return std::nullopt;

  auto fail = [&]() -> std::optional<std::map<int32_t, ChannelNoticeTotals>> {
    if (error) *error = LastError(db_);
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
    const auto word = FlagWordFromText(text ? text : "");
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

std::optional<std::vector<StoredSubmission>> NoticeStore::submissions(std::string* error) const {
  std::lock_guard lock(mutex_);
  Statement s;
  if (!Prepare(db_,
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
    n.name = ColumnBlob(s.handle, 3);
    n.url = ColumnBlob(s.handle, 4);
    n.bitrate = sqlite3_column_int(s.handle, 5);
    n.type = sqlite3_column_int(s.handle, 6);
    n.homepage = ColumnBlob(s.handle, 7);
    n.country = sqlite3_column_int(s.handle, 8);
    n.genre = sqlite3_column_int(s.handle, 9);
    n.comment = ColumnBlob(s.handle, 10);
    result.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) {
    if (error) *error = LastError(db_);
    return std::nullopt;
  }
  return result;
}

std::optional<std::array<int64_t, 4>> NoticeStore::rowCounts(std::string* error) const {
  std::lock_guard lock(mutex_);
  Statement s;
  if (!Prepare(db_,
               "SELECT (SELECT COUNT(*) FROM ratings), (SELECT COUNT(*) FROM flags), "
               "(SELECT COUNT(*) FROM bad_reports), (SELECT COUNT(*) FROM submissions)",
               &s.handle, error))
    return std::nullopt;
  if (sqlite3_step(s.handle) != SQLITE_ROW) {
    if (error) *error = LastError(db_);
    return std::nullopt;
  }
  std::array<int64_t, 4> counts{};
  for (int i = 0; i < 4; ++i) counts[size_t(i)] = sqlite3_column_int64(s.handle, i);
  return counts;
}
