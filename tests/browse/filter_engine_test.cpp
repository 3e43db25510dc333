#include "browse/filter_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

// A TV channel that the TV category with no filter on shows.
TItem BaseChannel() {
  TItem c;
  c.id = 1;
  c.group_id = kGroupTv;
  c.type_id = kTypeMediaPlayer;
  c.name = "Morning News";
  c.country_id = 5;
  c.genre_id = 7;
  c.bitrate = 128;
  c.status = kStatusWorkFine;
  return c;
}

TFilter TvFilter() {
  TFilter f;
  f.group_id = kGroupTv;
  return f;
}

struct FilterCase {
  std::string label;
  std::function<void(TFilter&)> filter;
  std::function<void(TItem&)> channel;
  bool passes;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.label; }

class PassesFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PassesFilterTest, Case) {
  const FilterCase& c = GetParam();
  TFilter filter = TvFilter();
  TItem channel = BaseChannel();
  if (c.filter) c.filter(filter);
  if (c.channel) c.channel(channel);
  EXPECT_EQ(PassesFilter(filter, channel), c.passes);
}

const FilterCase kFilterCases[] = {
    // Category.
    {"tv_shows_tv", nullptr, nullptr, true},
    {"tv_hides_radio", nullptr, [](TItem& c) { c.group_id = kGroupRadio; }, false},
    {"radio_shows_radio", [](TFilter& f) { f.group_id = kGroupRadio; },
     [](TItem& c) { c.group_id = kGroupRadio; }, true},
    {"video_hides_tv", [](TFilter& f) { f.group_id = kGroupVideo; }, nullptr, false},
    {"category_7_hides_all", [](TFilter& f) { f.group_id = 7; }, nullptr, false},
    // Favorites ignores the channel's category and tests the mark instead.
    {"favorites_shows_marked_video",
     [](TFilter& f) { f.group_id = kGroupFavorites; f.favorited = 1; },
     [](TItem& c) { c.group_id = kGroupVideo; c.favorited = 1; }, true},
    {"favorites_hides_unmarked",
     [](TFilter& f) { f.group_id = kGroupFavorites; f.favorited = 1; }, nullptr, false},
    // Player type 2 is never listed.
    {"type_0_listed", nullptr, [](TItem& c) { c.type_id = kTypeNone; }, true},
    {"type_2_hidden_in_tv", nullptr, [](TItem& c) { c.type_id = kTypeRealPlayer; }, false},
    {"type_2_hidden_in_favorites",
     [](TFilter& f) { f.group_id = kGroupFavorites; f.favorited = 1; },
     [](TItem& c) { c.favorited = 1; c.type_id = kTypeRealPlayer; }, false},
    // Name: case-sensitive substring over the decoded name; empty text matches nothing.
    {"name_small_tv_hides_capital_TV",
     [](TFilter& f) { f.name_flag = true; f.name = "tv"; },
     [](TItem& c) { c.name = "Best TV"; }, false},
    {"name_small_tv_shows_small_tv",
     [](TFilter& f) { f.name_flag = true; f.name = "tv"; },
     [](TItem& c) { c.name = "mytv 1"; }, true},
    {"name_empty_text_hides", [](TFilter& f) { f.name_flag = true; }, nullptr, false},
    {"name_text_ignored_when_off", [](TFilter& f) { f.name = "zzz"; }, nullptr, true},
    {"name_non_ascii_in_utf8",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("är F"); },
     [](TItem& c) { c.name = "B\xc3\xa4r FM"; }, true},
    {"name_non_ascii_in_cp1252",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("är F"); },
     [](TItem& c) { c.name = "B\xe4r FM"; }, true},
    {"name_non_ascii_case_sensitive",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("Är"); },
     [](TItem& c) { c.name = "B\xc3\xa4r FM"; }, false},
    {"name_ascii_around_cp1252",
     [](TFilter& f) { f.name_flag = true; f.name = "r FM"; },
     [](TItem& c) { c.name = "B\xe4r FM"; }, true},
    {"name_ascii_not_across_non_ascii",
     [](TFilter& f) { f.name_flag = true; f.name = "BFM"; },
     [](TItem& c) { c.name = "B\xe4" "FM"; }, false},
    {"name_utf8_bytes_in_cp1252_name",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("ä"); },
     [](TItem& c) { c.name = "B\xc3\xa4r \xff"; }, false},
    {"name_cp1252_reading_of_those_bytes",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("Ã¤r ÿ"); },
     [](TItem& c) { c.name = "B\xc3\xa4r \xff"; }, true},
    {"name_cp1252_euro", [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("€"); },
     [](TItem& c) { c.name = "\x80 Radio"; }, true},
    {"name_non_ascii_vs_ascii_name",
     [](TFilter& f) { f.name_flag = true; f.name = QString::fromUtf8("é"); }, nullptr, false},
    // Country and genre ids are widened without sign.
    {"country_equal", [](TFilter& f) { f.country_flag = true; f.country_id = 5; }, nullptr, true},
    {"country_other", [](TFilter& f) { f.country_flag = true; f.country_id = 6; }, nullptr, false},
    {"country_65535_vs_minus_1",
     [](TFilter& f) { f.country_flag = true; f.country_id = 65535; },
     [](TItem& c) { c.country_id = -1; }, false},
    {"country_65535_vs_65535",
     [](TFilter& f) { f.country_flag = true; f.country_id = 65535; },
     [](TItem& c) { c.country_id = 65535; }, true},
    {"country_ignored_when_off", [](TFilter& f) { f.country_id = 6; }, nullptr, true},
    {"genre_equal", [](TFilter& f) { f.genre_flag = true; f.genre_id = 7; }, nullptr, true},
    {"genre_other", [](TFilter& f) { f.genre_flag = true; f.genre_id = 8; }, nullptr, false},
    {"genre_40000_vs_minus_25536",
     [](TFilter& f) { f.genre_flag = true; f.genre_id = 40000; },
     [](TItem& c) { c.genre_id = -25536; }, false},
    // Bitrate strictly above the threshold, signed.
    {"bitrate_equal_hidden", [](TFilter& f) { f.bitrate_flag = true; f.bitrate = 300; },
     [](TItem& c) { c.bitrate = 300; }, false},
    {"bitrate_above_shown", [](TFilter& f) { f.bitrate_flag = true; f.bitrate = 300; },
     [](TItem& c) { c.bitrate = 301; }, true},
    {"bitrate_negative_hidden_by_0", [](TFilter& f) { f.bitrate_flag = true; f.bitrate = 0; },
     [](TItem& c) { c.bitrate = -5; }, false},
    {"bitrate_negative_threshold", [](TFilter& f) { f.bitrate_flag = true; f.bitrate = -10; },
     [](TItem& c) { c.bitrate = -5; }, true},
    // Flag choices hide their status.
    {"flag_on_no_choice", [](TFilter& f) { f.flag_flag = true; },
     [](TItem& c) { c.status = kStatusSpam; }, true},
    {"flag_notworking_hides_1", [](TFilter& f) { f.flag_flag = true; f.notworking = true; },
     [](TItem& c) { c.status = kStatusNotWorking; }, false},
    {"flag_workfine_keeps_1", [](TFilter& f) { f.flag_flag = true; f.workfine = true; },
     [](TItem& c) { c.status = kStatusNotWorking; }, true},
    {"flag_workfine_hides_0", [](TFilter& f) { f.flag_flag = true; f.workfine = true; }, nullptr,
     false},
    {"flag_new_hides_2", [](TFilter& f) { f.flag_flag = true; f.new_ = true; },
     [](TItem& c) { c.status = kStatusNew; }, false},
    {"flag_wrong_hides_3", [](TFilter& f) { f.flag_flag = true; f.wrong = true; },
     [](TItem& c) { c.status = kStatusWrong; }, false},
    {"flag_duplicate_hides_4", [](TFilter& f) { f.flag_flag = true; f.duplicate = true; },
     [](TItem& c) { c.status = kStatusDuplicate; }, false},
    {"flag_spam_hides_5", [](TFilter& f) { f.flag_flag = true; f.spam = true; },
     [](TItem& c) { c.status = kStatusSpam; }, false},
    {"flag_choice_ignored_when_off", [](TFilter& f) { f.spam = true; },
     [](TItem& c) { c.status = kStatusSpam; }, true},
    // All tests must hold together.
    {"all_filters_pass",
     [](TFilter& f) {
       f.name_flag = f.country_flag = f.genre_flag = f.bitrate_flag = f.flag_flag = true;
       f.name = "News";
       f.country_id = 5;
       f.genre_id = 7;
       f.bitrate = 127;
       f.spam = true;
     },
     nullptr, true},
    {"all_filters_one_fails",
     [](TFilter& f) {
       f.name_flag = f.country_flag = f.genre_flag = f.bitrate_flag = true;
       f.name = "News";
       f.country_id = 5;
       f.genre_id = 7;
       f.bitrate = 128;
     },
     nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Table, PassesFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return info.param.label; });

