/*
 * Checks the channel filter predicate, the rebuild of the visible row index and the any-filter-on
 * test. Each table case starts from one TV channel and a TV-category filter and applies an
 * optional change to each. It then compares passesFilter with the expected answer. The index tests
 * fill a CatalogueModel, call buildVisibleIndex and compare the returned row count and the leading
 * entries of visibleIndex with the positions the predicate passes. They do this once with
 * hand-picked channels and once over a thousand seeded random ones in two list orders.
 */
#include "browse/filter_engine.h"
#include "catalogue/playlist_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

namespace {

// A TV channel that the TV category with no filter on shows.
Channel baseChannel() {
  // Every field a filter tests gets a known value, so each switch can be turned on against it:
  // country 5, genre 7, bitrate 128, status work-fine, and a name containing "News".
  Channel c;
  c.id = 1;
  c.category = kGroupTv;
  c.playerType = kTypeMediaPlayer;
  c.name = "Morning News";
  c.countryId = 5;
  c.genreId = 7;
  c.bitrate = 128;
  c.status = kStatusWorkFine;
  return c;
}

ChannelFilter tvFilter() {
  // Only the category is set, so every switch is off and the base channel passes unchanged.
  ChannelFilter f;
  f.category = kGroupTv;
  return f;
}

// One table row: filter and channel change the defaults, either may be empty to keep them, and
// passes is the expected result.
struct FilterCase {
  std::string label;
  std::function<void(ChannelFilter&)> filter;
  std::function<void(Channel&)> channel;
  bool passes;
};

// Lets GoogleTest print a failing parameter by its label instead of as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.label; }

// Parameterised over kFilterCases; each instance runs the single test below once.
class PassesFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PassesFilterTest, Case) {
  const FilterCase& c = GetParam();
  ChannelFilter filter = tvFilter();
  Channel channel = baseChannel();
  // An empty std::function leaves the default as it is; calling one would throw
  // std::bad_function_call, hence the checks.
  if (c.filter) c.filter(filter);
  if (c.channel) c.channel(channel);
  EXPECT_EQ(passesFilter(filter, channel), c.passes);
}

