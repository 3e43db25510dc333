/*
 * Matches list channels to guide channels by id or by a normalised name. normaliseChannelName
 * folds the text, strips a leading country tag and bracketed parts, splits the rest into
 * letter-and-digit words and drops trailing quality marks. GuideChannelIndex runs every display
 * name through it once. It keeps hash maps from exact id, case-folded id and name key to entry
 * positions, plus the country codes found in ids and names. matchGuideChannel reads those maps
 * through friend access, trying the ids first and the name key after, with the country deciding
 * between several name matches. countryCodeOfName stands apart: it maps an English territory name
 * to its code through QLocale.
 */
#include "guide/channel_matching.h"

#include "guide/guide_text.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

// Drops (...), [...] and {...} with what they hold; an unclosed bracket runs to the end.
QString withoutBrackets(QStringView text) {
  QString out;
  out.reserve(text.size());
  // depth counts nested brackets of any kind, so "a (b [c] d) e" keeps only "a" and "e". A closer
  // without an opener never takes depth below 0.
  int depth = 0;
  for (QChar c : text) {
    if (c == u'(' || c == u'[' || c == u'{') {
      ++depth;
    } else if (c == u')' || c == u']' || c == u'}') {
      if (depth > 0) --depth;
      out += QLatin1Char(' ');  // "(HD)Sport" must not glue its neighbours
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

// The two letters of a leading country tag ("de: ", "uk | ", "fr - "), "" when there is none.
QStringView leadingCountryTag(QStringView text) {
  text = text.trimmed();
  // Two letters must be followed, after optional spaces, by ':' or '|'. So "de: Das Erste" gives
  // "de", and "Das Erste" gives nothing because its third character is a letter.
  if (text.size() < 3 || !text[0].isLetter() || !text[1].isLetter()) return {};
  qsizetype at = 2;
  while (at < text.size() && text[at] == u' ') ++at;
  if (at < text.size() && (text[at] == u':' || text[at] == u'|')) return text.left(2);
  return {};
}

bool isTrailingMark(QStringView word, bool afterPlus) {
  // The marks are lower case, so a match relies on the caller's folded text.
  static const QSet<QString> kMarks = {QStringLiteral("hd"),    QStringLiteral("fhd"),  QStringLiteral("uhd"),
                                       QStringLiteral("sd"),    QStringLiteral("4k"),   QStringLiteral("8k"),
                                       QStringLiteral("hevc"),  QStringLiteral("480p"), QStringLiteral("576p"),
                                       QStringLiteral("576i"),  QStringLiteral("720p"), QStringLiteral("1080p"),
                                       QStringLiteral("1080i"), QStringLiteral("2160p")};
  // A bare "1" counts only straight after '+' (blanks allowed between), which is the "+1"
  // time-shift mark.
  if (afterPlus && word == u"1") return true;
  return kMarks.contains(word.toString());
}

// Lower-case two-letter codes a display name carries: a leading tag or a bracketed "(DE)".
void addNameCountries(QStringView displayName, QStringList& countries) {
  const QString folded = displayName.toString().toLower();
  const QStringView tag = leadingCountryTag(folded);
  if (!tag.isEmpty()) countries += tag.toString();
  // Each "(" followed by two letters and then, after optional blanks, ")" adds those letters.
  // "Sport (DE)" adds "de".
  for (qsizetype open = folded.indexOf(u'('); open >= 0; open = folded.indexOf(u'(', open + 1)) {
    const QStringView inside = QStringView(folded).mid(open + 1).trimmed();
    if (inside.size() >= 3 && inside[0].isLetter() && inside[1].isLetter() && inside.mid(2).trimmed().startsWith(u')'))
      countries += inside.left(2).toString();
  }
}

}  // namespace

QString normaliseChannelName(QStringView name) {
  QString text = foldGuideText(name);
  // The tag check guarantees that a ':' or '|' exists, so the earlier of the two is cut together
  // with everything before it. "UK | BBC One HD" keeps " bbc one hd".
  if (!leadingCountryTag(text).isEmpty()) {
    const qsizetype colon = text.indexOf(u':'), bar = text.indexOf(u'|');
    text.remove(0, (colon < 0 ? bar : bar < 0 ? colon : std::min(colon, bar)) + 1);
  }
  text = withoutBrackets(text);

  struct Word {
    qsizetype from, length;
    bool afterPlus;
  };
  std::vector<Word> words;
  // '+' sets plus, blanks keep it, and any other separator clears it, so in "sat.1 +1" only the
  // second "1" is after a plus.
  bool plus = false;
  for (qsizetype at = 0; at < text.size();) {
    if (!isWordChar(text[at])) {
      if (text[at] == u'+')
        plus = true;
      else if (text[at] != u' ')
        plus = false;
      ++at;
      continue;
    }
    qsizetype end = at;
    while (end < text.size() && isWordChar(text[end])) ++end;
    words.push_back({at, end - at, plus});
    plus = false;
    at = end;
  }
  // At least one word always stays, so "HD" alone gives "hd". "sat.1 +1" drops the time-shift "1",
  // stops at the "1" after '.', and gives "sat1".
  while (words.size() > 1 &&
         isTrailingMark(QStringView(text).mid(words.back().from, words.back().length), words.back().afterPlus))
    words.pop_back();

  QString key;
  key.reserve(text.size());
  for (const Word& word : words) key += QStringView(text).mid(word.from, word.length);
  return key;
}

GuideChannelIndex::GuideChannelIndex(const std::vector<GuideChannel>& channels) {
  entries_.reserve(channels.size());
  for (const GuideChannel& channel : channels) {
    const int index = static_cast<int>(entries_.size());
    Entry entry{channel.id, {}};
    const qsizetype dot = channel.id.lastIndexOf(u'.');
    // Only an id ending in a dot and exactly two letters yields a code, so "ard.de" adds "de" and
    // "ard.deu" adds nothing.
    if (dot >= 0 && channel.id.size() - dot == 3 && channel.id[dot + 1].isLetter() && channel.id[dot + 2].isLetter())
      entry.countries += channel.id.mid(dot + 1).toLower();
    for (const GuideDisplayName& displayName : channel.displayNames) {
      addNameCountries(displayName.name, entry.countries);
      const QString key = normaliseChannelName(displayName.name);
      if (key.isEmpty()) continue;
      std::vector<int>& list = byName_[key];
      // Entries are added in rising index order, so checking the back is enough to keep two
      // display names of one channel that share a key from listing it twice.
      if (list.empty() || list.back() != index) list.push_back(index);
    }
    // The first channel of an id (or of ids differing only in case) is the one matched.
    if (!byId_.contains(channel.id)) byId_.insert(channel.id, index);
    const QString foldedId = channel.id.toCaseFolded();
    if (!byFoldedId_.contains(foldedId)) byFoldedId_.insert(foldedId, index);
    entries_.push_back(std::move(entry));
  }
}

std::optional<QString> matchGuideChannel(QStringView tvgId, QStringView name, QStringView country,
                                         const GuideChannelIndex& guideChannels) {
  const QString id = tvgId.trimmed().toString();
  if (!id.isEmpty()) {
    // The exact id is tried before the folded one, so when ids differ only in case the exact one
    // still wins.
    if (auto found = guideChannels.byId_.constFind(id); found != guideChannels.byId_.cend())
      return guideChannels.entries_[*found].id;
    if (auto found = guideChannels.byFoldedId_.constFind(id.toCaseFolded()); found != guideChannels.byFoldedId_.cend())
      return guideChannels.entries_[*found].id;
  }
  const QString key = normaliseChannelName(name);
  if (key.isEmpty()) return std::nullopt;
  const auto found = guideChannels.byName_.constFind(key);
  if (found == guideChannels.byName_.cend()) return std::nullopt;
  const std::vector<int>& candidates = *found;
  // A single candidate is returned without looking at the country, even when its countries differ
  // from the one wanted.
  if (candidates.size() == 1) return guideChannels.entries_[candidates.front()].id;

  const QString wanted = country.trimmed().toString().toLower();
  if (wanted.isEmpty()) return guideChannels.entries_[candidates.front()].id;
  // Example: candidates A(de), B(no countries) and C(at). Wanted "at" gives C, wanted "fr" gives
  // B, and with no B the answer is none.
  int withoutCountry = -1;
  for (int index : candidates) {
    const QStringList& countries = guideChannels.entries_[index].countries;
    if (countries.contains(wanted)) return guideChannels.entries_[index].id;
    if (countries.isEmpty() && withoutCountry < 0) withoutCountry = index;
  }
  if (withoutCountry >= 0) return guideChannels.entries_[withoutCountry].id;
  return std::nullopt;
}

QString countryCodeOfName(QStringView name) {
  if (name.isEmpty()) return {};
  // Every locale is scanned and the first territory whose English name matches without case wins,
  // which makes this a linear search per call.
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (QLocale::territoryToString(locale.territory()).compare(name, Qt::CaseInsensitive) == 0)
      return QLocale::territoryToCode(locale.territory());
  }
  return {};
}
