#pragma once

// The notice store in one SQLite file: the default, for a service on one machine.

#include "notice_store.h"

#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

class SqliteNoticeStore : public NoticeStore {
 public:
  // Creates the file and its tables (and adds what an older file lacks) in read-write mode.
  static std::unique_ptr<NoticeStore> Open(const std::string& path, Mode mode, std::string* error);
  ~SqliteNoticeStore() override;

  Outcome record(const Notice& notice, int64_t receivedAt, std::string_view requestId = {}) override;
  std::optional<std::map<int32_t, ChannelNoticeTotals>> totals(int64_t upTo, std::string* error) const override;
  std::optional<std::vector<StoredSubmission>> submissions(std::string* error) const override;
  std::optional<std::array<int64_t, 4>> rowCounts(std::string* error) const override;
  std::optional<std::map<std::string, int64_t>> requestIdCounts(std::string* error) const override;
  std::string describe() const override;

 private:
  SqliteNoticeStore(sqlite3* db, std::string path);
  bool upgrade(std::string* error);
  bool prepareInserts(std::string* error);

  sqlite3* db_ = nullptr;
  std::string path_;
  mutable std::mutex mutex_;                // one writer at a time on the shared prepared statements
  std::array<sqlite3_stmt*, 4> inserts_{};  // in the order of Notice's alternatives
};