// Each label must be unique and made only of letters, digits and underscores, because the
// instantiation below turns it into the test's name.
const FilterCase kFilterCases[] = {
    // Category.
    {"tv_shows_tv", nullptr, nullptr, true},
    {"tv_hides_radio", nullptr, [](Channel& c) { c.category = kGroupRadio; }, false},
    {"radio_shows_radio", [](ChannelFilter& f) { f.category = kGroupRadio; },
     [](Channel& c) { c.category = kGroupRadio; }, true},
    {"video_hides_tv", [](ChannelFilter& f) { f.category = kGroupVideo; }, nullptr, false},
    {"category_7_hides_all", [](ChannelFilter& f) { f.category = 7; }, nullptr, false},
    // Favorites ignores the channel's category and tests the mark instead.
    {"favorites_shows_marked_video",
     [](ChannelFilter& f) {
       // The channel's category is video, yet it passes in the favorites view because its mark
       // equals the filter's favorited value.
       f.category = kGroupFavorites;
       f.favorited = 1;
     },
     [](Channel& c) {
       c.category = kGroupVideo;
       c.favorited = 1;
     },
     true},
    {"favorites_hides_unmarked",
     [](ChannelFilter& f) {
       // Same filter against the base channel, whose mark is not set, so it is hidden.
       f.category = kGroupFavorites;
       f.favorited = 1;
     },
     nullptr, false},
    // Player type 2 is never listed.
    {"type_0_listed", nullptr, [](Channel& c) { c.playerType = kTypeNone; }, true},
    {"type_2_hidden_in_tv", nullptr, [](Channel& c) { c.playerType = kTypeRealPlayer; }, false},
    {"type_2_hidden_in_favorites",
     [](ChannelFilter& f) {
       // The player-type rule holds in the favorites view too: a marked channel is still hidden
       // when its type is kTypeRealPlayer.
       f.category = kGroupFavorites;
       f.favorited = 1;
     },
     [](Channel& c) {
       c.favorited = 1;
       c.playerType = kTypeRealPlayer;
     },
     false},
    // Source: the catalogue, the user's own channels or one playlist source (by its id range).
    {"source_all_shows_playlist_channel", nullptr,
     [](Channel& c) {
       // The default source lists every source, including a channel from playlist source 3.
       c.userDefined = kPlaylistChannel;
       c.id = playlistChannelId(3, 1);
     },
     true},
    {"source_catalogue_shows_catalogue", [](ChannelFilter& f) { f.source = kCatalogueSource; }, nullptr, true},
    {"source_catalogue_hides_user", [](ChannelFilter& f) { f.source = kCatalogueSource; },
     [](Channel& c) { c.userDefined = kUserChannel; }, false},
    {"source_mine_shows_user", [](ChannelFilter& f) { f.source = kUserSource; },
     [](Channel& c) { c.userDefined = kUserChannel; }, true},
    {"source_mine_hides_catalogue", [](ChannelFilter& f) { f.source = kUserSource; }, nullptr, false},
    {"source_3_shows_its_last_id", [](ChannelFilter& f) { f.source = 3; },
     [](Channel& c) {
       // The last id of source 3's range still belongs to source 3; the next two cases take the
       // ids just past either end of it, source 4's first and source 2's last.
       c.userDefined = kPlaylistChannel;
       c.id = playlistChannelId(3, kPlaylistIdsPerSource - 1);
     },
     true},
    {"source_3_hides_source_4", [](ChannelFilter& f) { f.source = 3; },
     [](Channel& c) {
       c.userDefined = kPlaylistChannel;
       c.id = playlistChannelId(4, 0);
     },
     false},
    {"source_3_hides_source_2", [](ChannelFilter& f) { f.source = 3; },
     [](Channel& c) {
       c.userDefined = kPlaylistChannel;
       // The case after this one shows that an id inside source 3's range is not enough without
       // the playlist mark.
       c.id = playlistChannelId(2, kPlaylistIdsPerSource - 1);
     },
     false},
    {"source_3_hides_catalogue_id_in_its_range", [](ChannelFilter& f) { f.source = 3; },
     [](Channel& c) { c.id = playlistChannelId(3, 5); }, false},
    // Name: case-sensitive substring over the decoded name; empty text matches nothing.
    {"name_small_tv_hides_capital_TV",
     [](ChannelFilter& f) {
       // Matching is case-sensitive: "tv" is not found in "Best TV" but is found in "mytv 1".
       f.nameOn = true;
       f.name = "tv";
     },
     [](Channel& c) { c.name = "Best TV"; }, false},
    {"name_small_tv_shows_small_tv",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = "tv";
     },
     [](Channel& c) { c.name = "mytv 1"; }, true},
    {"name_empty_text_hides", [](ChannelFilter& f) { f.nameOn = true; }, nullptr, false},
    {"name_text_ignored_when_off", [](ChannelFilter& f) { f.name = "zzz"; }, nullptr, true},
    {"name_non_ascii_in_utf8",
     [](ChannelFilter& f) {
       // Per the labels, the name is stored as UTF-8 here and in CP1252 in the next case; both are
       // decoded before the substring test, so both match.
       f.nameOn = true;
       f.name = QString::fromUtf8("är F");
     },
     [](Channel& c) { c.name = "B\xc3\xa4r FM"; }, true},
    {"name_non_ascii_in_cp1252",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QString::fromUtf8("är F");
     },
     [](Channel& c) { c.name = "B\xe4r FM"; }, true},
    {"name_non_ascii_case_sensitive",
     [](ChannelFilter& f) {
       f.nameOn = true;
       // Decoding keeps case: a capital filter letter does not match the small letter in the name.
       f.name = QString::fromUtf8("Är");
     },
     [](Channel& c) { c.name = "B\xc3\xa4r FM"; }, false},
    {"name_ascii_around_cp1252",
     [](ChannelFilter& f) {
       f.nameOn = true;
       // ASCII text next to a CP1252 byte still matches, but a search cannot skip the non-ASCII
       // letter: "BFM" is not found when that letter sits between B and FM.
       f.name = "r FM";
     },
     [](Channel& c) { c.name = "B\xe4r FM"; }, true},
    {"name_ascii_not_across_non_ascii",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = "BFM";
     },
     [](Channel& c) {
       c.name =
           "B\xe4"
           "FM";
     },
     false},
    {"name_utf8_bytes_in_cp1252_name",
     [](ChannelFilter& f) {
       f.nameOn = true;
       // The last byte makes the name invalid as UTF-8, so it is read as CP1252 throughout: the
       // UTF-8 reading of its first bytes does not match, while the CP1252 reading in the next
       // case does.
       f.name = QString::fromUtf8("ä");
     },
     [](Channel& c) { c.name = "B\xc3\xa4r \xff"; }, false},
    {"name_cp1252_reading_of_those_bytes",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QString::fromUtf8("Ã¤r ÿ");
     },
     [](Channel& c) { c.name = "B\xc3\xa4r \xff"; }, true},
    {"name_cp1252_euro",
     [](ChannelFilter& f) {
       f.nameOn = true;
       // The name's leading byte must decode through CP1252 to the filter's euro sign for the case
       // to pass.
       f.name = QString::fromUtf8("€");
     },
     [](Channel& c) { c.name = "\x80 Radio"; }, true},
    {"name_non_ascii_vs_ascii_name",
     [](ChannelFilter& f) {
       f.nameOn = true;
       // A non-ASCII filter text finds nothing in the base channel's ASCII name.
       f.name = QString::fromUtf8("é");
     },
     nullptr, false},
    // Country and genre ids are widened without sign.
    {"country_equal",
     [](ChannelFilter& f) {
       f.countryOn = true;
       f.countryId = 5;
     },
     nullptr, true},
    {"country_other",
     [](ChannelFilter& f) {
       f.countryOn = true;
       f.countryId = 6;
     },
     nullptr, false},
    {"country_65535_vs_minus_1",
     [](ChannelFilter& f) {
       f.countryOn = true;
       // A channel's -1 must not equal the filter's 65535, although both have the same 16-bit
       // pattern; 65535 against 65535 does match.
       f.countryId = 65535;
     },
     [](Channel& c) { c.countryId = -1; }, false},
    {"country_65535_vs_65535",
     [](ChannelFilter& f) {
       f.countryOn = true;
       f.countryId = 65535;
     },
     [](Channel& c) { c.countryId = 65535; }, true},
    {"country_ignored_when_off", [](ChannelFilter& f) { f.countryId = 6; }, nullptr, true},
    {"genre_equal",
     [](ChannelFilter& f) {
       f.genreOn = true;
       f.genreId = 7;
     },
     nullptr, true},
    {"genre_other",
     [](ChannelFilter& f) {
       f.genreOn = true;
       f.genreId = 8;
     },
     nullptr, false},
    {"genre_40000_vs_minus_25536",
     [](ChannelFilter& f) {
       f.genreOn = true;
       // 40000 and -25536 differ by 65536, so their low 16 bits agree, yet they must not match.
       f.genreId = 40000;
     },
     [](Channel& c) { c.genreId = -25536; }, false},
    // Bitrate strictly above the threshold, signed.
    {"bitrate_equal_hidden",
     [](ChannelFilter& f) {
       f.bitrateOn = true;
       // The bitrate must be strictly above the threshold: 300 against 300 is hidden and 301 is
       // shown.
       f.bitrate = 300;
     },
     [](Channel& c) { c.bitrate = 300; }, false},
    {"bitrate_above_shown",
     [](ChannelFilter& f) {
       f.bitrateOn = true;
       f.bitrate = 300;
     },
     [](Channel& c) { c.bitrate = 301; }, true},
    {"bitrate_negative_hidden_by_0",
     [](ChannelFilter& f) {
       f.bitrateOn = true;
       // The comparison is signed: -5 is not above 0 and is hidden, but is above -10 and is shown.
       f.bitrate = 0;
     },
     [](Channel& c) { c.bitrate = -5; }, false},
    {"bitrate_negative_threshold",
     [](ChannelFilter& f) {
       f.bitrateOn = true;
       f.bitrate = -10;
     },
     [](Channel& c) { c.bitrate = -5; }, true},
    // Flag choices hide their status.
    {"flag_on_no_choice", [](ChannelFilter& f) { f.flagsOn = true; }, [](Channel& c) { c.status = kStatusSpam; }, true},
    {"flag_notworking_hides_1",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       // Switching flags on with no choice hides nothing, not even spam; a choice hides only
       // channels with its own status, 1 for not working here.
       f.notworking = true;
     },
     [](Channel& c) { c.status = kStatusNotWorking; }, false},
    {"flag_workfine_keeps_1",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       // A choice leaves other statuses alone: workfine keeps a not-working channel but hides the
       // base channel's status 0.
       f.workfine = true;
     },
     [](Channel& c) { c.status = kStatusNotWorking; }, true},
    {"flag_workfine_hides_0",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       f.workfine = true;
     },
     nullptr, false},
    {"flag_new_hides_2",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       // New, wrong, duplicate and spam hide statuses 2 to 5 in turn.
       f.isNew = true;
     },
     [](Channel& c) { c.status = kStatusNew; }, false},
    {"flag_wrong_hides_3",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       f.wrong = true;
     },
     [](Channel& c) { c.status = kStatusWrong; }, false},
    {"flag_duplicate_hides_4",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       f.duplicate = true;
     },
     [](Channel& c) { c.status = kStatusDuplicate; }, false},
    {"flag_spam_hides_5",
     [](ChannelFilter& f) {
       f.flagsOn = true;
       f.spam = true;
     },
     [](Channel& c) { c.status = kStatusSpam; }, false},
    {"flag_choice_ignored_when_off", [](ChannelFilter& f) { f.spam = true; },
     [](Channel& c) { c.status = kStatusSpam; }, true},
    // All tests must hold together.
    {"all_filters_pass",
     [](ChannelFilter& f) {
       // Every switch is on and each is set to what the base channel passes: "News" is in its
       // name, country 5, genre 7, bitrate 128 above 127, and the spam choice spares its work-fine
       // status.
       f.nameOn = f.countryOn = f.genreOn = f.bitrateOn = f.flagsOn = true;
       f.name = "News";
       f.countryId = 5;
       f.genreId = 7;
       f.bitrate = 127;
       f.spam = true;
     },
     nullptr, true},
    {"all_filters_one_fails",
     [](ChannelFilter& f) {
       // The same switches without flags, but with the threshold raised to 128: the bitrate test
       // alone fails, since 128 is not above 128, and that is enough to hide the channel.
       f.nameOn = f.countryOn = f.genreOn = f.bitrateOn = true;
       f.name = "News";
       f.countryId = 5;
       f.genreId = 7;
       f.bitrate = 128;
     },
     nullptr, false},
};

