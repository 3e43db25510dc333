#include "browse/sort/channel_sort.h"

#include "catalogue/text_codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ---- The sort as it was before the rank cache and the relocating moves, kept verbatim as the
// reference: a quicksort over precomputed keys, then one permutation of the records.

namespace reference {

// A text key: the decoded text with a-z upper-cased, kept in one shared buffer. Its first eight
// code units are packed into two integers so most comparisons never touch the buffer.
struct TextEntry {
  uint64_t head0;
  uint64_t head1;
  int32_t pos;
  int32_t length;
};

constexpr int32_t kHeadUnits = 8;

struct TextKeys {
  std::vector<char16_t> buffer;
  std::vector<size_t> start;  // by position

  bool less(const TextEntry& a, const TextEntry& b) const {
    if (a.head0 != b.head0) return a.head0 < b.head0;
    if (a.head1 != b.head1) return a.head1 < b.head1;
    // Equal heads: the first min(8, lengths) units are equal; compare the rest by code unit.
    const int32_t skip = std::min({kHeadUnits, a.length, b.length});
    const std::u16string_view ra(buffer.data() + start[a.pos] + skip, a.length - skip);
    const std::u16string_view rb(buffer.data() + start[b.pos] + skip, b.length - skip);
    return ra < rb;  // code-unit order; a prefix sorts first
  }
};

template <typename Number>
struct NumberEntry {
  Number key;
  int32_t pos;
};

// Quicksort of a[lo..hi] where before(x, y) says x comes before y.
template <typename Entry, typename Before>
void quickSort(Entry* a, int32_t lo, int32_t hi, Before before) {
  for (;;) {
    int32_t l = lo;
    int32_t h = hi;
    const Entry pivot = a[lo + (hi - lo) / 2];
    do {
      while (before(a[l], pivot)) ++l;
      while (before(pivot, a[h])) --h;
      if (l <= h) {
        std::swap(a[l], a[h]);
        ++l;
        --h;
      }
    } while (l <= h);
    if (h - lo < hi - l) {
      if (lo < h) quickSort(a, lo, h, before);
      if (!(l < hi)) return;
      lo = l;
    } else {
      if (l < hi) quickSort(a, l, hi, before);
      if (!(lo < h)) return;
      hi = h;
    }
  }
}

template <typename Entry, typename Less>
void sortEntries(std::vector<Entry>& entries, bool ascending, Less less) {
  if (entries.empty()) return;
  const auto last = static_cast<int32_t>(entries.size() - 1);
  if (ascending)
    quickSort(entries.data(), 0, last, less);
  else
    quickSort(entries.data(), 0, last, [&less](const Entry& x, const Entry& y) { return less(y, x); });
}

constexpr int32_t kPrefetchAhead = 8;

void prefetchRecord(const Channel& item) {
  const char* p = reinterpret_cast<const char*>(&item);
  for (size_t offset = 0; offset < sizeof(Channel); offset += 64) __builtin_prefetch(p + offset, 1);
}

// Puts channels[i] := old channels[order[i]] for every i, moving each record once.
// Consumes order.
void applyOrder(std::vector<Channel>& channels, std::vector<int32_t>& order) {
  const auto n = static_cast<int32_t>(order.size());
  for (int32_t start = 0; start < n; ++start) {
    if (order[start] == start) continue;
    Channel held = std::move(channels[start]);
    int32_t at = start;
    // Walks the cycle a few records ahead of the moves so their memory is on its way.
    int32_t ahead = start;
    for (int32_t k = 0; k < kPrefetchAhead; ++k) {
      ahead = order[ahead];
      prefetchRecord(channels[ahead]);
    }
    for (;;) {
      ahead = order[ahead];
      prefetchRecord(channels[ahead]);
      const int32_t from = order[at];
      order[at] = at;
      if (from == start) {
        channels[at] = std::move(held);
        break;
      }
      channels[at] = std::move(channels[from]);
      at = from;
    }
  }
}

template <typename Entry>
std::vector<int32_t> orderOf(const std::vector<Entry>& entries) {
  std::vector<int32_t> order(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].pos;
  return order;
}

char16_t upperAscii(char16_t u) { return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - (u'a' - u'A')) : u; }

