/*
 * Keeps notices in PostgreSQL through libpq, with a small pool of connections shared by threads.
 * borrow hands out an idle connection or opens a new one up to kMaxConnections, otherwise waiting
 * on returned_; giveBack pools a connection only when it is healthy and outside a transaction.
 * Open creates the schema in one transaction, or in read-only mode checks that the tables exist.
 * record inserts with ON CONFLICT DO NOTHING, and each read goes through runRead, which borrows,
 * executes, parses the rows and gives the connection back.
 */
#include "postgres_notice_store.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <functional>

namespace {

// Constant schema text; every value reaches the server as a bound parameter. Several
// instances may start at once, so the creation runs under an advisory lock.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(72461);
CREATE TABLE IF NOT EXISTS ratings (
  id BIGSERIAL PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  rating INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 5),
  received_at BIGINT NOT NULL,
  request_id TEXT UNIQUE
);
CREATE TABLE IF NOT EXISTS flags (
  id BIGSERIAL PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  flag TEXT NOT NULL CHECK (flag IN ('ok', 'bad', 'wrong', 'duplicate', 'spam')),
  received_at BIGINT NOT NULL,
  request_id TEXT UNIQUE
);
CREATE TABLE IF NOT EXISTS bad_reports (
  id BIGSERIAL PRIMARY KEY,
  channel_id INTEGER NOT NULL,
  received_at BIGINT NOT NULL,
  request_id TEXT UNIQUE
);
CREATE TABLE IF NOT EXISTS submissions (
  id BIGSERIAL PRIMARY KEY,
  group_id INTEGER NOT NULL CHECK (group_id BETWEEN 1 AND 3),
  name BYTEA NOT NULL,
  url BYTEA NOT NULL,
  bitrate INTEGER NOT NULL,
  type_id INTEGER NOT NULL,
  homepage BYTEA NOT NULL,
  country_id INTEGER NOT NULL,
  genre_id INTEGER NOT NULL,
  comment BYTEA NOT NULL,
  received_at BIGINT NOT NULL,
  request_id TEXT UNIQUE
);
)sql";

// Owns a result on every path.
struct Result {
  PGresult* handle = nullptr;
  // PQclear accepts a null pointer, so a Result whose execution returned nothing is still safe to
  // destroy.
  ~Result() { PQclear(handle); }
  bool ok() const {
    // PQresultStatus reports a fatal error for a null result, so ok() is false when execution
    // produced none.
    const ExecStatusType s = PQresultStatus(handle);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
  }
};

// Parameters of one statement: text for numbers and words, binary for bytes kept exactly.
struct Params {
  std::vector<std::string> values;
  std::vector<int> formats;
  std::vector<bool> nulls;
  // The three vectors grow together, so index i of each describes parameter $i+1; format 0 is
  // text, 1 is binary.
  void text(std::string v) { values.push_back(std::move(v)), formats.push_back(0), nulls.push_back(false); }
  // Binary format sends the bytes unchanged, so NULs or invalid UTF-8 in a submission reach the
  // BYTEA columns exactly.
  void bytes(const std::string& v) { values.push_back(v), formats.push_back(1), nulls.push_back(false); }
  void null() { values.emplace_back(), formats.push_back(0), nulls.push_back(true); }
};

PGresult* execParams(pg_conn* c, const char* sql, const Params& p) {
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (size_t i = 0; i < p.values.size(); ++i) {
    values.push_back(p.nulls[i] ? nullptr : p.values[i].data());
    // Lengths matter only for binary parameters; libpq reads text parameters up to their
    // terminating NUL.
    lengths.push_back(int(p.values[i].size()));
  }
  // No parameter types are given, so the server infers them from the statement; the final 0 asks
  // for text results.
  return PQexecParams(c, sql, int(values.size()), nullptr, values.data(), lengths.data(), p.formats.data(), 0);
}

std::string textValue(const PGresult* r, int row, int column) {
  return std::string(PQgetvalue(r, row, column), size_t(PQgetlength(r, row, column)));
}
int64_t numberValue(const PGresult* r, int row, int column) {
  // Results come back as text, so numbers are parsed from decimal strings; a NULL field reads as
  // an empty string and gives 0.
  return std::strtoll(PQgetvalue(r, row, column), nullptr, 10);
}

