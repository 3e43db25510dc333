#include "catalogue/entries.h"

#include "catalogue/explode.h"
#include "catalogue/text_codec.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::optional<int32_t> parseInt32(QByteArrayView text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Up to nine digits cannot overflow: the fields of a catalogue line take this path.
  {
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    if (p == end) return std::nullopt;
    if (end - p <= 9) {
      int32_t value = 0;
      for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int32_t>(digit);
      }
      return negative ? -value : value;
    }
  }
  const bool plus = begin != end && *begin == '+';
  if (plus) ++begin;
  if (begin == end || *begin == '+' || (plus && *begin == '-')) return std::nullopt;
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value, 10);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseDouble(QByteArrayView text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const bool plus = begin != end && *begin == '+';
  if (plus) ++begin;
  if (begin == end || *begin == '+' || (plus && *begin == '-')) return std::nullopt;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

namespace {

// The first twelve characters of the decoded text. A long text is not decoded whole: its code
// page is decided over all of it, then only its start is decoded.
QString versionStampOf(QByteArrayView text) {
  constexpr qsizetype kWhole = 4096;
  if (text.size() <= kWhole) return decodeText(text).left(12);
  if (!text.isValidUtf8()) return decodeText(text.first(12)).left(12);  // 1252: a byte a character
  // Twelve UTF-16 units come from at most 48 bytes; cut on a character start.
  qsizetype cut = 48;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return QString::fromUtf8(text.first(cut)).left(12);
}

}  // namespace

bool parseVersionEntry(QByteArrayView text, Catalogue& catalogue) {
  const QString stamp = versionStampOf(text);
  catalogue.versionStamp = cutBounded(encodeText(stamp), kMaxVersionBytes);
  auto part = [&stamp](int from, int count) { return parseInt32(stamp.mid(from, count).toLatin1()); };
  const auto year = part(0, 4), month = part(4, 2), day = part(6, 2), hour = part(8, 2), minute = part(10, 2);
  if (!year || !month || !day || !hour || !minute) return false;
  const QDate date(*year, *month, *day);
  if (*year < 1 || !date.isValid() || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) return false;
  catalogue.versionDate = toSerialDate(QDateTime(date, QTime(*hour, *minute)));
  return true;
}

std::optional<int> parseNamedListEntry(QByteArrayView text, QList<CatalogueName>& out, qsizetype maxNames) {
  out.clear();
  // Each line is checked before the next is looked at, and the list grows with the lines that
  // passed: a text of line ends fails at once, whatever its length.
  LineReader lines(text);
  QList<QByteArrayView> fields;
  QByteArrayView line;
  for (qsizetype k = 0; lines.next(line); ++k) {
    if (out.size() >= maxNames) return static_cast<int>(std::min<qsizetype>(k + 1, INT_MAX));
    explodeBytesInto(fields, "|", line);
    const auto id = fields.size() >= 2 ? parseInt32(fields[0]) : std::nullopt;
    if (!id) return static_cast<int>(std::min<qsizetype>(k + 1, INT_MAX));
    out.append(CatalogueName{*id, cutBounded(fields[1].toByteArray(), kMaxNameBytes)});
  }
  return std::nullopt;
}

std::optional<int> parseGenresEntry(QByteArrayView text, Catalogue& catalogue, qsizetype maxNames) {
  const auto error = parseNamedListEntry(text, catalogue.genres, maxNames);
  for (Channel& item : catalogue.channels) item.genre = nameById(item.genreId, catalogue.genres);
  return error;
}

namespace {

// Genre text by id: a table for the small ids a catalogue uses, a hash for any others.
// First entry wins, as with nameById.
class GenreNames {
 public:
  explicit GenreNames(const QList<CatalogueName>& genres) {
    for (const CatalogueName& g : genres) {
      if (g.id >= 0 && g.id < kTableIds) {
        if (size_t(g.id) >= table_.size()) table_.resize(size_t(g.id) + 1);
        if (!known_[size_t(g.id)]) table_[size_t(g.id)] = g.name;
        known_[size_t(g.id)] = true;
      } else if (!others_.contains(g.id)) {
        others_.insert(g.id, g.name);
      }
    }
  }
  const ChannelText& operator()(int32_t id) const {
    if (id >= 0 && size_t(id) < table_.size()) return table_[size_t(id)];
    const auto other = others_.isEmpty() ? others_.cend() : others_.constFind(id);
    return other == others_.cend() ? none_ : *other;
  }

 private:
  static constexpr int32_t kTableIds = 4096;
  std::vector<ChannelText> table_;
  std::vector<bool> known_ = std::vector<bool>(kTableIds);
  QHash<int32_t, ChannelText> others_;
  const ChannelText none_;
};

// First "|", CR or LF in [p, end), or end.
const char* findStop(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i bar = _mm_set1_epi8('|'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, bar), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf));
    if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits))) return p + std::countr_zero(mask);
  }