// Writes the text key of bytes at out and returns its length; out has room for
// utf8Room(bytes.size()) units.
qsizetype utf8Room(qsizetype bytes) {
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).requiredSpace(bytes);
}

int32_t writeTextKey(const QByteArray& bytes, char16_t* out) {
  const char* p = bytes.constData();
  const auto n = static_cast<int32_t>(bytes.size());
  int32_t i = 0;
  for (; i < n; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    if (b >= 0x80) break;
    out[i] = upperAscii(b);
  }
  if (i == n) return n;

  // The same decoding as decodeText, straight into the buffer.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QChar* const first = reinterpret_cast<QChar*>(out);
  QChar* last = utf8.appendToBuffer(first, bytes);
  if (utf8.hasError()) {
    const QString text = decodeText(bytes);
    std::copy(text.cbegin(), text.cend(), first);
    last = first + text.size();
  }
  const auto length = static_cast<int32_t>(last - first);
  for (int32_t k = 0; k < length; ++k) out[k] = upperAscii(out[k]);
  return length;
}

std::vector<int32_t> sortByText(const std::vector<Channel>& channels, int32_t count, ChannelText Channel::*field,
                                bool ascending) {
  TextKeys keys;
  keys.start.resize(static_cast<size_t>(count));
  size_t room = 0;
  qsizetype longest = 0;
  for (int32_t i = 0; i < count; ++i) {
    const qsizetype size = (channels[i].*field).size();
    room += static_cast<size_t>(size);
    longest = std::max(longest, size);
  }
  // A key never has more units than bytes, but the decoder may want some room past it.
  keys.buffer.resize(room + static_cast<size_t>(std::max<qsizetype>(utf8Room(longest), longest)));

  std::vector<TextEntry> entries(static_cast<size_t>(count));
  size_t used = 0;
  for (int32_t i = 0; i < count; ++i) {
    // The texts lie scattered on the heap; ask for them a few records early.
    if (i + kPrefetchAhead < count) __builtin_prefetch((channels[i + kPrefetchAhead].*field).constData());
    char16_t* text = keys.buffer.data() + used;
    const int32_t length = writeTextKey(channels[i].*field, text);
    uint64_t head[2] = {0, 0};
    for (int32_t k = 0; k < kHeadUnits; ++k) head[k / 4] = (head[k / 4] << 16) | (k < length ? text[k] : 0u);
    entries[i] = TextEntry{head[0], head[1], i, length};
    keys.start[i] = used;
    used += static_cast<size_t>(length);
  }
  sortEntries(entries, ascending, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); });
  return orderOf(entries);
}

template <typename Number>
std::vector<int32_t> sortByNumber(const std::vector<Channel>& channels, int32_t count, Number Channel::*field,
                                  bool ascending) {
  std::vector<NumberEntry<Number>> entries(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) entries[i] = {channels[i].*field, i};
  sortEntries(entries, ascending,
              [](const NumberEntry<Number>& a, const NumberEntry<Number>& b) { return a.key < b.key; });
  return orderOf(entries);
}

void sortChannels(Catalogue& catalogue, int32_t highest, uint32_t column, bool toggle) {
  if (column > 4) return;
  const auto available = static_cast<int64_t>(catalogue.channels.size());
  const auto count = static_cast<int32_t>(std::min<int64_t>(int64_t{highest} + 1, available));
  if (count <= 1) return;
  std::vector<int32_t> order;
  switch (column) {
    case 0: order = sortByText(catalogue.channels, count, &Channel::name, !toggle); break;
    case 1: order = sortByText(catalogue.channels, count, &Channel::genre, !toggle); break;
    case 2: order = sortByNumber(catalogue.channels, count, &Channel::meanRating, toggle); break;
    case 3: order = sortByNumber(catalogue.channels, count, &Channel::bitrate, toggle); break;
    default: order = sortByText(catalogue.channels, count, &Channel::comment, !toggle); break;
  }
  applyOrder(catalogue.channels, order);
}

}  // namespace reference