// The generator turns each label into the test's name, such as
// Table/PassesFilterTest.Case/tv_shows_tv.
INSTANTIATE_TEST_SUITE_P(Table, PassesFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return info.param.label; });

TEST(BuildVisibleIndexTest, EmptyCatalogueHasNoRows) {
  CatalogueModel model;
  model.catalogue.filter = tvFilter();
  // Stale entries from an earlier build must go: with no channels, the count is 0 and the index
  // ends empty.
  model.visibleIndex = {4, 5, 6};
  EXPECT_EQ(buildVisibleIndex(model), 0);
  EXPECT_TRUE(model.visibleIndex.empty());
}

TEST(BuildVisibleIndexTest, StoresPassingPositionsInOrderAndSizesToChannelCount) {
  CatalogueModel model;
  model.catalogue.filter = tvFilter();
  model.catalogue.filter.nameOn = true;
  model.catalogue.filter.name = "News";
  // Positions 0 and 2 pass; 1 lacks "News", 3 has only small "news", 4 is moved to radio below and
  // 5 gets the hidden player type.
  const char* names[] = {"News 1", "Sport", "News 2", "news 3", "News 4", "News 5"};
  for (int i = 0; i < 6; ++i) {
    Channel c = baseChannel();
    c.id = i + 1;
    c.name = names[i];
    model.catalogue.channels.push_back(c);
  }
  model.catalogue.channels[4].category = kGroupRadio;
  model.catalogue.channels[5].playerType = kTypeRealPlayer;

  ASSERT_EQ(buildVisibleIndex(model), 2);
  // The index has a slot for every channel, not only for the passing rows; only the first count
  // entries carry results.
  ASSERT_EQ(model.visibleIndex.size(), 6u);
  EXPECT_EQ(model.visibleIndex[0], 0);
  EXPECT_EQ(model.visibleIndex[1], 2);

  // Radio lists the radio channel only; category 7 lists nothing.
  model.catalogue.filter.category = kGroupRadio;
  // With the name filter still on, radio keeps only position 4, whose name contains "News".
  ASSERT_EQ(buildVisibleIndex(model), 1);
  EXPECT_EQ(model.visibleIndex[0], 4);
  // An unknown category lists nothing, and the index keeps its full size even then.
  model.catalogue.filter.category = 7;
  model.catalogue.filter.nameOn = false;
  EXPECT_EQ(buildVisibleIndex(model), 0);
  EXPECT_EQ(model.visibleIndex.size(), 6u);
}

