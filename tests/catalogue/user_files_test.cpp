/*
 * Exercises reading and writing the two per-user files in the data folder: favorites.dat, which
 * holds one channel id per line, and userdef.dat, which holds one user channel per line as
 * pipe-separated fields. Each test starts from a model cleared by resetModel and a private data
 * folder from TempData. Damaged favorites are moved aside under a numbered free name, while a bad
 * userdef.dat is reported with an error code and the line number and stays where it is. Saving
 * follows the catalogue's list order, keeps favourites of channels not in memory and leaves the
 * old files intact when a write fails.
 */
#include "catalogue/user_files.h"
#include "support/full_disk.h"
#include "support/temp_data.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

// Fixture shared by every test here; gtest builds a fresh one per test, so files and model state
// never carry over.
struct UserFiles : ::testing::Test {
  TempData data;
  CatalogueModel model;
  // Clears the model before each test; a test that loads twice calls resetModel itself, so each
  // load starts from an empty model.
  void SetUp() override { resetModel(model); }
  // Folder where loadFavorites and loadUserChannels look for favorites.dat and userdef.dat.
  QString dir() const { return data.tellvaneDir(); }
};

// Builds a user channel with every saved field set, so a written line shows each column; the save
// test shows kGroupRadio written as 2 and sent as 1 in the second and third fields.
Channel makeUserChannel(int id, const char* name, int favorited = 0) {
  Channel item;
  item.id = id;
  item.category = kGroupRadio;
  item.sent = 1;
  item.name = name;
  item.url = "http://127.0.0.1/a";
  item.bitrate = 300;
  item.playerType = 1;
  item.countryId = 5;
  item.genreId = 7;
  item.comment = "my comment";
  // Only channels marked userDefined are expected in userdef.dat; a plain Channel in the same list
  // is left out of that file.
  item.userDefined = 1;
  item.favorited = favorited;
  return item;
}

}  // namespace

// A missing file is not an error: loadFavorites returns true and loadUserChannels returns an empty
// optional, which is the success value throughout.
TEST_F(UserFiles, MissingFilesGiveEmptyListsWithoutError) {
  EXPECT_TRUE(loadFavorites(model, dir()));
  EXPECT_FALSE(loadUserChannels(model, dir()).has_value());
  EXPECT_TRUE(model.favoriteIds.empty());
  EXPECT_TRUE(model.catalogue.channels.empty());
}

TEST_F(UserFiles, FavoritesKeepEveryLine) {
  // Mixed CRLF and LF endings and a last line without a newline are all accepted, and the
  // duplicate 12 is kept rather than merged.
  data.writeFile("favorites.dat", "12\r\n7\n12");
  EXPECT_TRUE(loadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{12, 7, 12}));
}

TEST_F(UserFiles, FavoritesHonourAByteOrderMark) {
  const char16_t text[] = u"1\r\n2";  // UTF-16, little-endian on this machine
  // The mark comes first, then 8 bytes: the four UTF-16 units of "1\r\n2", leaving out the array's
  // terminating zero.
  data.writeFile("favorites.dat", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text), 8));
  EXPECT_TRUE(loadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{1, 2}));
  // A UTF-8 byte order mark followed by one line; the final CRLF yields no extra empty entry.
  data.writeFile("favorites.dat",
                 "\xEF\xBB\xBF"
                 "5\r\n");
  EXPECT_TRUE(loadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{5}));
}

// A damaged or unreadable favorites.dat is kept beside under a free name, never deleted.
TEST_F(UserFiles, DamagedFavoritesAreMovedAside) {
  // An empty line, a word in place of a number, and a number too large for int32 (above
  // 2147483647) each make the file damaged.
  const struct {
    QByteArray content;
    const char* movedTo;
  } cases[] = {{"12\r\n\r\n7\r\n", "favorites.dat.damaged"},
               {"12\r\nseven\r\n", "favorites.dat.damaged.2"},
               {"99999999999\r\n", "favorites.dat.damaged.3"}};
  // Each damaged copy stays in place, so the next free name gains a suffix: .damaged, then
  // .damaged.2, then .damaged.3.
  for (const auto& c : cases) {
    data.writeFile("favorites.dat", c.content);
    QString movedTo;
    EXPECT_FALSE(loadFavorites(model, dir(), &movedTo)) << c.movedTo;
    EXPECT_EQ(movedTo.toStdString(), (dir() + "/" + c.movedTo).toStdString());
    EXPECT_FALSE(data.exists("favorites.dat"));
    EXPECT_EQ(data.readFile(c.movedTo), c.content);
    // A failed load leaves no ids behind, not even those from the lines read before the bad one.
    EXPECT_TRUE(model.favoriteIds.empty());
  }
  EXPECT_EQ(data.readFile("favorites.dat.damaged"), cases[0].content);  // earlier copies stay

  // Unreadable: a folder in its place, and (for an ordinary user) a file without read permission.
  QDir(dir()).removeRecursively();
  // After the folder is cleared, .damaged is free again, so the directory in place of the file is
  // itself renamed to that name.
  ASSERT_TRUE(QDir().mkpath(dir() + "/favorites.dat"));
  EXPECT_FALSE(loadFavorites(model, dir()));
  EXPECT_TRUE(QFileInfo(dir() + "/favorites.dat.damaged").isDir());
  // Root ignores read permission, so the unreadable-file case would not fail for that user.
  if (::geteuid() != 0) {
    data.writeFile("favorites.dat", "12\r\n");
    QFile::setPermissions(dir() + "/favorites.dat", QFileDevice::WriteOwner);
    EXPECT_FALSE(loadFavorites(model, dir()));
    EXPECT_FALSE(data.exists("favorites.dat"));
    // The renamed directory still holds .damaged, so the unreadable file gets the .damaged.2 name.
    EXPECT_TRUE(data.exists("favorites.dat.damaged.2"));
  }
}