namespace {

// ---- A plain transcription of the quicksort, exchanging whole records and converting the text
// keys at every comparison. sortChannels must leave exactly the order this leaves.

QString upperAscii(const QByteArray& bytes) {
  QString text = decodeText(bytes);
  for (QChar& c : text)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return text;
}

int compareText(const QByteArray& a, const QByteArray& b) {
  const QString x = upperAscii(a);
  const QString y = upperAscii(b);
  const std::u16string_view vx(reinterpret_cast<const char16_t*>(x.utf16()), x.size());
  const std::u16string_view vy(reinterpret_cast<const char16_t*>(y.utf16()), y.size());
  return vx.compare(vy);
}

int compareChannels(const Channel& a, const Channel& b, uint32_t column) {
  switch (column) {
    case 0: return compareText(a.name, b.name);
    case 1: return compareText(a.genre, b.genre);
    case 2: return a.meanRating < b.meanRating ? -1 : (b.meanRating < a.meanRating ? 1 : 0);
    case 3: return a.bitrate < b.bitrate ? -1 : (b.bitrate < a.bitrate ? 1 : 0);
    default: return compareText(a.comment, b.comment);
  }
}

bool comesBefore(const Channel& x, const Channel& y, uint32_t column, bool ascending) {
  const int c = compareChannels(x, y, column);
  return ascending ? c < 0 : c > 0;
}

void literalQuickSort(std::vector<Channel>& a, int lo, int hi, uint32_t column, bool ascending) {
  int Lo = lo;
  int Hi = hi;
  const Channel pivot = a[(lo + hi) / 2];
  do {
    while (comesBefore(a[Lo], pivot, column, ascending)) ++Lo;
    while (comesBefore(pivot, a[Hi], column, ascending)) --Hi;
    if (Lo <= Hi) {
      const Channel t = a[Lo];
      a[Lo] = a[Hi];
      a[Hi] = t;
      ++Lo;
      --Hi;
    }
  } while (!(Lo > Hi));
  if (lo < Hi) literalQuickSort(a, lo, Hi, column, ascending);
  if (Lo < hi) literalQuickSort(a, Lo, hi, column, ascending);
}

bool sortsAscending(uint32_t column, bool toggle) {
  const bool text = column == 0 || column == 1 || column == 4;
  return text ? !toggle : toggle;
}

// ---- Helpers.

// The channels as the list shows them: sortChannels reorders catalogue.order, not the records.
std::vector<Channel> inListOrder(const Catalogue& catalogue) {
  std::vector<Channel> listed;
  forEachInListOrder(catalogue, [&](size_t i) { listed.push_back(catalogue.channels[i]); });
  return listed;
}

// The channel at list position k.
Channel& atListPosition(Catalogue& catalogue, size_t k) {
  completeListOrder(catalogue);
  return catalogue.channels[static_cast<size_t>(catalogue.order[k])];
}

std::vector<int32_t> idsOf(const std::vector<Channel>& channels) {
  std::vector<int32_t> ids;
  for (const Channel& c : channels) ids.push_back(c.id);
  return ids;
}

std::vector<QByteArray> namesOf(const std::vector<Channel>& channels) {
  std::vector<QByteArray> names;
  for (const Channel& c : channels) names.push_back(c.name);
  return names;
}

std::vector<Channel> withNames(std::initializer_list<const char*> names) {
  std::vector<Channel> channels;
  for (const char* n : names) {
    Channel c;
    c.id = static_cast<int32_t>(channels.size()) + 1;
    c.name = n;
    channels.push_back(c);
  }
  return channels;
}

// Random channels with few distinct keys per column, so most keys repeat; the text pools mix
// case variants (equal under the rule), prefixes, empty texts, UTF-8 and Windows-1252 bytes,
// and texts of more than eight units that differ only past the eighth.
std::vector<Channel> randomChannels(int count, uint32_t seed) {
  const char* texts[] = {"", "abc", "ABC", "Abc", "abd", "ABD", "News", "News 24", "news 24", "NEWS", "Z", "z", "a",
                         "\xc3\xa4"
                         "b",
                         "\xc3\x84"
                         "a",
                         "\xe4"
                         "b",
                         "\xc4"
                         "a",
                         "Caf\xc3\xa9", "CAF\xc3\x89", "_x", "[x", "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x93\xbb radio",
                         // Longer than the eight units compared first, and their prefixes.
                         "Radio Pa", "Radio P", "Radio Paradise", "RADIO PARADISE", "radio paradise 2",
                         "Radio Paradise 10", "Radio Paradise \xc3\xa4", "Radio Paradise \xe4", "Radio Pb"};
  const double ratings[] = {0.0, 1.5, 2.25, 3.0, 5.0, -0.0};
  const int32_t bitrates[] = {0, 32, 64, 128, 128, -1, 320, 2147483647, -2147483647 - 1};
  std::mt19937 rng(seed);
  auto pick = [&rng](auto& pool) { return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(rng)]; };
  std::vector<Channel> channels(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Channel& c = channels[static_cast<size_t>(i)];
    c.id = i + 1;
    c.name = pick(texts);
    c.genre = pick(texts);
    c.comment = pick(texts);
    c.meanRating = pick(ratings);
    c.bitrate = pick(bitrates);
    c.url = "http://127.0.0.1/" + QByteArray::number(i);
  }
  return channels;
}

