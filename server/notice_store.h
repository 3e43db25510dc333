#pragma once

// The notices the service has accepted (ratings, flags, bad-channel reports, new-channel
// submissions). The service appends; the catalogue build and the submissions list read.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The flag words the program sends, in the order of the catalogue's five counters
// (workfine, notworking, wrong, duplicate, spam).
enum class FlagWord { kOk = 0, kBad, kWrong, kDuplicate, kSpam };
inline constexpr std::array<std::string_view, 5> kFlagWords = {"ok", "bad", "wrong", "duplicate", "spam"};
std::optional<FlagWord> flagWordFromText(std::string_view text);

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

using Notice = std::variant<RatingNotice, FlagNotice, BadChannelNotice, SubmissionNotice>;

// Where the notices are kept. Two backends: SQLite (one machine, the default) and PostgreSQL
// (shared by several service instances). Both create their tables when opened for writing.
class NoticeStore {
 public:
  enum class Mode { kReadWrite, kReadOnly };
  enum class Outcome { kStored, kDuplicate, kFailed };

  // location: "postgresql://..." or "postgres://..." (a libpq URI), or "postgresql:" followed
  // by a libpq connection string, selects PostgreSQL; anything else is a SQLite file path.
  // Empty result and error set on failure.
  static std::unique_ptr<NoticeStore> Open(const std::string& location, Mode mode, std::string* error);
  static bool IsPostgresLocation(std::string_view location);

  virtual ~NoticeStore() = default;
  NoticeStore(const NoticeStore&) = delete;
  NoticeStore& operator=(const NoticeStore&) = delete;

  // One committed row stamped with receivedAt (seconds since the epoch, UTC). A non-empty
  // requestId already recorded for this kind of notice adds nothing and gives kDuplicate,
  // so a retried request is recorded once. Safe to call from several threads at once.
  virtual Outcome record(const Notice& notice, int64_t receivedAt, std::string_view requestId = {}) = 0;

  // Totals per channel id over every notice received at or before upTo.
  virtual std::optional<std::map<int32_t, ChannelNoticeTotals>> totals(int64_t upTo, std::string* error) const = 0;
  virtual std::optional<std::vector<StoredSubmission>> submissions(std::string* error) const = 0;
  // Row counts, for tests and the maintainer: ratings, flags, bad reports, submissions.
  virtual std::optional<std::array<int64_t, 4>> rowCounts(std::string* error) const = 0;
  // How many rows of each of the four tables carry requestId (tests check "exactly once").
  virtual std::optional<std::map<std::string, int64_t>> requestIdCounts(std::string* error) const = 0;

  // The backend and where it keeps its data, for the log (no password).
  virtual std::string describe() const = 0;

 protected:
  NoticeStore() = default;
};