// Unlike loadFavorites, loading from an explicit path reports failure but never renames or deletes
// the file.
TEST_F(UserFiles, ReadingAFavoritesFileByPathNeverChangesIt) {
  data.writeFile("favorites.dat", "seven\r\n");
  EXPECT_FALSE(loadFavoritesFile(model, dir() + "/favorites.dat"));
  EXPECT_EQ(data.readFile("favorites.dat"), "seven\r\n");
}

TEST_F(UserFiles, UserChannelLineWithEmptyHomepageAndComment) {
  // Ids already in favoriteIds mark matching user channels as favorited while they load, so
  // favorites must be read before user channels.
  model.favoriteIds = {100001};
  // Eleven fields: id, category, sent, name, url, bitrate, player type, homepage, country, genre,
  // comment; the first line has an empty homepage and an empty trailing comment.
  data.writeFile("userdef.dat",
                 "100001|1|0|My TV|http://127.0.0.1/tv|300|1||5|7|\r\n"
                 "42|2|1|Low id|mms://x|0|0|h|1|2|with comment\r\n");
  EXPECT_FALSE(loadUserChannels(model, dir()).has_value());
  ASSERT_EQ(model.catalogue.channels.size(), 2u);
  const Channel& a = model.catalogue.channels[0];
  EXPECT_EQ(a.id, 100001);
  EXPECT_EQ(a.category, kGroupTv);
  EXPECT_EQ(a.name, "My TV");
  EXPECT_EQ(a.bitrate, 300);
  EXPECT_TRUE(a.homepage.isEmpty() && a.comment.isEmpty());
  EXPECT_EQ(a.userDefined, 1);
  EXPECT_EQ(a.favorited, 1);
  EXPECT_EQ(model.catalogue.channels[1].comment, "with comment");
  // highestUserId takes the largest id read, 100001 here, while the id 42 has no effect on it.
  EXPECT_EQ(model.catalogue.highestUserId, 100001);
}

TEST_F(UserFiles, LowIdsLeaveUdMaxAtTheFloor) {
  data.writeFile("userdef.dat", "42|2|1|Low id|mms://x|0|0|h|1|2|c\r\n");
  EXPECT_FALSE(loadUserChannels(model, dir()).has_value());
  // 100000 is the floor set by resetModel; an id below it leaves the value there.
  EXPECT_EQ(model.catalogue.highestUserId, 100000);
}

TEST_F(UserFiles, MalformedUserChannelsFailWithTheLineAndKeepTheFile) {
  const struct {
    QByteArray content;
    const char* message;
  } cases[] = {
      {"1|1|0|short|u|0|0|h|1\r\n", "Error reading userdef.dat 0: line 1 is not a valid user channel"},
      {"1|1|0|n|u|1|0|h|1|2|c\r\n1|1|0|n|u|fast|0|h|1|2|c\r\n",
       "Error reading userdef.dat 0: line 2 is not a valid user channel"},
      {"1|1|0|n|u|1|0|h|1|2|c\r\n\r\n", "Error reading userdef.dat 0: line 2 is not a valid user channel"},
  };
  for (const auto& c : cases) {
    data.writeFile("userdef.dat", c.content);
    QString message;
    EXPECT_EQ(loadUserChannels(model, dir(), &message), 0) << c.message;
    EXPECT_EQ(message.toStdString(), c.message);
    // No partial load: the valid first line is not kept once a later line fails.
    EXPECT_TRUE(model.catalogue.channels.empty());
    // A bad userdef.dat stays untouched, unlike a damaged favorites.dat.
    EXPECT_EQ(data.readFile("userdef.dat"), c.content);
  }
}