// ---- Tests.

TEST(SortChannelsTest, SameOrderAsTheLiteralQuicksortOnRandomDataWithManyEqualKeys) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    const std::vector<Channel> original = randomChannels(1500, seed);
    const int n = static_cast<int>(original.size());
    for (uint32_t column = 0; column <= 4; ++column) {
      for (bool toggle : {false, true}) {
        // Whole array, and a leading part (records past `highest` stay where they are).
        for (int highest : {n - 1, n / 3}) {
          SCOPED_TRACE(testing::Message()
                       << "seed " << seed << " column " << column << " toggle " << toggle << " highest " << highest);
          std::vector<Channel> expected = original;
          literalQuickSort(expected, 0, highest, column, sortsAscending(column, toggle));

          Catalogue catalogue;
          catalogue.channels = original;
          SortState state;
          state.descending = toggle;
          state.column = 9;
          sortChannels(catalogue, highest, column, state);

          EXPECT_EQ(idsOf(inListOrder(catalogue)), idsOf(expected));
          EXPECT_EQ(state.descending, !toggle);
          EXPECT_EQ(state.column, static_cast<int32_t>(column));
          // The records themselves stay where they were.
          EXPECT_EQ(idsOf(catalogue.channels), idsOf(original));
        }
      }
    }
  }
}

// Every column, both directions, whole arrays and leading parts (including the out-of-range
// `highest` callers might pass), each from a fresh state and from one that sorted before.
TEST(SortChannelsTest, SameOrderAsTheReferenceSortEveryColumnDirectionAndRange) {
  for (uint32_t seed : {11u, 12u}) {
    const std::vector<Channel> original = randomChannels(2000, seed);
    const int n = static_cast<int>(original.size());
    for (uint32_t column = 0; column <= 5; ++column) {
      for (bool toggle : {false, true}) {
        for (int highest : {n - 1, n + 5, n / 2, 1, 0, -1}) {
          for (bool warmed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " column " << column << " toggle " << toggle
                                            << " highest " << highest << " warmed " << warmed);
            Catalogue expected;
            expected.channels = original;
            reference::sortChannels(expected, highest, column, toggle);

            Catalogue catalogue;
            catalogue.channels = original;
            SortState state;
            if (warmed) {  // the same column sorted the other way first, over the whole array
              state.descending = !toggle;
              sortChannels(catalogue, n - 1, column, state);
              catalogue.channels = original;  // as after a reset and a load: the list order goes too
              catalogue.order.clear();
            }
            state.descending = toggle;
            sortChannels(catalogue, highest, column, state);
            ASSERT_EQ(idsOf(inListOrder(catalogue)), idsOf(expected.channels));
            ASSERT_EQ(idsOf(catalogue.channels), idsOf(original));
          }
        }
      }
    }
  }
}

// Texts sharing long beginnings (equal in the first eight units, different later), with case
// variants and both encodings.
std::vector<Channel> longPrefixChannels(int count, uint32_t seed) {
  const char* texts[] = {"Channel Nine",
                         "CHANNEL NINE",
                         "Channel Nine News",
                         "channel nine news",
                         "Channel Nine Sport",
                         "Channel Nine \xc3\xa4",
                         "Channel Nine \xe4",
                         "Channel Nine \xc3\x84",
                         "Channel Nina",
                         "Channel",
                         "",
                         "Radio Eins 24",
                         "Radio Eins 2",
                         "RADIO EINS 24",
                         "Radio Eins \xf0\x9f\x93\xbb"};
  std::vector<Channel> channels = randomChannels(count, seed);
  std::mt19937 rng(seed + 100);
  for (Channel& c : channels) {
    c.name = texts[rng() % std::size(texts)];
    c.comment = texts[rng() % std::size(texts)];
  }
  return channels;
}

