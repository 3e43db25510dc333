// Playlists in and out of the catalogue: a table of playlist files imported into a catalogue
// that already holds channels, and an export read back.

#include "editor/playlist_exchange.h"
#include "catalogue/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a model with genres 4 and 5 and one TV channel whose address mixes cases. highestUserId
// is 9 while the channel's id is 70, so the expected ids 10, 11 and so on show that new ids
// continue from highestUserId rather than from the largest id present.
CatalogueModel catalogueWithOneChannel() {
  CatalogueModel model;
  Catalogue& catalogue = model.catalogue;
  catalogue.genres = {CatalogueName{4, "News"}, CatalogueName{5, "Music"}};
  Channel existing;
  existing.id = 70;
  existing.category = kGroupTv;
  existing.name = "Existing";
  existing.url = "http://Existing.example/Live";
  catalogue.channels.push_back(existing);
  catalogue.highestUserId = 9;
  return model;
}

// One playlist text, the category to import it into, the names expected to be appended in file
// order, and the exact summary text.
struct ImportCase {
  std::string label;
  std::string file;
  int category;
  std::vector<std::string> names;  // the channels added, in order
  std::string summary;
};

// Lets gtest name each parameter by its label instead of printing the whole playlist text.
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.label; }

class PlaylistImportTest : public ::testing::TestWithParam<ImportCase> {};