TEST_F(UserFiles, UnreadableUserChannelsGiveTheSystemsReason) {
  ASSERT_TRUE(QDir().mkpath(dir() + "/userdef.dat"));
  QString message;
  // The returned value is the system errno; on Linux EISDIR is 21 and EACCES is 13, which appear
  // in the message next to the system's text.
  EXPECT_EQ(loadUserChannels(model, dir(), &message), EISDIR);
  EXPECT_EQ(message.toStdString(), "Error reading userdef.dat 21: Is a directory");
  if (::geteuid() == 0) return;  // root reads files without read permission
  QDir(dir()).removeRecursively();
  data.writeFile("userdef.dat", "1|1|0|n|u|1|0|h|1|2|c\r\n");
  QFile::setPermissions(dir() + "/userdef.dat", QFileDevice::WriteOwner);
  EXPECT_EQ(loadUserChannels(model, dir(), &message), EACCES);
  EXPECT_EQ(message.toStdString(), "Error reading userdef.dat 13: Permission denied");
  // An unreadable userdef.dat is not moved aside.
  EXPECT_TRUE(data.exists("userdef.dat"));
}

TEST_F(UserFiles, SaveWritesFavouritesOfAllAndUserChannelsWhole) {
  // The middle entry is a favorited catalogue channel (id 77, not user-defined): it appears in
  // favorites.dat but not in userdef.dat, and the non-favorited user channel appears only in
  // userdef.dat.
  model.catalogue.channels = {makeUserChannel(100002, "Mine", 1), Channel{}, makeUserChannel(100003, "Caf\xE9")};
  model.catalogue.channels[1].id = 77;
  model.catalogue.channels[1].favorited = 1;
  QString error;
  ASSERT_TRUE(writeFavorites(model, dir(), &error)) << error.toStdString();
  ASSERT_TRUE(writeUserChannels(model, dir(), &error)) << error.toStdString();
  EXPECT_EQ(data.readFile("favorites.dat"), "100002\r\n77\r\n");
  EXPECT_EQ(data.readFile("userdef.dat"),
            "100002|2|1|Mine|http://127.0.0.1/a|300|1||5|7|my comment\r\n"
            "100003|2|1|Caf\xE9|http://127.0.0.1/a|300|1||5|7|my comment\r\n");

  // Written files read back unchanged, bytes included.
  CatalogueModel again;
  // A fresh model so the readback cannot reuse anything from the one that was saved.
  resetModel(again);
  ASSERT_TRUE(loadFavorites(again, dir()));
  ASSERT_FALSE(loadUserChannels(again, dir()).has_value());
  ASSERT_EQ(again.catalogue.channels.size(), 2u);
  EXPECT_EQ(again.catalogue.channels[1].name, "Caf\xE9");
  // Comparing serialized lines checks every field at once, including the non-ASCII byte in the
  // name.
  EXPECT_EQ(userChannelLine(again.catalogue.channels[0]), userChannelLine(model.catalogue.channels[0]));
  // The mark comes back because favorites are loaded before user channels.
  EXPECT_EQ(again.catalogue.channels[0].favorited, 1);
}

// A sort reorders the list, not the records: both files follow the list order, and a channel
// added after the sort comes last.
TEST_F(UserFiles, SaveFollowsTheListOrder) {
  model.catalogue.channels = {makeUserChannel(100002, "B"), makeUserChannel(100003, "C", 1),
                              makeUserChannel(100004, "A", 1)};
  // order lists indices into channels: A (index 2), then B, then C; channel D is appended after
  // the sort and is not in order, so it is written last.
  model.catalogue.order = {2, 0, 1};
  model.catalogue.channels.push_back(makeUserChannel(100005, "D", 1));
  QString error;
  ASSERT_TRUE(writeFavorites(model, dir(), &error)) << error.toStdString();
  ASSERT_TRUE(writeUserChannels(model, dir(), &error)) << error.toStdString();
  // Only marked channels, in list order: A 100004, C 100003, D 100005; B is unmarked and left out.
  EXPECT_EQ(data.readFile("favorites.dat"), "100004\r\n100003\r\n100005\r\n");
  CatalogueModel again;
  resetModel(again);
  ASSERT_FALSE(loadUserChannels(again, dir()).has_value());
  std::vector<QByteArray> names;
  for (const Channel& c : again.catalogue.channels) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<QByteArray>{"A", "B", "C", "D"}));
}