// One state carried through a long run of clicks, as the program does, with the changes the
// program makes between them: texts edited in place or replaced (again and again, so freed
// text blocks come back at the same addresses), ratings changed, channels added and removed,
// the whole array reloaded at the same size, a sort of a leading part, text ranks made ahead
// on their own thread. After every click the list order must be the reference sort's on a copy
// that saw the same changes.
TEST(SortChannelsTest, SameOrderAsTheReferenceAcrossClicksAndChanges) {
  const char* renames[] = {"Abc", "ABD", "abe", "News", "NEWS", "\xc3\xa4x", "\xe4x", "", "Channel Nine Z"};
  for (uint32_t seed : {21u, 22u, 23u}) {
    Catalogue catalogue;
    catalogue.channels = seed == 22u ? longPrefixChannels(1500, seed) : randomChannels(1500, seed);
    Catalogue expected = catalogue;
    SortState state;
    std::mt19937 rng(seed);
    size_t at = 0;
    // A change to the channel at list position `at`, made in both.
    auto both = [&](auto change) {
      change(atListPosition(catalogue, at));
      change(expected.channels[at]);
    };
    for (int step = 0; step < 400; ++step) {
      const size_t n = catalogue.channels.size();
      at = rng() % n;
      const QByteArray text = renames[rng() % std::size(renames)];
      const uint32_t kind = rng() % 16;
      ChannelText Channel::*field =
          (rng() % 3 == 0) ? &Channel::genre : (rng() % 2 ? &Channel::name : &Channel::comment);
      switch (kind) {
        case 0: both([&](Channel& c) { c.*field = text; }); break;
        case 1:  // edited through a copy, which detaches from the shared text
          both([&](Channel& c) {
            QByteArray edited = c.*field;
            if (!edited.isEmpty()) edited[0] = 'q';
            c.*field = edited;
          });
          break;
        case 2: both([&](Channel& c) { c.*field = QByteArray(c.*field).append('z'); }); break;
        case 3:
          both([&](Channel& c) { c.*field = QByteArray(c.*field).chopped(std::min<qsizetype>(1, (c.*field).size())); });
          break;
        case 4: {
          const double rating = (rng() % 4) * 1.5;
          both([&](Channel& c) { c.meanRating = rating; });
          break;
        }
        case 5: {
          const int32_t bitrate = static_cast<int32_t>(rng() % 3) * 64;
          both([&](Channel& c) { c.bitrate = bitrate; });
          break;
        }
        case 6: {  // a channel appended, as the add dialog does; the texts are fresh blocks
          Channel added = expected.channels[at];
          added.id = static_cast<int32_t>(100000 + step);
          added.url = "http://127.0.0.1/" + QByteArray::number(added.id - 1);
          added.name = QByteArray(text.constData(), text.size());
          expected.channels.push_back(added);
          catalogue.channels.push_back(added);
          break;
        }
        case 7:  // removed, as the remove command does
          if (n > 100) {
            expected.channels.erase(expected.channels.begin() + static_cast<std::ptrdiff_t>(at));
            completeListOrder(catalogue);
            eraseChannel(catalogue, static_cast<size_t>(catalogue.order[at]));
          }
          break;
        case 8: {  // reloaded after a reset: the same number of channels, every text a new block
          const std::vector<Channel> fresh =
              (rng() % 2 ? longPrefixChannels : randomChannels)(static_cast<int>(n), rng());
          expected.channels = fresh;
          catalogue.channels = fresh;
          catalogue.order.clear();
          break;
        }
        case 9:  // text ranks made ahead, as after a load; the changes after it must be noticed
          prepareTextRanks(catalogue, state);
          break;
        default: break;  // most clicks follow each other without a change
      }
      const uint32_t column = rng() % 6;
      const int32_t whole = static_cast<int32_t>(catalogue.channels.size()) - 1;
      const int32_t highest = (rng() % 10 == 0) ? whole / 2 : whole;
      SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step << " change " << kind << " column "
                                      << column << " highest " << highest);
      reference::sortChannels(expected, highest, column, state.descending);
      sortChannels(catalogue, highest, column, state);
      const std::vector<Channel> listed = inListOrder(catalogue);
      ASSERT_EQ(idsOf(listed), idsOf(expected.channels));
      for (size_t i = 0; i < listed.size(); ++i) {
        ASSERT_EQ(listed[i].name, expected.channels[i].name);
        ASSERT_EQ(listed[i].url, expected.channels[i].url);
      }
    }
  }
}