#endif
  for (; p < end; ++p)
    if (*p == '|' || *p == '\r' || *p == '\n') return p;
  return end;
}

inline bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Walks the lines of an entry and the fields of each in one pass, by the rules of splitLines
// and explodeBytes: a field exists when text is left before the line end, or a separator ends
// it, so a separator at the very end of a line adds none.
class FieldCursor {
 public:
  FieldCursor(const char* begin, const char* end) : p_(begin), end_(end) {}

  bool next(QByteArrayView& field) {
    if (!fieldAhead()) return false;
    const char* const stop = findStop(p_, end_);
    field = QByteArrayView(p_, stop - p_);
    step(stop);
    return true;
  }

  // parseInt32 on the next field, scanning it once.
  bool nextInt(int32_t& value) {
    if (!fieldAhead()) return false;
    const char* p = p_;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* const digits = p;
    uint64_t magnitude = 0;
    for (; p < end_; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
      if (digit > 9) break;
      magnitude = magnitude * 10 + digit;
      if (magnitude > 0x80000000ull) return false;  // outside 32 bits whatever follows
    }
    if (p == digits || (p < end_ && *p != '|' && !isLineEnd(*p))) return false;
    if (magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    step(p);
    return true;
  }

  bool atEnd() const { return p_ >= end_; }

  // Skips what is left of the line (fields past the ones needed) and its line end.
  void nextLine() {
    while (!lineEnded_) step(findStop(p_, end_));
    if (p_ < end_) p_ += (*p_ == '\r' && p_ + 1 < end_ && p_[1] == '\n') ? 2 : 1;
    lineEnded_ = false;
  }

 private:
  bool fieldAhead() const { return !lineEnded_ && p_ < end_ && !isLineEnd(*p_); }
  // Moves past a field that ends at stop: a separator, a line end or the end of the text.
  void step(const char* stop) {
    if (stop < end_ && *stop == '|') {
      p_ = stop + 1;
    } else {
      p_ = stop;
      lineEnded_ = true;
    }
  }

  const char* p_;
  const char* const end_;
  bool lineEnded_ = false;
};

// parseDouble with a fast path for the plain "[-]digits[.digits]" form of up to 15 digits:
// such a mantissa and its power of ten are exact doubles, so one division rounds correctly.
std::optional<double> parseRating(QByteArrayView text) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
    if (digit <= 9) {
      mantissa = mantissa * 10 + digit;
      ++digits;
      fraction += point ? 1 : 0;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (p != end || digits == 0 || digits > 15 || (point && fraction == 0) || (point && digits == fraction))
    return parseDouble(text);
  const double value = static_cast<double>(mantissa) / kPowers[fraction];
  return negative ? -value : value;
}

// Where the kept texts of an entry go: compacted to the front of the entry's own buffer, behind
// the line being read (a kept field is never longer than its source and the separator after
// it), each followed by a NUL. The channels get their texts as they are written; they become
// readable when finishTexts has shrunk the buffer and bound the run to it.
class TextStore {
 public:
  TextStore(char* base, ChannelTextRun& run) : base_(base), write_(base), run_(run) {}