// The rebuild works through the channels in batches; over many channels and several filters it
// must list exactly the channels the predicate passes, in list order.
TEST(BuildVisibleIndexTest, ListsExactlyThePassingChannelsOverManyChannels) {
  CatalogueModel model;
  const char* names[] = {"News 24",
                         "Morning news",
                         "B\xc3\xa4r News",
                         "Nachrichten",
                         "",
                         "B\xe4r",
                         "\xd0\xa0\xd0\xb0\xd0\xb4\xd0\xb8\xd0\xbe 1",
                         "NEWS"};
  // A fixed seed makes the thousand channels and the later shuffle the same on every run.
  std::mt19937 rng(7);
  for (int i = 0; i < 1000; ++i) {
    Channel c;
    c.id = i + 1;
    c.name = names[rng() % std::size(names)];
    // Category values 1 to 3, player types 0 to 2, marks 0 or 1, bitrates 0 to 399 and all six
    // statuses, so each filter meets both passing and failing channels.
    c.category = 1 + static_cast<int32_t>(rng() % 3);
    c.playerType = static_cast<int32_t>(rng() % 3);
    c.favorited = static_cast<int32_t>(rng() % 2);
    c.bitrate = static_cast<int32_t>(rng() % 400);
    c.status = static_cast<int32_t>(rng() % 6);
    model.catalogue.channels.push_back(c);
  }
  // Five filters: the plain TV category, an ASCII name, a non-ASCII name in favorites, two flag
  // choices with a bitrate threshold, and a non-ASCII name in radio.
  std::vector<ChannelFilter> filters(5, tvFilter());
  filters[1].nameOn = true;
  filters[1].name = "News";
  filters[2].nameOn = true;
  filters[2].name = QString::fromUtf8("ä");
  filters[2].category = kGroupFavorites;
  filters[2].favorited = 1;
  filters[3].flagsOn = true;
  filters[3].notworking = filters[3].spam = true;
  filters[3].bitrateOn = true;
  filters[3].bitrate = 200;
  filters[4].nameOn = true;
  filters[4].name = QString::fromUtf8("Радио");
  filters[4].category = kGroupRadio;

  // In memory order, then in a sorted list's order (records stay, the list order moves; the
  // last channels were added after the sort).
  std::vector<int32_t> shuffled(model.catalogue.channels.size() - 3);
  // The shuffled order covers only the first 997 positions. The expected list comes from
  // forEachInListOrder, so the rebuild must treat the three trailing channels the way that walk
  // does.
  for (size_t i = 0; i < shuffled.size(); ++i) shuffled[i] = static_cast<int32_t>(i);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  for (const std::vector<int32_t>& order : {std::vector<int32_t>{}, shuffled}) {
    // With an empty order the walk is in memory order; with the shuffled one it follows that
    // order.
    model.catalogue.order = order;
    for (const ChannelFilter& f : filters) {
      model.catalogue.filter = f;
      std::vector<int32_t> expected;
      // The expected positions come from walking the list and applying the predicate directly,
      // apart from the batched rebuild.
      forEachInListOrder(model.catalogue, [&](size_t at) {
        if (passesFilter(f, model.catalogue.channels[at])) expected.push_back(static_cast<int32_t>(at));
      });
      // Guards against a filter that passes nothing, which would leave the comparison below
      // proving little.
      ASSERT_FALSE(expected.empty());
      const int rows = buildVisibleIndex(model);
      ASSERT_EQ(model.visibleIndex.size(), model.catalogue.channels.size());
      // Only the first rows entries are compared; the rest of the index is sized to the channel
      // count but is not read.
      EXPECT_EQ(std::vector<int32_t>(model.visibleIndex.begin(), model.visibleIndex.begin() + rows), expected);
    }
  }
}

TEST(AnyFilterOnTest, EachOfTheFiveFlagsCountsCategoryDoesNot) {
  ChannelFilter f;
  f.category = kGroupFavorites;
  f.favorited = 1;
  f.spam = true;
  // Category, favorited, a flag choice and a name text are all set, yet none of them turns a
  // filter on.
  f.name = "x";
  EXPECT_FALSE(anyFilterOn(f));
  // Each of the five on-switches, set alone on a copy, must make anyFilterOn true.
  bool ChannelFilter::*flags[] = {&ChannelFilter::nameOn, &ChannelFilter::countryOn, &ChannelFilter::genreOn,
                                  &ChannelFilter::bitrateOn, &ChannelFilter::flagsOn};
  for (auto flag : flags) {
    ChannelFilter g = f;
    g.*flag = true;
    EXPECT_TRUE(anyFilterOn(g));
  }
}

}  // namespace