// New channels are appended after the existing one. Each one is user-defined, uses the media
// player type, is not favourited, and takes consecutive ids. For example, the two "m3u with names"
// entries get ids 10 and 11, and highestUserId ends at 11.
TEST_P(PlaylistImportTest, AddsNewPlayableEntriesOnly) {
  const ImportCase& c = GetParam();
  CatalogueModel model = catalogueWithOneChannel();
  const Catalogue& catalogue = model.catalogue;
  const PlaylistReadResult read = parsePlaylist(QByteArray::fromStdString(c.file));
  ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
  // The parser's skipped tally is passed on so that the import's summary can report it.
  const PlaylistImportResult result = importPlaylistEntries(model, read.entries, c.category, read.skipped);

  // The summary says "1 channel" for one, "2 channels" for several, and "No channels added." for
  // none, then adds a "Skipped:" line only when something was skipped.
  EXPECT_EQ(result.summary.toStdString(), c.summary);
  ASSERT_EQ(catalogue.channels.size(), 1 + c.names.size());
  EXPECT_EQ(result.added, static_cast<int>(c.names.size()));
  for (size_t i = 0; i < c.names.size(); ++i) {
    const Channel& added = catalogue.channels[1 + i];
    EXPECT_EQ(added.name.toByteArray().toStdString(), c.names[i]);
    EXPECT_EQ(added.category, c.category);
    EXPECT_EQ(added.userDefined, 1);
    EXPECT_EQ(added.playerType, kTypeMediaPlayer);
    EXPECT_EQ(added.id, 10 + static_cast<int>(i));  // ids go on from the highest user id
    EXPECT_EQ(added.favorited, 0);
  }
  EXPECT_EQ(catalogue.highestUserId, 9 + static_cast<int>(c.names.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaylistImportTest,
    ::testing::Values(
        ImportCase{"m3u with names",
                   "#EXTM3U\n#EXTINF:-1,Jazz Radio\nhttp://jazz.example/live\n#EXTINF:-1,Rock FM\n"
                   "https://rock.example/stream.mp3\n",
                   kGroupRadio,
                   {"Jazz Radio", "Rock FM"},
                   "Added 2 channels to Radio."},
        ImportCase{"duplicate of a catalogue address, case and blanks aside",
                   "#EXTM3U\n#EXTINF:-1,Same\n  HTTP://existing.example/Live  \n#EXTINF:-1,New\nhttp://new.example/a\n",
                   kGroupTv,
                   {"New"},
                   "Added 1 channel to TV.\nSkipped: 1 already in the list."},
        ImportCase{"duplicate inside the file",
                   "#EXTM3U\n#EXTINF:-1,One\nhttp://a.example/x\n#EXTINF:-1,Two\nHTTP://A.EXAMPLE/x\n",
                   kGroupVideo,
                   {"One"},
                   "Added 1 channel to Video.\nSkipped: 1 already in the list."},
        ImportCase{"schemes the player refuses",
                   "#EXTM3U\n#EXTINF:-1,Ftp\nftp://files.example/a.mp3\n#EXTINF:-1,Rtsp\nrtsp://cam.example/1\n",
                   kGroupTv,
                   {"Rtsp"},
                   "Added 1 channel to TV.\nSkipped: 1 not a network stream."},
        ImportCase{"pls",
                   "[playlist]\nFile1=http://pls.example/one\nTitle1=First\nFile2=http://pls.example/two\n"
                   "Title2=Second\nNumberOfEntries=2\nVersion=2\n",
                   kGroupRadio,
                   {"First", "Second"},
                   "Added 2 channels to Radio."},
        ImportCase{"nothing new",
                   "#EXTM3U\n#EXTINF:-1,Same\nhttp://existing.example/live\n",
                   kGroupTv,
                   {},
                   "No channels added.\nSkipped: 1 already in the list."}));

// A group-title that names a catalogue genre sets that genre's id, so "News" becomes 4. Any other
// group leaves genreId at 0 but is still shown as the genre text. Neither case touches the
// comment.
TEST(PlaylistImportTest, GroupTitleSetsTheGenreOrIsShownAsIt) {
  CatalogueModel model = catalogueWithOneChannel();
  const Catalogue& catalogue = model.catalogue;
  const PlaylistReadResult read = parsePlaylist(
      "#EXTM3U\n#EXTINF:-1 group-title=\"News\",A\nhttp://a.example/\n"
      "#EXTINF:-1 group-title=\"Local stations\",B\nhttp://b.example/\n");
  importPlaylistEntries(model, read.entries, kGroupTv);
  ASSERT_EQ(catalogue.channels.size(), 3u);
  EXPECT_EQ(catalogue.channels[1].genreId, 4);
  EXPECT_EQ(catalogue.channels[1].genre, QByteArray("News"));
  EXPECT_TRUE(catalogue.channels[1].comment.isEmpty());
  // Not a catalogue genre: shown in the genre column and kept, so export writes it back.
  EXPECT_EQ(catalogue.channels[2].genreId, 0);
  EXPECT_EQ(catalogue.channels[2].genre, QByteArray("Local stations"));
  EXPECT_TRUE(catalogue.channels[2].comment.isEmpty());
  // An unknown group is stored in model.attributes under the channel's id, which is where
  // playlistEntriesOf reads it back from.
  EXPECT_EQ(model.attributes.at(catalogue.channels[2].id).groupTitle, QStringLiteral("Local stations"));
  // Positions index catalogue.channels, so out[1] is channel B at position 2.
  const std::vector<PlaylistEntry> out = playlistEntriesOf(model, {1, 2});
  EXPECT_EQ(out[1].group, QStringLiteral("Local stations"));
}

TEST(PlaylistExportTest, FavouritesRoundTripThroughM3u) {
  CatalogueModel model = catalogueWithOneChannel();
  Catalogue& catalogue = model.catalogue;
  importPlaylistEntries(model,
                        parsePlaylist("#EXTM3U\n#EXTINF:-1 group-title=\"Music\",Café \"Ü\"\nhttp://a.example/1\n"
                                      "#EXTINF:-1,Plain\nhttp://b.example/2\n")
                            .entries,
                        kGroupRadio);
  // Only the existing channel and the first imported one are favourited, so the imported "Plain"
  // channel is left out of the export.
  catalogue.channels[0].favorited = 1;
  catalogue.channels[1].favorited = 1;
  ASSERT_EQ(favoritePositions(catalogue), (std::vector<int32_t>{0, 1}));

  // The round trip keeps the address's original case, the quotes and accented letters in the name,
  // and the group.
  const PlaylistReadResult back = parsePlaylist(writeM3u(playlistEntriesOf(model, favoritePositions(catalogue))));
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].name, QStringLiteral("Existing"));
  EXPECT_EQ(back.entries[0].url, QByteArray("http://Existing.example/Live"));
  EXPECT_EQ(back.entries[1].name, QStringLiteral("Café \"Ü\""));
  EXPECT_EQ(back.entries[1].group, QStringLiteral("Music"));

  // Imported back into the same catalogue, nothing is new.
  EXPECT_EQ(importPlaylistEntries(model, back.entries, kGroupTv).added, 0);
}

}  // namespace
