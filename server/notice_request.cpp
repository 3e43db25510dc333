/*
 * Turns a raw request target into name and value pairs, then checks them into the notice structs
 * the store records. parseRawQuery splits on '&' and '=' and decodes percent escapes leniently;
 * queryValue returns the first match; each check function returns either a notice or a Refusal
 * with status 400. Fields are checked in a fixed order and the first failure ends the check, so
 * the reason names the first missing or bad field.
 */
#include "notice_request.h"

#include <charconv>
#include <limits>

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' is decoded only when two hex digits follow it; "a%41b" becomes "aAb", while "%zz" or a
    // trailing "%4" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // The decoded byte may be any value, including control bytes; submissions catch these later
      // with hasControl.
      out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

Refusal badRequest(std::string reason) { return Refusal{400, std::move(reason)}; }

// A channel id: the program writes ids in plain decimal; catalogue ids are positive.
std::optional<int32_t> channelIdParam(const QueryParams& params, std::string_view name, Refusal* refusal) {
  const auto text = queryValue(params, name);
  if (!text) {
    *refusal = badRequest("missing " + std::string(name));
    return std::nullopt;
  }
  // The minimum of 1 refuses "0" as a channel id.
  const auto id = parseDecimal(*text, 1, std::numeric_limits<int32_t>::max());
  if (!id) *refusal = badRequest(std::string(name) + " is not a channel id");
  return id;
}

// Control characters would break the catalogue's one-record-per-line entries.
bool hasControl(std::string_view text) {
  // Iterating as unsigned char lets bytes of 0x80 and above, such as UTF-8 text, pass while only
  // ASCII controls and DEL are refused.
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

QueryParams parseRawQuery(std::string_view target) {
  QueryParams params;
  const size_t question = target.find('?');
  if (question == std::string_view::npos) return params;
  // A client never sends a fragment, and the program sends "#" in a channel name unescaped:
  // it is part of the value.
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // With no '&' left the rest becomes empty and the loop ends; a trailing "a=1&" leaves nothing
    // further to read.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // A pair without '=' keeps an empty value: "x" gives ("x", "").
    const size_t eq = pair.find('=');
    std::string name = percentDecode(pair.substr(0, eq));
    if (name.empty()) continue;  // "new2.php?&group=..." starts with an empty pair
    params.emplace_back(std::move(name),
                        eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1)));
  }
  return params;
}

std::optional<std::string> queryValue(const QueryParams& params, std::string_view name) {
  // With a repeated name the first occurrence wins and later ones are ignored.
  for (const auto& [key, value] : params)
    if (key == name) return value;
  return std::nullopt;
}

std::optional<int32_t> parseDecimal(std::string_view text, int32_t minimum, int32_t maximum) {
  // At most ten digits keeps the value within int64 before the range check, and the digit loop
  // refuses signs and blanks; leading zeros are accepted, so "007" gives 7.
  if (text.empty() || text.size() > 10) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) return std::nullopt;
  return int32_t(value);
}

Checked<RatingNotice> checkRatingRequest(const QueryParams& params) {
  Checked<RatingNotice> out;
  const auto rating = queryValue(params, "rating");
  if (!rating) return {std::nullopt, badRequest("missing rating")};
  const auto stars = parseDecimal(*rating, 1, 5);
  // The rating is checked before the id, so when both are bad the reason names the rating.
  if (!stars) return {std::nullopt, badRequest("rating must be 1 to 5")};
  // On failure channelIdParam writes its refusal straight into out.refusal and notice stays empty.
  const auto id = channelIdParam(params, "id", &out.refusal);
  if (id) out.notice = RatingNotice{*id, *stars};
  return out;
}

Checked<FlagNotice> checkFlagRequest(const QueryParams& params) {
  Checked<FlagNotice> out;
  const auto text = queryValue(params, "flag");
  if (!text) return {std::nullopt, badRequest("missing flag")};
  const auto word = flagWordFromText(*text);
  if (!word) return {std::nullopt, badRequest("flag must be ok, bad, wrong, duplicate or spam")};
  const auto id = channelIdParam(params, "id", &out.refusal);
  if (id) out.notice = FlagNotice{*id, *word};
  return out;
}

Checked<BadChannelNotice> checkBadChannelRequest(const QueryParams& params) {
  Checked<BadChannelNotice> out;
  const auto id = channelIdParam(params, "channel_id", &out.refusal);
  if (id) out.notice = BadChannelNotice{*id};
  return out;
}

Checked<SubmissionNotice> checkSubmissionRequest(const QueryParams& params) {
  constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
  SubmissionNotice n;
  struct NumberField {
    const char* name;
    int32_t* target;
    int32_t minimum, maximum;
  } numbers[] = {{"group", &n.group, 1, 3},
                 {"bitrate", &n.bitrate, 0, kIntMax},
                 {"type", &n.type, 0, 2},
                 {"country", &n.country, 0, kIntMax},
                 {"genre", &n.genre, 0, kIntMax}};
  // Every number field is required, even those whose range starts at 0; an absent field is refused
  // before its range is looked at.
  for (const NumberField& f : numbers) {
    const auto text = queryValue(params, f.name);
    if (!text) return {std::nullopt, badRequest(std::string("missing ") + f.name)};
    const auto value = parseDecimal(*text, f.minimum, f.maximum);
    if (!value) return {std::nullopt, badRequest(std::string(f.name) + " out of range")};
    *f.target = *value;
  }
  struct TextField {
    const char* name;
    std::string* target;
    size_t minimum, maximum;
    bool noBar;  // url and homepage are stored as plain "|"-separated fields
  } texts[] = {{"name", &n.name, 1, kMaxSubmittedName, false},
               {"url", &n.url, 1, kMaxSubmittedUrl, true},
               {"homepage", &n.homepage, 0, kMaxSubmittedHomepage, true},
               {"comment", &n.comment, 0, kMaxSubmittedComment, false}};
  for (const TextField& f : texts) {
    auto text = queryValue(params, f.name);
    if (!text) return {std::nullopt, badRequest(std::string("missing ") + f.name)};
    // Lengths are in bytes; name and url must be non-empty, homepage and comment may be empty but
    // must still be present.
    if (text->size() < f.minimum || text->size() > f.maximum)
      return {std::nullopt, badRequest(std::string(f.name) + " has a wrong length")};
    if (hasControl(*text) || (f.noBar && text->find('|') != std::string::npos))
      return {std::nullopt, badRequest(std::string(f.name) + " holds characters a catalogue cannot carry")};
    *f.target = std::move(*text);
  }
  // On success the refusal is left at its default and carries no meaning.
  return {std::move(n), {}};
}
