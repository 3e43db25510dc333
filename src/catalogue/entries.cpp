#include "catalogue/entries.h"

#include "catalogue/explode.h"
#include "catalogue/text_codec.h"

#include <QDate>
#include <QHash>
#include <charconv>

std::optional<int32_t> ParseInt32(QByteArrayView text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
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
                      const CatalogueModel& model, TItem& item) {
  const QList<QByteArrayView> f = ExplodeBytes("|", line);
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
  item.favorited = IsFavorite(model, item.id);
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
  channels.resize(first + static_cast<size_t>(lines.size()));  // once per entry
  const QHash<int32_t, QByteArray> genreNames = GenreNames(model.info.genres);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    TItem& item = channels[first + static_cast<size_t>(k)];
    item.group_id = groupId;
    if (!ParseChannelLine(lines[k], genreNames, model, item)) {
      // Keep what was parsed before; drop the faulty line and the unfilled records after it.
      channels.resize(first + static_cast<size_t>(k));
      return static_cast<int>(k + 1);
    }
  }
  return std::nullopt;
}
