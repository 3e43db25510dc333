#pragma once

// The notice store in PostgreSQL (libpq), shared by several service instances. Each thread
// borrows a connection from a small pool; a connection that broke is reset once and the
// statement tried again.

#include "notice_store.h"

#include <condition_variable>
#include <mutex>

struct pg_conn;

class PostgresNoticeStore : public NoticeStore {
 public:
  // conninfo: a libpq URI or key=value connection string. Creates the tables when writing.
  static std::unique_ptr<NoticeStore> Open(const std::string& conninfo, Mode mode, std::string* error);
  ~PostgresNoticeStore() override;

  Outcome record(const Notice& notice, int64_t receivedAt, std::string_view requestId = {}) override;
  std::optional<std::map<int32_t, ChannelNoticeTotals>> totals(int64_t upTo, std::string* error) const override;
  std::optional<std::vector<StoredSubmission>> submissions(std::string* error) const override;
  std::optional<std::array<int64_t, 4>> rowCounts(std::string* error) const override;
  std::optional<std::map<std::string, int64_t>> requestIdCounts(std::string* error) const override;
  std::string describe() const override;

 private:
  explicit PostgresNoticeStore(std::string conninfo);
  pg_conn* borrow(std::string* error) const;
  void giveBack(pg_conn* connection) const;

  std::string conninfo_;
  mutable std::mutex mutex_;
  mutable std::condition_variable returned_;
  mutable std::vector<pg_conn*> idle_;
  mutable size_t open_ = 0;
  static constexpr size_t kMaxConnections = 16;
};
