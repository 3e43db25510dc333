#include "catalogue/user_files.h"
#include "support/temp_data.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct UserFiles : ::testing::Test {
  TempData data;
  CatalogueModel model;
  void SetUp() override { ResetModel(model); }
  QString dir() const { return data.tellvaneDir(); }
};

Channel UserChannel(int id, const char* name, int favorited = 0) {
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
  item.userDefined = 1;
  item.favorited = favorited;
  return item;
}

}  // namespace

TEST_F(UserFiles, MissingFilesGiveEmptyListsWithoutError) {
  EXPECT_TRUE(LoadFavorites(model, dir()));
  EXPECT_FALSE(LoadUserChannels(model, dir()).has_value());
  EXPECT_TRUE(model.favoriteIds.empty());
  EXPECT_TRUE(model.catalogue.channels.empty());
}

TEST_F(UserFiles, FavoritesKeepEveryLine) {
  data.writeFile("favorites.dat", "12\r\n7\n12");
  EXPECT_TRUE(LoadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{12, 7, 12}));
}

TEST_F(UserFiles, FavoritesHonourAByteOrderMark) {
  const char16_t text[] = u"1\r\n2";  // UTF-16, little-endian on this machine
  data.writeFile("favorites.dat", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text), 8));
  EXPECT_TRUE(LoadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{1, 2}));
  data.writeFile("favorites.dat", "\xEF\xBB\xBF" "5\r\n");
  EXPECT_TRUE(LoadFavorites(model, dir()));
  EXPECT_EQ(model.favoriteIds, (std::vector<int32_t>{5}));
}

TEST_F(UserFiles, MalformedFavoritesAreDeleted) {
  for (const char* content : {"12\r\n\r\n7\r\n", "12\r\nseven\r\n", "99999999999\r\n"}) {
    data.writeFile("favorites.dat", content);
    EXPECT_FALSE(LoadFavorites(model, dir())) << content;
    EXPECT_FALSE(data.exists("favorites.dat")) << content;
    EXPECT_TRUE(model.favoriteIds.empty());
  }
}

TEST_F(UserFiles, UserChannelLineWithEmptyHomepageAndComment) {
  model.favoriteIds = {100001};
  data.writeFile("userdef.dat", "100001|1|0|My TV|http://127.0.0.1/tv|300|1||5|7|\r\n"
                                "42|2|1|Low id|mms://x|0|0|h|1|2|with comment\r\n");
  EXPECT_FALSE(LoadUserChannels(model, dir()).has_value());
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
  EXPECT_EQ(model.catalogue.highestUserId, 100001);
}

TEST_F(UserFiles, LowIdsLeaveUdMaxAtTheFloor) {
  data.writeFile("userdef.dat", "42|2|1|Low id|mms://x|0|0|h|1|2|c\r\n");
  EXPECT_FALSE(LoadUserChannels(model, dir()).has_value());
  EXPECT_EQ(model.catalogue.highestUserId, 100000);
}

TEST_F(UserFiles, MalformedUserChannelsFailAndKeepTheFile) {
  for (const QByteArray& content : {QByteArray("1|1|0|short|u|0|0|h|1\r\n"),
                                   QByteArray("1|1|0|n|u|fast|0|h|1|2|c\r\n"),
                                   QByteArray("1|1|0|n|u|1|0|h|1|2|c\r\n\r\n")}) {
    data.writeFile("userdef.dat", content);
    EXPECT_TRUE(LoadUserChannels(model, dir()).has_value()) << content.constData();
    EXPECT_TRUE(model.catalogue.channels.empty());
    EXPECT_EQ(data.readFile("userdef.dat"), content);
  }
}

TEST_F(UserFiles, SaveWritesFavouritesOfAllAndUserChannelsWhole) {
  model.catalogue.channels = {UserChannel(100002, "Mine", 1), Channel{}, UserChannel(100003, "Caf\xE9")};
  model.catalogue.channels[1].id = 77;
  model.catalogue.channels[1].favorited = 1;
  QString error;
  ASSERT_TRUE(SaveFavorites(model, dir(), &error)) << error.toStdString();
  ASSERT_TRUE(SaveUserChannels(model, dir(), &error)) << error.toStdString();
  EXPECT_EQ(data.readFile("favorites.dat"), "100002\r\n77\r\n");
  EXPECT_EQ(data.readFile("userdef.dat"),
            "100002|2|1|Mine|http://127.0.0.1/a|300|1||5|7|my comment\r\n"
            "100003|2|1|Caf\xE9|http://127.0.0.1/a|300|1||5|7|my comment\r\n");

  // Written files read back unchanged, bytes included.
  CatalogueModel again;
  ResetModel(again);
  ASSERT_TRUE(LoadFavorites(again, dir()));
  ASSERT_FALSE(LoadUserChannels(again, dir()).has_value());
  ASSERT_EQ(again.catalogue.channels.size(), 2u);
  EXPECT_EQ(again.catalogue.channels[1].name, "Caf\xE9");
  EXPECT_EQ(UserChannelLine(again.catalogue.channels[0]), UserChannelLine(model.catalogue.channels[0]));
  EXPECT_EQ(again.catalogue.channels[0].favorited, 1);
}

TEST_F(UserFiles, SaveFailureIsReported) {
  // A regular file where the data folder should be: the folder cannot be created.
  QFile blocker(data.path("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  model.catalogue.channels = {UserChannel(1, "x", 1)};
  QString error;
  EXPECT_FALSE(SaveFavorites(model, data.path("blocker/Tellvane"), &error));
  EXPECT_FALSE(SaveUserChannels(model, data.path("blocker/Tellvane"), &error));
  EXPECT_FALSE(error.isEmpty());
}
