#pragma once

// Parsing and checking of the four notice requests. The program sends text fields of a
// submission unescaped (only blanks become %20), so the query is split here from the raw
// request target: "+" stays "+", and "%" is decoded only where two hex digits follow.

#include "notice_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// The query of a request target ("/path?a=1&b=2"); empty names are dropped.
QueryParams parseRawQuery(std::string_view target);
// The first value given for name.
std::optional<std::string> queryValue(const QueryParams& params, std::string_view name);

// Text limits of a submission, in bytes.
inline constexpr size_t kMaxSubmittedName = 255;
inline constexpr size_t kMaxSubmittedUrl = 1024;
inline constexpr size_t kMaxSubmittedHomepage = 1024;
inline constexpr size_t kMaxSubmittedComment = 1024;

// A request that is refused: the HTTP status and a short reason for the reply and the log.
struct Refusal {
  int status = 400;
  std::string reason;
};

template <typename T>
struct Checked {
  std::optional<T> notice;
  Refusal refusal;  // meaningful when notice is empty
};

Checked<RatingNotice> checkRatingRequest(const QueryParams& params);
Checked<FlagNotice> checkFlagRequest(const QueryParams& params);
Checked<BadChannelNotice> checkBadChannelRequest(const QueryParams& params);
Checked<SubmissionNotice> checkSubmissionRequest(const QueryParams& params);

// A decimal number of 1 to 10 digits, no sign, within [minimum, maximum].
std::optional<int32_t> parseDecimal(std::string_view text, int32_t minimum, int32_t maximum);