// Favourites whose channel is not in memory stay, after this run's marks, in the order read.
TEST_F(UserFiles, SaveKeepsFavouritesOfChannelsNotInMemory) {
  const struct {
    const char* name;
    QByteArray onDisk;
    std::vector<std::pair<int, int>> channels;  // id, favourite mark now
    QByteArray saved;
  } cases[] = {
      {"no catalogue", "12\r\n7\r\n12\r\n", {}, "12\r\n7\r\n12\r\n"},
      {"marks of this run", "12\r\n99\r\n7\r\n55\r\n", {{7, 1}, {40, 1}, {12, 0}}, "7\r\n40\r\n99\r\n55\r\n"},
      {"nothing marked", "", {{7, 0}}, ""},
  };
  for (const auto& c : cases) {
    data.writeFile("favorites.dat", c.onDisk);
    // Each case reloads into a cleared model so ids from the previous case do not leak in.
    resetModel(model);
    ASSERT_TRUE(loadFavorites(model, dir())) << c.name;
    for (const auto& [id, mark] : c.channels) {
      Channel item;
      item.id = id;
      item.favorited = mark;
      model.catalogue.channels.push_back(item);
    }
    QString error;
    ASSERT_TRUE(writeFavorites(model, dir(), &error)) << error.toStdString();
    EXPECT_EQ(data.readFile("favorites.dat"), c.saved) << c.name;
  }
}

// A user channel deleted in this run takes its mark along: its id may be given to a new channel.
TEST_F(UserFiles, SaveDropsTheFavouriteOfADeletedUserChannel) {
  // Ids 100002 and 100001 are user channels; 31 belongs to no channel in memory.
  data.writeFile("favorites.dat", "100002\r\n31\r\n100001\r\n");
  data.writeFile("userdef.dat", "100001|1|0|Kept|u|0|1||1|1|\r\n100002|1|0|Deleted|u|0|1||1|1|\r\n");
  ASSERT_TRUE(loadFavorites(model, dir()));
  ASSERT_FALSE(loadUserChannels(model, dir()).has_value());
  // Drops the last loaded channel, 100002, as if the user had deleted it.
  model.catalogue.channels.pop_back();
  QString error;
  ASSERT_TRUE(writeFavorites(model, dir(), &error)) << error.toStdString();
  // 31 survives as an id not in memory, but 100002 is dropped because its user channel was loaded
  // in this run and is now gone.
  EXPECT_EQ(data.readFile("favorites.dat"), "100001\r\n31\r\n");
}

TEST_F(UserFiles, SaveOntoAFullDiskKeepsTheOldFiles) {
  data.writeFile("favorites.dat", "12\r\n");
  data.writeFile("userdef.dat", "1|1|0|n|u|1|0|h|1|2|c\r\n");
  model.catalogue.channels = {makeUserChannel(100002, "A rather long name", 1)};
  QString favoritesError, userdefError;
  bool favoritesSaved = true, userdefSaved = true;
  {
    // Within this scope FileSizeLimit caps written files at 5 bytes, so "12\r\n" (4 bytes) could
    // fit but the new "100002\r\n" (8 bytes) cannot; leaving the scope lifts the cap before the
    // checks read files.
    const FileSizeLimit fullDisk(5);
    favoritesSaved = writeFavorites(model, dir(), &favoritesError);
    userdefSaved = writeUserChannels(model, dir(), &userdefError);
  }
  EXPECT_FALSE(favoritesSaved);
  EXPECT_FALSE(userdefSaved);
  EXPECT_EQ(favoritesError.toStdString(), ("Cannot write " + dir() + "/favorites.dat: File too large").toStdString());
  EXPECT_EQ(userdefError.toStdString(), ("Cannot write " + dir() + "/userdef.dat: File too large").toStdString());
  EXPECT_EQ(data.readFile("favorites.dat"), "12\r\n");
  EXPECT_EQ(data.readFile("userdef.dat"), "1|1|0|n|u|1|0|h|1|2|c\r\n");
  // Exactly two files remain, so a failed write leaves no partial or temporary file behind.
  EXPECT_EQ(QDir(dir()).entryList(QDir::Files).size(), 2);
}

TEST_F(UserFiles, SaveFailureIsReported) {
  // A regular file where the data folder should be: the folder cannot be created.
  QFile blocker(data.path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  model.catalogue.channels = {makeUserChannel(1, "x", 1)};
  QString error;
  // blocker is a regular file, so no folder can be created beneath it and both writes must fail
  // with a message.
  EXPECT_FALSE(writeFavorites(model, data.path("blocker/Tellvane"), &error));
  EXPECT_FALSE(writeUserChannels(model, data.path("blocker/Tellvane"), &error));
  EXPECT_FALSE(error.isEmpty());
}