TEST(SortChannelsTest, HundredThousandEqualKeysMatchTheLiteralQuicksort) {
  std::vector<Channel> original(100000);
  for (size_t i = 0; i < original.size(); ++i) {
    original[i].id = static_cast<int32_t>(i);
    original[i].name = (i % 2) ? "Same" : "SAME";
  }
  std::vector<Channel> expected = original;
  literalQuickSort(expected, 0, static_cast<int>(expected.size()) - 1, 0, true);
  Catalogue catalogue;
  catalogue.channels = original;
  SortState state;
  sortChannels(catalogue, static_cast<int32_t>(original.size()) - 1, 0, state);
  EXPECT_EQ(idsOf(inListOrder(catalogue)), idsOf(expected));
}

TEST(SortChannelsTest, TextRule) {
  struct Case {
    std::initializer_list<const char*> input;
    std::vector<QByteArray> ascending;
  };
  const Case cases[] = {
      // a-z compare as A-Z.
      {{"ABD", "abc"}, {"abc", "ABD"}},
      // Other letters are not folded: U+00C4 is below U+00E4.
      {{"\xc3\xa4"
        "b",
        "\xc3\x84"
        "a"},
       {"\xc3\x84"
        "a",
        "\xc3\xa4"
        "b"}},
      // The same letters in Windows-1252 bytes sort the same way.
      {{"\xe4"
        "b",
        "\xc4"
        "a"},
       {"\xc4"
        "a",
        "\xe4"
        "b"}},
      // A prefix sorts first.
      {{"News 24", "News"}, {"News", "News 24"}},
      // Code-unit order, not locale order: "_" (0x5F) is above the upper-cased letters.
      {{"_x", "b", "A"}, {"A", "b", "_x"}},
  };
  for (const Case& c : cases) {
    Catalogue catalogue;
    catalogue.channels = withNames(c.input);
    SortState state;
    sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, 0, state);
    EXPECT_EQ(namesOf(inListOrder(catalogue)), c.ascending);
  }
}

TEST(SortChannelsTest, EmptyGenreSortsFirst) {
  Catalogue catalogue;
  catalogue.channels = withNames({"one", "two", "three"});
  catalogue.channels[0].genre = "Pop";
  catalogue.channels[1].genre = "";
  catalogue.channels[2].genre = "Jazz";
  SortState state;
  sortChannels(catalogue, 2, 1, state);
  EXPECT_EQ(idsOf(inListOrder(catalogue)), (std::vector<int32_t>{2, 3, 1}));
}