  ChannelText keepVerbatim(QByteArrayView field) {
    if (field.isEmpty()) return ChannelText(QByteArray("", 0));  // empty, not null, as a copy was
    std::memmove(write_, field.data(), size_t(field.size()));
    return take(field.size());
  }

  // Base64 decoded in place; an empty result is a null text, as decodeBase64Text gives.
  ChannelText keepDecoded(QByteArrayView field, int maxBytes) {
    const qsizetype decoded = decodeBase64Into(field, write_);
    if (decoded == 0) return {};
    return take(cutBoundedLength(QByteArrayView(write_, decoded), maxBytes));
  }

  qsizetype used() const { return write_ - base_; }

 private:
  ChannelText take(qsizetype n) {
    write_[n] = '\0';  // C callers get a terminated string, as from any QByteArray
    // An entry is at most 4 GiB (the loader's bounds are far lower), so offsets fit.
    ChannelText text = run_.textAt(uint32_t(write_ - base_), uint32_t(n));
    write_ += n + 1;
    return text;
  }

  char* const base_;
  char* write_;
  ChannelTextRun& run_;
};

bool parseChannelLine(FieldCursor& f, const GenreNames& genreNames, const std::vector<int32_t>& sortedFavorites,
                      TextStore& store, Channel& item, ChannelVotes& votes) {
  QByteArrayView name, url, homepage, comment, rating;
  // Fields after the sixteenth are ignored.
  if (!f.nextInt(item.id) || !f.next(name) || !f.next(url) || !f.nextInt(item.bitrate) || !f.nextInt(item.playerType) ||
      !f.next(homepage) || !f.nextInt(item.countryId) || !f.nextInt(item.genreId) || !f.next(comment) ||
      !f.next(rating) || !f.nextInt(votes.rated) || !f.nextInt(votes.workfine) || !f.nextInt(votes.notworking) ||
      !f.nextInt(votes.wrong) || !f.nextInt(votes.duplicate) || !f.nextInt(votes.spam))
    return false;
  const auto ratingValue = parseRating(rating);
  if (!ratingValue) return false;
  votes.rating = *ratingValue;
  // In field order: each kept text lands before the field that follows it.
  item.name = store.keepDecoded(name, kMaxNameBytes);
  item.url = store.keepVerbatim(url);
  item.homepage = store.keepVerbatim(homepage);
  item.comment = store.keepDecoded(comment, INT_MAX);
  item.sent = 0;
  // isFavorite over a sorted copy: a long favourites list must not make the load quadratic.
  item.favorited = std::binary_search(sortedFavorites.begin(), sortedFavorites.end(), item.id) ? 1 : 0;
  item.genre = genreNames(item.genreId);
  item.meanRating = meanRatingOf(votes.rating, votes.rated);
  item.status =
      static_cast<uint8_t>(computeStatus(votes.workfine, votes.notworking, votes.wrong, votes.duplicate, votes.spam));
  item.userDefined = 0;
  return true;
}

// Shrinks the entry buffer to the kept texts and makes the channels' texts shares of it.
void finishTexts(QByteArray& text, const TextStore& store, ChannelTextRun& run) {
  text.truncate(store.used());
  text.squeeze();  // a realloc that returns the unused tail to the system (and may move the block)
  run.bind(text);
}

}  // namespace

qsizetype countChannelLines(QByteArrayView text) {
  LineReader lines(text);
  QByteArrayView line;
  qsizetype count = 0;
  while (lines.next(line) && line.size() >= kMinChannelLineBytes) ++count;
  return count;
}

void ChannelLineCounter::endLine() {
  if (lineBytes_ >= kMinChannelLineBytes)
    ++count_;
  else
    stopped_ = true;
  lineBytes_ = 0;
}