std::string byteaValue(const PGresult* r, int row, int column) {
  size_t length = 0;
  // BYTEA arrives in its escaped text form and is unescaped here; if unescaping fails, raw is null
  // and the result is an empty string.
  unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(r, row, column)), &length);
  std::string out(reinterpret_cast<const char*>(raw), raw ? length : 0);
  PQfreemem(raw);
  return out;
}

std::string errorOf(pg_conn* c, const PGresult* r) {
  // The result's message is preferred, with the connection's as fallback; trailing newlines and
  // blanks that libpq appends are trimmed.
  std::string text = r ? PQresultErrorMessage(r) : "";
  if (text.empty()) text = PQerrorMessage(c);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return "PostgreSQL: " + text;
}

}  // namespace

PostgresNoticeStore::PostgresNoticeStore(std::string conninfo) : conninfo_(std::move(conninfo)) {}

PostgresNoticeStore::~PostgresNoticeStore() {
  // Only pooled connections are closed here; any still borrowed are not tracked by idle_.
  for (pg_conn* c : idle_) PQfinish(c);
}

std::unique_ptr<NoticeStore> PostgresNoticeStore::Open(const std::string& conninfo, Mode mode, std::string* error) {
  std::unique_ptr<PostgresNoticeStore> store(new PostgresNoticeStore(conninfo));
  pg_conn* c = store->borrow(error);
  if (!c) return nullptr;
  bool ok = true;
  if (mode == Mode::kReadWrite) {
    // Wrapping the schema in BEGIN and COMMIT keeps the advisory lock, which is transaction
    // scoped, until every table exists; PQexec runs all statements of the string in one call.
    Result r{PQexec(c, (std::string("BEGIN;") + kSchema + "COMMIT;").c_str())};
    if (!r.ok()) {
      if (error) *error = errorOf(c, r.handle);
      // The rollback returns the connection to the idle state so giveBack can pool it; its own
      // result is discarded.
      Result rollback{PQexec(c, "ROLLBACK")};
      ok = false;
    }
  } else {
    // LIMIT 0 reads no rows, but the statement still fails if any of the four tables is missing.
    Result r{PQexec(c, "SELECT 1 FROM ratings, flags, bad_reports, submissions LIMIT 0")};
    if (!r.ok()) {
      if (error) *error = errorOf(c, r.handle);
      ok = false;
    }
  }
  // The connection goes back before the outcome is checked, so on success it becomes the pool's
  // first idle connection.
  store->giveBack(c);
  if (!ok) return nullptr;
  return store;
}

pg_conn* PostgresNoticeStore::borrow(std::string* error) const {
  std::unique_lock lock(mutex_);
  // Waits while the pool is at its limit with nothing idle; the predicate is checked again after
  // each notify.
  returned_.wait(lock, [this] { return !idle_.empty() || open_ < kMaxConnections; });
  if (!idle_.empty()) {
    pg_conn* c = idle_.back();
    idle_.pop_back();
    return c;
  }
  // open_ is raised before unlocking so threads connecting at the same time cannot exceed
  // kMaxConnections while this one connects outside the lock.
  ++open_;
  lock.unlock();
  pg_conn* c = PQconnectdb(conninfo_.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    if (error) *error = errorOf(c, nullptr);
    PQfinish(c);
    // The lock is taken again to undo the count and wake one waiter, which may now open a
    // connection of its own.
    lock.lock();
    --open_;
    returned_.notify_one();
    return nullptr;
  }
  return c;
}

void PostgresNoticeStore::giveBack(pg_conn* c) const {
  std::lock_guard lock(mutex_);
  // A connection that has broken or was left inside a transaction is closed instead of pooled, and
  // its slot is freed.
  if (PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) == PQTRANS_IDLE) {
    idle_.push_back(c);
  } else {
    PQfinish(c);
    --open_;
  }
  returned_.notify_one();
}