TEST(BuildVisibleIndexTest, EmptyCatalogueHasNoRows) {
  CatalogueModel model;
  model.info.filter = TvFilter();
  model.visible_index = {4, 5, 6};
  EXPECT_EQ(BuildVisibleIndex(model), 0);
  EXPECT_TRUE(model.visible_index.empty());
}

TEST(BuildVisibleIndexTest, StoresPassingPositionsInOrderAndSizesToChannelCount) {
  CatalogueModel model;
  model.info.filter = TvFilter();
  model.info.filter.name_flag = true;
  model.info.filter.name = "News";
  const char* names[] = {"News 1", "Sport", "News 2", "news 3", "News 4", "News 5"};
  for (int i = 0; i < 6; ++i) {
    TItem c = BaseChannel();
    c.id = i + 1;
    c.name = names[i];
    model.info.channels.push_back(c);
  }
  model.info.channels[4].group_id = kGroupRadio;
  model.info.channels[5].type_id = kTypeRealPlayer;

  ASSERT_EQ(BuildVisibleIndex(model), 2);
  ASSERT_EQ(model.visible_index.size(), 6u);
  EXPECT_EQ(model.visible_index[0], 0);
  EXPECT_EQ(model.visible_index[1], 2);

  // Radio lists the radio channel only; category 7 lists nothing.
  model.info.filter.group_id = kGroupRadio;
  ASSERT_EQ(BuildVisibleIndex(model), 1);
  EXPECT_EQ(model.visible_index[0], 4);
  model.info.filter.group_id = 7;
  model.info.filter.name_flag = false;
  EXPECT_EQ(BuildVisibleIndex(model), 0);
  EXPECT_EQ(model.visible_index.size(), 6u);
}

