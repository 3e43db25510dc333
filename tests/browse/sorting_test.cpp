#include "browse/sorting.h"

#include "catalogue/text_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---- A plain transcription of the quicksort, exchanging whole records and converting the text
// keys at every comparison. SortChannels must leave exactly the order this leaves.

QString UpperAscii(const QByteArray& bytes) {
  QString text = DecodeText(bytes);
  for (QChar& c : text)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return text;
}

int CompareText(const QByteArray& a, const QByteArray& b) {
  const QString x = UpperAscii(a);
  const QString y = UpperAscii(b);
  const std::u16string_view vx(reinterpret_cast<const char16_t*>(x.utf16()), x.size());
  const std::u16string_view vy(reinterpret_cast<const char16_t*>(y.utf16()), y.size());
  return vx.compare(vy);
}

int Compare(const Channel& a, const Channel& b, uint32_t column) {
  switch (column) {
    case 0: return CompareText(a.name, b.name);
    case 1: return CompareText(a.genre, b.genre);
    case 2: return a.meanRating < b.meanRating ? -1 : (b.meanRating < a.meanRating ? 1 : 0);
    case 3: return a.bitrate < b.bitrate ? -1 : (b.bitrate < a.bitrate ? 1 : 0);
    default: return CompareText(a.comment, b.comment);
  }
}

bool ComesBefore(const Channel& x, const Channel& y, uint32_t column, bool ascending) {
  const int c = Compare(x, y, column);
  return ascending ? c < 0 : c > 0;
}

void LiteralQuickSort(std::vector<Channel>& a, int lo, int hi, uint32_t column, bool ascending) {
  int Lo = lo;
  int Hi = hi;
  const Channel pivot = a[(lo + hi) / 2];
  do {
    while (ComesBefore(a[Lo], pivot, column, ascending)) ++Lo;
    while (ComesBefore(pivot, a[Hi], column, ascending)) --Hi;
    if (Lo <= Hi) {
      const Channel t = a[Lo];
      a[Lo] = a[Hi];
      a[Hi] = t;
      ++Lo;
      --Hi;
    }
  } while (!(Lo > Hi));
  if (lo < Hi) LiteralQuickSort(a, lo, Hi, column, ascending);
  if (Lo < hi) LiteralQuickSort(a, Lo, hi, column, ascending);
}

bool Ascending(uint32_t column, bool toggle) {
  const bool text = column == 0 || column == 1 || column == 4;
  return text ? !toggle : toggle;
}

// ---- Helpers.

std::vector<int32_t> Ids(const std::vector<Channel>& channels) {
  std::vector<int32_t> ids;
  for (const Channel& c : channels) ids.push_back(c.id);
  return ids;
}

std::vector<QByteArray> Names(const std::vector<Channel>& channels) {
  std::vector<QByteArray> names;
  for (const Channel& c : channels) names.push_back(c.name);
  return names;
}