NoticeStore::Outcome PostgresNoticeStore::record(const Notice& notice, int64_t receivedAt, std::string_view requestId) {
  Params p;
  const char* sql = nullptr;
  if (const auto* r = std::get_if<RatingNotice>(&notice)) {
    sql =
        "INSERT INTO ratings (channel_id, rating, received_at, request_id) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT DO NOTHING";
    // Parameters are pushed in $n order; receivedAt and the request id are appended last for every
    // kind, matching the final two placeholders of each statement.
    p.text(std::to_string(r->channelId)), p.text(std::to_string(r->rating));
  } else if (const auto* f = std::get_if<FlagNotice>(&notice)) {
    sql =
        "INSERT INTO flags (channel_id, flag, received_at, request_id) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT DO NOTHING";
    p.text(std::to_string(f->channelId)), p.text(std::string(kFlagWords[size_t(f->flag)]));
  } else if (const auto* b = std::get_if<BadChannelNotice>(&notice)) {
    sql = "INSERT INTO bad_reports (channel_id, received_at, request_id) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING";
    p.text(std::to_string(b->channelId));
  } else {
    const auto& n = std::get<SubmissionNotice>(notice);
    sql =
        "INSERT INTO submissions (group_id, name, url, bitrate, type_id, homepage, country_id, genre_id, comment, "
        "received_at, request_id) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) ON CONFLICT DO NOTHING";
    p.text(std::to_string(n.group)), p.bytes(n.name), p.bytes(n.url), p.text(std::to_string(n.bitrate));
    p.text(std::to_string(n.type)), p.bytes(n.homepage), p.text(std::to_string(n.country));
    p.text(std::to_string(n.genre)), p.bytes(n.comment);
  }
  p.text(std::to_string(receivedAt));
  // An empty request id is stored as NULL; a UNIQUE column accepts many NULLs, so notices without
  // an id never conflict.
  if (requestId.empty())
    p.null();
  else
    p.text(std::string(requestId));

  for (int attempt = 0; attempt < 2; ++attempt) {
    pg_conn* c = borrow(nullptr);
    // A failed borrow uses up one of the two attempts, and its message is dropped because no error
    // string is passed.
    if (!c) continue;
    Result r{execParams(c, sql, p)};
    // Checked after executing because a pooled connection may have been closed by the server while
    // it sat idle.
    const bool broken = PQstatus(c) != CONNECTION_OK;
    const bool ok = r.ok();
    // PQcmdTuples gives the inserted row count as text: "1" means stored, "0" means ON CONFLICT
    // skipped a known request id.
    const Outcome outcome =
        ok ? (std::string_view(PQcmdTuples(r.handle)) == "1" ? Outcome::kStored : Outcome::kDuplicate)
           : Outcome::kFailed;
    giveBack(c);
    // A dropped connection may have committed before it broke: only a request id makes a
    // second try harmless (a pooled connection the server closed meanwhile is the usual case).
    if (ok || !broken || requestId.empty()) return outcome;
  }
  return Outcome::kFailed;
}

namespace {
// Runs one read on a borrowed connection; the reader fills the answer from the result.
template <typename T>
std::optional<T> runRead(const std::function<pg_conn*(std::string*)>& borrow,
                         const std::function<void(pg_conn*)>& giveBack, const char* sql, const Params& p,
                         std::string* error, const std::function<T(const PGresult*)>& reader) {
  pg_conn* c = borrow(error);
  if (!c) return std::nullopt;
  Result r{execParams(c, sql, p)};
  std::optional<T> out;
  if (r.ok())
    out = reader(r.handle);
  else if (error)
    *error = errorOf(c, r.handle);
  giveBack(c);
  return out;
}
}  // namespace

std::optional<std::map<int32_t, ChannelNoticeTotals>> PostgresNoticeStore::totals(int64_t upTo,
                                                                                  std::string* error) const {
  using Totals = std::map<int32_t, ChannelNoticeTotals>;
  Params p;
  p.text(std::to_string(upTo));
  // One statement, so the three tables are seen at the same moment.
  return runRead<Totals>(
      [this](std::string* e) { return borrow(e); }, [this](pg_conn* c) { giveBack(c); },
      "SELECT 0, channel_id, NULL, SUM(rating), COUNT(*) FROM ratings WHERE received_at <= $1 GROUP BY channel_id "
      "UNION ALL SELECT 1, channel_id, flag, 0, COUNT(*) FROM flags WHERE received_at <= $1 GROUP BY channel_id, flag "
      "UNION ALL SELECT 2, channel_id, NULL, 0, COUNT(*) FROM bad_reports WHERE received_at <= $1 GROUP BY channel_id",
      p, error,
      [](const PGresult* r) {
        Totals result;
        for (int row = 0; row < PQntuples(r); ++row) {
          const int64_t kind = numberValue(r, row, 0);
          // operator[] creates zeroed totals the first time a channel id appears.
          ChannelNoticeTotals& t = result[int32_t(numberValue(r, row, 1))];
          if (kind == 0) {
            t.ratingSum += numberValue(r, row, 3);
            t.ratingCount += numberValue(r, row, 4);
          } else if (kind == 1) {
            // A flag word that flagWordFromText does not know is skipped rather than counted.
            if (const auto word = flagWordFromText(textValue(r, row, 2)))
              t.counters[size_t(*word)] += numberValue(r, row, 4);
          } else {
            t.counters[size_t(FlagWord::kBad)] += numberValue(r, row, 4);
          }
        }
        return result;
      });
}