// The rebuild works through the channels in batches; over many channels and several filters it
// must list exactly the channels the predicate passes, in position order.
TEST(BuildVisibleIndexTest, ListsExactlyThePassingChannelsOverManyChannels) {
  CatalogueModel model;
  const char* names[] = {"News 24", "Morning news", "B\xc3\xa4r News", "Nachrichten", "",
                         "B\xe4r", "\xd0\xa0\xd0\xb0\xd0\xb4\xd0\xb8\xd0\xbe 1", "NEWS"};
  std::mt19937 rng(7);
  for (int i = 0; i < 1000; ++i) {
    TItem c;
    c.id = i + 1;
    c.name = names[rng() % std::size(names)];
    c.group_id = 1 + static_cast<int32_t>(rng() % 3);
    c.type_id = static_cast<int32_t>(rng() % 3);
    c.favorited = static_cast<int32_t>(rng() % 2);
    c.bitrate = static_cast<int32_t>(rng() % 400);
    c.status = static_cast<int32_t>(rng() % 6);
    model.info.channels.push_back(c);
  }
  std::vector<TFilter> filters(5, TvFilter());
  filters[1].name_flag = true;
  filters[1].name = "News";
  filters[2].name_flag = true;
  filters[2].name = QString::fromUtf8("ä");
  filters[2].group_id = kGroupFavorites;
  filters[2].favorited = 1;
  filters[3].flag_flag = true;
  filters[3].notworking = filters[3].spam = true;
  filters[3].bitrate_flag = true;
  filters[3].bitrate = 200;
  filters[4].name_flag = true;
  filters[4].name = QString::fromUtf8("Радио");
  filters[4].group_id = kGroupRadio;

  for (const TFilter& f : filters) {
    model.info.filter = f;
    std::vector<int32_t> expected;
    for (size_t pos = 0; pos < model.info.channels.size(); ++pos)
      if (PassesFilter(f, model.info.channels[pos])) expected.push_back(static_cast<int32_t>(pos));
    ASSERT_FALSE(expected.empty());
    const int rows = BuildVisibleIndex(model);
    ASSERT_EQ(model.visible_index.size(), model.info.channels.size());
    EXPECT_EQ(std::vector<int32_t>(model.visible_index.begin(), model.visible_index.begin() + rows),
              expected);
  }
}

TEST(AnyFilterOnTest, EachOfTheFiveFlagsCountsCategoryDoesNot) {
  TFilter f;
  f.group_id = kGroupFavorites;
  f.favorited = 1;
  f.spam = true;
  f.name = "x";
  EXPECT_FALSE(AnyFilterOn(f));
  bool TFilter::*flags[] = {&TFilter::name_flag, &TFilter::country_flag, &TFilter::genre_flag,
                            &TFilter::bitrate_flag, &TFilter::flag_flag};
  for (auto flag : flags) {
    TFilter g = f;
    g.*flag = true;
    EXPECT_TRUE(AnyFilterOn(g));
  }
}

}  // namespace