std::vector<Channel> WithNames(std::initializer_list<const char*> names) {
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
// case variants (equal under the rule), prefixes, empty texts, UTF-8 and Windows-1252 bytes.
std::vector<Channel> RandomChannels(int count, uint32_t seed) {
  const char* texts[] = {"",        "abc",        "ABC",     "Abc",         "abd",
                         "ABD",     "News",       "News 24", "news 24",     "NEWS",
                         "Z",       "z",          "a",       "\xc3\xa4" "b", "\xc3\x84" "a",
                         "\xe4" "b", "\xc4" "a",   "Caf\xc3\xa9", "CAF\xc3\x89", "_x",
                         "[x",      "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x93\xbb radio"};
  const double ratings[] = {0.0, 1.5, 2.25, 3.0, 5.0, -0.0};
  const int32_t bitrates[] = {0, 32, 64, 128, 128, -1, 320, 2147483647, -2147483647 - 1};
  std::mt19937 rng(seed);
  auto pick = [&rng](auto& pool) {
    return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(rng)];
  };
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
    const std::vector<Channel> original = RandomChannels(1500, seed);
    const int n = static_cast<int>(original.size());
    for (uint32_t column = 0; column <= 4; ++column) {
      for (bool toggle : {false, true}) {
        // Whole array, and a leading part (records past `highest` stay where they are).
        for (int highest : {n - 1, n / 3}) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << " column " << column
                                          << " toggle " << toggle << " highest " << highest);
          std::vector<Channel> expected = original;
          LiteralQuickSort(expected, 0, highest, column, Ascending(column, toggle));

          Catalogue info;
          info.channels = original;
          SortState state;
          state.descending = toggle;
          state.column = 9;
          SortChannels(info, highest, column, state);

          EXPECT_EQ(Ids(info.channels), Ids(expected));
          EXPECT_EQ(state.descending, !toggle);
          EXPECT_EQ(state.column, static_cast<int32_t>(column));
          // Records move whole.
          for (const Channel& c : info.channels)
            ASSERT_EQ(c.url, "http://127.0.0.1/" + QByteArray::number(c.id - 1));
        }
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
  LiteralQuickSort(expected, 0, static_cast<int>(expected.size()) - 1, 0, true);
  Catalogue info;
  info.channels = original;
  SortState state;
  SortChannels(info, static_cast<int32_t>(original.size()) - 1, 0, state);
  EXPECT_EQ(Ids(info.channels), Ids(expected));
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
      {{"\xc3\xa4" "b", "\xc3\x84" "a"}, {"\xc3\x84" "a", "\xc3\xa4" "b"}},
      // The same letters in Windows-1252 bytes sort the same way.
      {{"\xe4" "b", "\xc4" "a"}, {"\xc4" "a", "\xe4" "b"}},
      // A prefix sorts first.
      {{"News 24", "News"}, {"News", "News 24"}},
      // Code-unit order, not locale order: "_" (0x5F) is above the upper-cased letters.
      {{"_x", "b", "A"}, {"A", "b", "_x"}},
  };
  for (const Case& c : cases) {
    Catalogue info;
    info.channels = WithNames(c.input);
    SortState state;
    SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, 0, state);
    EXPECT_EQ(Names(info.channels), c.ascending);
  }
}

TEST(SortChannelsTest, EmptyGenreSortsFirst) {
  Catalogue info;
  info.channels = WithNames({"one", "two", "three"});
  info.channels[0].genre = "Pop";
  info.channels[1].genre = "";
  info.channels[2].genre = "Jazz";
  SortState state;
  SortChannels(info, 2, 1, state);
  EXPECT_EQ(Ids(info.channels), (std::vector<int32_t>{2, 3, 1}));
}

TEST(SortChannelsTest, ToggleIsSharedAndDirectionDependsOnColumnKind) {
  Catalogue info;
  info.channels = WithNames({"b", "c", "a"});
  info.channels[0].bitrate = 64;
  info.channels[1].bitrate = 128;
  info.channels[2].bitrate = 32;
  const int32_t highest = 2;
  SortState state;

  SortChannels(info, highest, 0, state);  // start-up: names A to Z, toggle turns on
  EXPECT_EQ(Names(info.channels), (std::vector<QByteArray>{"a", "b", "c"}));
  EXPECT_TRUE(state.descending);

  SortChannels(info, highest, 3, state);  // toggle on: bitrate ascending
  EXPECT_EQ(Ids(info.channels), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_FALSE(state.descending);
  EXPECT_EQ(state.column, 3);

  SortChannels(info, highest, 3, state);  // toggle off: bitrate descending
  EXPECT_EQ(Ids(info.channels), (std::vector<int32_t>{2, 1, 3}));

  SortChannels(info, highest, 0, state);  // toggle on: names Z to A
  EXPECT_EQ(Names(info.channels), (std::vector<QByteArray>{"c", "b", "a"}));
  EXPECT_FALSE(state.descending);

  // Column 5 sorts nothing and keeps the toggle, but is remembered.
  SortChannels(info, highest, 5, state);
  EXPECT_EQ(Names(info.channels), (std::vector<QByteArray>{"c", "b", "a"}));
  EXPECT_FALSE(state.descending);
  EXPECT_EQ(state.column, 5);
}

TEST(SortChannelsTest, EmptyArrayStillFlipsToggleAndSetsColumn) {
  Catalogue info;
  SortState state;
  SortChannels(info, -1, 2, state);
  EXPECT_TRUE(info.channels.empty());
  EXPECT_TRUE(state.descending);
  EXPECT_EQ(state.column, 2);
}

}  // namespace