std::optional<std::vector<StoredSubmission>> PostgresNoticeStore::submissions(std::string* error) const {
  using Rows = std::vector<StoredSubmission>;
  // Rows are sorted by id ascending, the order in which the serial ids were assigned.
  return runRead<Rows>(
      [this](std::string* e) { return borrow(e); }, [this](pg_conn* c) { giveBack(c); },
      "SELECT id, received_at, group_id, name, url, bitrate, type_id, homepage, country_id, genre_id, comment "
      "FROM submissions ORDER BY id",
      Params{}, error,
      [](const PGresult* r) {
        Rows rows;
        rows.reserve(size_t(PQntuples(r)));
        for (int i = 0; i < PQntuples(r); ++i) {
          StoredSubmission row;
          row.id = numberValue(r, i, 0);
          row.receivedAt = numberValue(r, i, 1);
          SubmissionNotice& n = row.notice;
          n.group = int32_t(numberValue(r, i, 2));
          n.name = byteaValue(r, i, 3);
          n.url = byteaValue(r, i, 4);
          n.bitrate = int32_t(numberValue(r, i, 5));
          n.type = int32_t(numberValue(r, i, 6));
          n.homepage = byteaValue(r, i, 7);
          n.country = int32_t(numberValue(r, i, 8));
          n.genre = int32_t(numberValue(r, i, 9));
          n.comment = byteaValue(r, i, 10);
          rows.push_back(std::move(row));
        }
        return rows;
      });
}

std::optional<std::array<int64_t, 4>> PostgresNoticeStore::rowCounts(std::string* error) const {
  using Counts = std::array<int64_t, 4>;
  return runRead<Counts>(
      [this](std::string* e) { return borrow(e); }, [this](pg_conn* c) { giveBack(c); },
      "SELECT (SELECT COUNT(*) FROM ratings), (SELECT COUNT(*) FROM flags), (SELECT COUNT(*) FROM bad_reports), "
      "(SELECT COUNT(*) FROM submissions)",
      Params{}, error,
      [](const PGresult* r) {
        Counts counts{};
        // If the result does not hold exactly one row, the counts stay at zero.
        for (int i = 0; i < 4 && PQntuples(r) == 1; ++i) counts[size_t(i)] = numberValue(r, 0, i);
        return counts;
      });
}

std::optional<std::map<std::string, int64_t>> PostgresNoticeStore::requestIdCounts(std::string* error) const {
  using Counts = std::map<std::string, int64_t>;
  return runRead<Counts>(
      [this](std::string* e) { return borrow(e); }, [this](pg_conn* c) { giveBack(c); },
      "SELECT request_id, COUNT(*) FROM (SELECT request_id FROM ratings UNION ALL SELECT request_id FROM flags "
      "UNION ALL SELECT request_id FROM bad_reports UNION ALL SELECT request_id FROM submissions) AS ids "
      "WHERE request_id IS NOT NULL GROUP BY request_id",
      Params{}, error,
      [](const PGresult* r) {
        Counts counts;
        // Ids are grouped across all four tables together, so one id recorded in two tables counts
        // 2.
        for (int i = 0; i < PQntuples(r); ++i) counts[textValue(r, i, 0)] = numberValue(r, i, 1);
        return counts;
      });
}

std::string PostgresNoticeStore::describe() const {
  // The connection string may hold a password: name only the database and host.
  PQconninfoOption* options = PQconninfoParse(conninfo_.c_str(), nullptr);
  std::string db = "?", host = "(default)";
  // The option array ends with an entry whose keyword is null.
  for (PQconninfoOption* o = options; o && o->keyword; ++o) {
    if (!o->val) continue;
    if (std::string_view(o->keyword) == "dbname") db = o->val;
    if (std::string_view(o->keyword) == "host") host = o->val;
  }
  PQconninfoFree(options);
  return "PostgreSQL database " + db + " on " + host;
}