void ChannelLineCounter::add(QByteArrayView piece) {
  for (const char c : piece) {
    if (stopped_) return;
    if (std::exchange(afterCr_, false) && c == '\n') continue;
    if (c == '\r' || c == '\n') {
      endLine();
      afterCr_ = c == '\r';
    } else {
      ++lineBytes_;
    }
  }
}

qsizetype ChannelLineCounter::finish() {
  if (!stopped_ && lineBytes_ > 0) endLine();  // a last line without a line end
  return count_;
}

std::optional<int> parseChannelEntry(QByteArrayView text, int32_t groupId, CatalogueModel& model) {
  return parseChannelEntryInPlace(QByteArray(text.data(), text.size()), groupId, model);
}

ParsedChannels parseChannelsInto(QByteArray& text, int32_t groupId, const CatalogueModel& model, Channel* out,
                                 size_t room, ChannelVotes* votes) {
  const GenreNames genreNames(model.catalogue.genres);
  std::vector<int32_t> sortedFavorites = model.favoriteIds;
  std::sort(sortedFavorites.begin(), sortedFavorites.end());
  // A NUL ends the text.
  if (const void* nul = text.isEmpty() ? nullptr : std::memchr(text.constData(), 0, size_t(text.size())))
    text.truncate(static_cast<const char*>(nul) - text.constData());
  ParsedChannels parsed;
  // The texts are found by 32-bit offsets into the entry (far more than the loader allows).
  if (quint64(text.size()) > std::numeric_limits<uint32_t>::max()) {
    parsed.error = 1;
    return parsed;
  }
  char* const begin = text.data();
  FieldCursor cursor(begin, begin + text.size());
  ChannelTextRun run(text.size());
  TextStore store(begin, run);
  for (qsizetype k = 0; !cursor.atEnd(); ++k) {
    const int line = static_cast<int>(std::min<qsizetype>(k + 1, INT_MAX));
    if (parsed.built == room) {  // more channels than the caller has room for
      parsed.error = line;
      break;
    }
    Channel& item = out[parsed.built];
    item.category = groupId;
    bool lineParsed = false;
    ChannelVotes lineVotes;
    try {
      lineParsed = parseChannelLine(cursor, genreNames, sortedFavorites, store, item, lineVotes);
    } catch (const std::bad_alloc&) {
      // Memory ran out on this line (cutting a long name): it counts as a damaged line, and the
      // views of the lines before must still become shares below.
    }
    if (!lineParsed) {
      // Keep what was parsed before; the faulty line's record goes back to a default one.
      item = Channel();
      parsed.error = line;
      break;
    }
    if (votes) votes[parsed.built] = lineVotes;
    ++parsed.built;
    cursor.nextLine();
  }
  finishTexts(text, store, run);
  return parsed;
}

std::optional<int> parseChannelEntryInPlace(QByteArray&& text, int32_t groupId, CatalogueModel& model,
                                            size_t maxChannels, qsizetype lines) {
  Catalogue& catalogue = model.catalogue;
  std::vector<Channel>& channels = catalogue.channels;
  const size_t first = channels.size();
  // Records for the lines that can be channel lines, never beyond maxChannels; reserved exactly
  // (a no-op when the loader reserved for all three entries), as resize alone may double.
  if (lines < 0) lines = countChannelLines(text);
  const size_t room = std::min(static_cast<size_t>(lines), maxChannels > first ? maxChannels - first : 0);
  channels.reserve(first + room);
  channels.resize(first + room);
  if (catalogue.keepVotes) catalogue.votes.resize(first + room);
  const ParsedChannels parsed = parseChannelsInto(text, groupId, model, channels.data() + first, room,
                                                  catalogue.keepVotes ? catalogue.votes.data() + first : nullptr);
  channels.resize(first + parsed.built);
  if (catalogue.keepVotes) catalogue.votes.resize(first + parsed.built);
  return parsed.error;
}
