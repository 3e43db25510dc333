#include "catalogue/entries.h"

#include "catalogue/explode.h"
#include "catalogue/text_codec.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <charconv>

std::optional<int32_t> ParseInt32(QByteArrayView text) {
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

std::optional<double> ParseDouble(QByteArrayView text) {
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

bool ParseVersionEntry(QByteArrayView text, TInfo& info) {
  const QString decoded = DecodeText(text);
  const QString stamp = decoded.left(12);
  info.stVersion = CutBounded(EncodeText(stamp), kMaxVersionBytes);
  auto part = [&stamp](int from, int count) { return ParseInt32(stamp.mid(from, count).toLatin1()); };
  const auto year = part(0, 4), month = part(4, 2), day = part(6, 2), hour = part(8, 2),
             minute = part(10, 2);
  if (!year || !month || !day || !hour || !minute) return false;
  const QDate date(*year, *month, *day);
  if (*year < 1 || !date.isValid() || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
    return false;
  info.dtVersion = ToTDateTime(QDateTime(date, QTime(*hour, *minute)));
  return true;
}

std::optional<int> ParseNamedListEntry(QByteArrayView text, QList<Tcountry>& out) {
  const QList<QByteArrayView> lines = SplitLines(text);
  out.clear();
  out.reserve(lines.size());
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QList<QByteArrayView> fields = ExplodeBytes("|", lines[k]);
    const auto id = fields.size() >= 2 ? ParseInt32(fields[0]) : std::nullopt;
    if (!id) return static_cast<int>(k + 1);
    out.append(Tcountry{*id, CutBounded(fields[1].toByteArray(), kMaxNameBytes)});
  }
  return std::nullopt;
}

std::optional<int> ParseGenresEntry(QByteArrayView text, TInfo& info) {
  const auto error = ParseNamedListEntry(text, info.genres);
  for (TItem& item : info.channels) item.genre = NameById(item.genre_id, info.genres);
  return error;
}

namespace {

constexpr int kChannelFields = 16;

// First entry wins, as with NameById.
QHash<int32_t, QByteArray> GenreNames(const QList<Tgenre>& genres) {
  QHash<int32_t, QByteArray> names;
  names.reserve(genres.size());
  for (const Tgenre& g : genres)
    if (!names.contains(g.id)) names.insert(g.id, g.name);
  return names;
}

bool ParseChannelLine(QByteArrayView line, const QHash<int32_t, QByteArray>& genreNames,
                      const std::vector<int32_t>& sortedFavorites, QList<QByteArrayView>& f, TItem& item) {
  ExplodeBytesInto(f, "|", line);
  if (f.size() < kChannelFields) return false;
  int32_t ints[kChannelFields] = {};
  for (int i : {0, 3, 4, 6, 7, 10, 11, 12, 13, 14, 15}) {
    const auto v = ParseInt32(f[i]);
    if (!v) return false;
    ints[i] = *v;
  }
  const auto rating = ParseDouble(f[9]);
  if (!rating) return false;
  item.id = ints[0];
  item.name = CutBounded(DecodeBase64Text(f[1]), kMaxNameBytes);
  item.url = f[2].toByteArray();
  item.bitrate = ints[3];
  item.type_id = ints[4];
  item.homepage = f[5].toByteArray();
  item.country_id = ints[6];
  item.genre_id = ints[7];
  item.comment = DecodeBase64Text(f[8]);
  item.rating = *rating;
  item.rated = ints[10];
  item.workfine = ints[11];
  item.notworking = ints[12];
  item.wrong = ints[13];
  item.duplicate = ints[14];
  item.spam = ints[15];
  item.sent = 0;
  // IsFavorite over a sorted copy: a long favourites list must not make the load quadratic.
  item.favorited = std::binary_search(sortedFavorites.begin(), sortedFavorites.end(), item.id) ? 1 : 0;
  item.genre = genreNames.value(item.genre_id);
  item.rt = MeanRating(item.rating, item.rated);
  item.status = ComputeStatus(item.workfine, item.notworking, item.wrong, item.duplicate, item.spam);
  item.usdef = 0;
  return true;
}

}  // namespace

std::optional<int> ParseChannelEntry(QByteArrayView text, int32_t groupId, CatalogueModel& model) {
  const QList<QByteArrayView> lines = SplitLines(text);
  std::vector<TItem>& channels = model.info.channels;
  const size_t first = channels.size();
  // Once per entry and to the exact size: resize alone would let the vector overshoot by
  // up to the size already held, and the record is large.
  channels.reserve(first + static_cast<size_t>(lines.size()));
  channels.resize(first + static_cast<size_t>(lines.size()));
  const QHash<int32_t, QByteArray> genreNames = GenreNames(model.info.genres);
  std::vector<int32_t> sortedFavorites = model.favorite_ids;
  std::sort(sortedFavorites.begin(), sortedFavorites.end());
  QList<QByteArrayView> fields;  // reused by every line
  fields.reserve(kChannelFields + 1);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    TItem& item = channels[first + static_cast<size_t>(k)];
    item.group_id = groupId;
    if (!ParseChannelLine(lines[k], genreNames, sortedFavorites, fields, item)) {
      // Keep what was parsed before; drop the faulty line and the unfilled records after it.
      channels.resize(first + static_cast<size_t>(k));
      return static_cast<int>(k + 1);
    }
  }
  return std::nullopt;
}
