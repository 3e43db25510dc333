#pragma once

// The notices the service has accepted (ratings, flags, bad-channel reports, new-channel
// submissions), kept in one SQLite file. The service appends; the catalogue build reads.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The flag words the program sends, in the order of the catalogue's five counters
// (workfine, notworking, wrong, duplicate, spam).
enum class FlagWord { kOk = 0, kBad, kWrong, kDuplicate, kSpam };
inline constexpr std::array<std::string_view, 5> kFlagWords = {"ok", "bad", "wrong", "duplicate", "spam"};
std::optional<FlagWord> FlagWordFromText(std::string_view text);

struct RatingNotice {
  int32_t channelId = 0;
  int32_t rating = 0;  // 1 to 5
};

struct FlagNotice {
  int32_t channelId = 0;
  FlagWord flag = FlagWord::kOk;
};

struct BadChannelNotice {
  int32_t channelId = 0;
};

// A channel a user added and saw playing; text fields are the bytes as received.
struct SubmissionNotice {
  int32_t group = 0;
  std::string name;
  std::string url;
  int32_t bitrate = 0;
  int32_t type = 0;
  std::string homepage;
  int32_t country = 0;
  int32_t genre = 0;
  std::string comment;
};

struct StoredSubmission {
  int64_t id = 0;
  int64_t receivedAt = 0;  // seconds since the Unix epoch, UTC
  SubmissionNotice notice;
};

// What the recorded notices add to one channel of the catalogue.
struct ChannelNoticeTotals {
  int64_t ratingSum = 0;
  int64_t ratingCount = 0;
  // workfine, notworking, wrong, duplicate, spam; bad-channel reports count as notworking.
  std::array<int64_t, 5> counters{};
};

class NoticeStore {
 public:
  enum class Mode { kReadWrite, kReadOnly };

  // Creates the file and its tables in read-write mode. Empty result and error set on failure.
  static std::unique_ptr<NoticeStore> Open(const std::string& path, Mode mode, std::string* error);
  ~NoticeStore();
  NoticeStore(const NoticeStore&) = delete;
  NoticeStore& operator=(const NoticeStore&) = delete;

  // Each call is one committed row stamped with receivedAt (seconds since the epoch, UTC).
  // Safe to call from several threads at once. False when the row could not be written.
  bool record(const RatingNotice& notice, int64_t receivedAt);
  bool record(const FlagNotice& notice, int64_t receivedAt);
  bool record(const BadChannelNotice& notice, int64_t receivedAt);
  bool record(const SubmissionNotice& notice, int64_t receivedAt);

  // Totals per channel id over every notice received at or before upTo.
  std::optional<std::map<int32_t, ChannelNoticeTotals>> totals(int64_t upTo, std::string* error) const;
  std::optional<std::vector<StoredSubmission>> submissions(std::string* error) const;

  // Row counts, for tests and the maintainer: ratings, flags, bad reports, submissions.
  std::optional<std::array<int64_t, 4>> rowCounts(std::string* error) const;

 private:
  explicit NoticeStore(sqlite3* db);
  bool prepareInserts(std::string* error);
  bool runInsert(sqlite3_stmt* statement);

  sqlite3* db_ = nullptr;
  mutable std::mutex mutex_;  // one writer at a time on the shared prepared statements
  sqlite3_stmt* insertRating_ = nullptr;
  sqlite3_stmt* insertFlag_ = nullptr;
  sqlite3_stmt* insertBad_ = nullptr;
  sqlite3_stmt* insertSubmission_ = nullptr;
};