TEST(SortChannelsTest, ToggleIsSharedAndDirectionDependsOnColumnKind) {
  Catalogue catalogue;
  catalogue.channels = withNames({"b", "c", "a"});
  catalogue.channels[0].bitrate = 64;
  catalogue.channels[1].bitrate = 128;
  catalogue.channels[2].bitrate = 32;
  const int32_t highest = 2;
  SortState state;

  sortChannels(catalogue, highest, 0, state);  // start-up: names A to Z, toggle turns on
  EXPECT_EQ(namesOf(inListOrder(catalogue)), (std::vector<QByteArray>{"a", "b", "c"}));
  EXPECT_TRUE(state.descending);

  sortChannels(catalogue, highest, 3, state);  // toggle on: bitrate ascending
  EXPECT_EQ(idsOf(inListOrder(catalogue)), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_FALSE(state.descending);
  EXPECT_EQ(state.column, 3);

  sortChannels(catalogue, highest, 3, state);  // toggle off: bitrate descending
  EXPECT_EQ(idsOf(inListOrder(catalogue)), (std::vector<int32_t>{2, 1, 3}));

  sortChannels(catalogue, highest, 0, state);  // toggle on: names Z to A
  EXPECT_EQ(namesOf(inListOrder(catalogue)), (std::vector<QByteArray>{"c", "b", "a"}));
  EXPECT_FALSE(state.descending);

  // Column 5 sorts nothing and keeps the toggle, but is remembered.
  sortChannels(catalogue, highest, 5, state);
  EXPECT_EQ(namesOf(inListOrder(catalogue)), (std::vector<QByteArray>{"c", "b", "a"}));
  EXPECT_FALSE(state.descending);
  EXPECT_EQ(state.column, 5);
}

TEST(SortChannelsTest, EmptyArrayStillFlipsToggleAndSetsColumn) {
  Catalogue catalogue;
  SortState state;
  sortChannels(catalogue, -1, 2, state);
  EXPECT_TRUE(catalogue.channels.empty());
  EXPECT_TRUE(state.descending);
  EXPECT_EQ(state.column, 2);
}

// Ranks made ahead, for columns of few different texts (each channel its own block) and of texts
// past 65535 bytes, give the reference order; a text changed afterwards to bytes of the same
// length is noticed.
TEST(SortChannelsTest, RanksMadeAheadHoldForRepeatedAndVeryLongTexts) {
  std::vector<Channel> original = randomChannels(1000, 5);
  original[3].comment = QByteArray(70000, 'b');
  original[7].comment = QByteArray(70000, 'a') + "c";
  original[9].name = QByteArray(65535, 'a');
  for (uint32_t column : {0u, 1u, 4u}) {
    for (bool changed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "column " << column << " changed " << changed);
      Catalogue catalogue;
      catalogue.channels = original;
      SortState state;
      while (prepareTextRanks(catalogue, state)) finishTextRanks(state);
      Catalogue expected;
      expected.channels = original;
      if (changed) {
        for (Catalogue* c : {&catalogue, &expected}) {
          c->channels[3].comment = QByteArray(70000, 'a');
          c->channels[9].name = QByteArray(65535, 'b');
          c->channels[20].genre = QByteArray("zzz");
        }
      }
      for (bool toggle : {false, true}) {
        state.descending = toggle;
        reference::sortChannels(expected, static_cast<int32_t>(original.size()) - 1, column, toggle);
        sortChannels(catalogue, static_cast<int32_t>(original.size()) - 1, column, state);
        ASSERT_EQ(idsOf(inListOrder(catalogue)), idsOf(expected.channels));
      }
    }
  }
}

// The sorts that run on two threads give the reference order: from 20,000 channels a whole-list
// text sort makes its ranks on two threads, each half of the channels apart, and merges them;
// from 100,000 entries the two sides of a sort's first partition are sorted side by side.
TEST(SortChannelsTest, SortsOnTwoThreadsGiveTheReferenceOrder) {
  std::vector<Channel> halves = randomChannels(30000, 21);
  const std::vector<Channel> prefixed = longPrefixChannels(30000, 22);
  halves.insert(halves.end(), prefixed.begin(), prefixed.end());
  // Names all different, in three orders: the two parts of the merge of the halves meet between
  // different keys, and a rank shared across that point shows in one order or another.
  auto distinct = [](uint64_t step) {
    std::vector<Channel> channels = randomChannels(60000, 41);
    for (size_t i = 0; i < channels.size(); ++i) channels[i].name = QByteArray::number(qulonglong(i * step % 60000));
    return channels;
  };
  const struct {
    const char* what;
    std::vector<Channel> channels;
    std::vector<uint32_t> columns;
  } cases[] = {
      {"ranks made from two halves", std::move(halves), {0, 1, 4}},
      {"different names, one order", distinct(7919), {0}},
      {"different names, another order", distinct(15013), {0}},
      {"different names, a third order", distinct(30011), {0}},
      {"two sides of the first partition", randomChannels(120000, 31), {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    std::vector<Channel> original = c.channels;
    for (size_t i = 0; i < original.size(); ++i) original[i].id = static_cast<int32_t>(i + 1);
    const int32_t whole = static_cast<int32_t>(original.size()) - 1;
    for (uint32_t column : c.columns) {
      for (bool toggle : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.what << ", column " << column << " toggle " << toggle);
        Catalogue expected;
        expected.channels = original;
        reference::sortChannels(expected, whole, column, toggle);
        Catalogue catalogue;
        catalogue.channels = original;
        SortState state;
        state.descending = toggle;
        sortChannels(catalogue, whole, column, state);
        ASSERT_EQ(idsOf(inListOrder(catalogue)), idsOf(expected.channels));
      }
    }
  }
}

}  // namespace
