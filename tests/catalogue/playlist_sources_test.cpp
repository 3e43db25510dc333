// Playlist sources: the merge keeps a channel's id and favourite across refreshes and removes
// what went upstream with its attributes; the files survive a restart, a failed write and a
// damaged list; bytes that are no list of channels are refused.

#include "catalogue/playlist_sources.h"

#include "catalogue/text_codec.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

// An entry with no attributes.
PlaylistEntry entry(const QString& name, const QByteArray& url, const QString& group = {}) {
  return PlaylistEntry{name, url, group, {}};
}

// A catalogue channel (id 7, genre "News" is 1) and a user channel.
CatalogueModel smallModel() {
  CatalogueModel model;
  resetModel(model);
  model.catalogue.genres = {{1, "News"}, {2, "Music"}};
  Channel catalogueChannel;
  catalogueChannel.id = 7;
  catalogueChannel.category = kGroupTv;
  catalogueChannel.name = "Catalogue";
  Channel userChannel = catalogueChannel;
  // An id in the user range, marked as a user channel, so merges must leave it alone.
  userChannel.id = kUserIdFloor + 1;
  userChannel.userDefined = kUserChannel;
  model.catalogue.channels = {catalogueChannel, userChannel};
  return model;
}

// The source's channels by name.
std::map<QString, Channel> channelsOf(const CatalogueModel& model, int sourceId) {
  std::map<QString, Channel> found;
  for (const Channel& c : model.catalogue.channels)
    if (c.userDefined == kPlaylistChannel && playlistSourceOf(c.id) == sourceId) found[decodeText(c.name)] = c;
  return found;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds a guide address, two groups and two Bravo addresses that differ only in case.
const QByteArray kFirstList =
    "#EXTM3U x-tvg-url=\"http://guide.example/epg.xml\"\n"
    "#EXTINF:-1 group-title=\"News\",Alpha\nhttp://a.example/live\n"
    "#EXTINF:-1 group-title=\"Local\",Bravo\nhttp://b.example/live\n"
    "#EXTINF:-1,Bravo again\nHTTP://B.EXAMPLE/live\n"
    "#EXTINF:-1,Charlie\nhttp://c.example/live\n";

}  // namespace

// Two merges of one source, checking ids, favourites, attributes and counts across the refresh.
TEST(PlaylistSourceMerge, KeepsIdsAndFavouritesAndRemovesWhatWentUpstream) {
  CatalogueModel model = smallModel();
  PlaylistSource source{2, "News", "http://lists.example/news.m3u", kGroupRadio, {}, {}, {}};
  SourceIdMap ids;
  PlaylistReadResult first = readSourcePlaylist(kFirstList);
  ASSERT_TRUE(first.error.isEmpty()) << first.error.toStdString();
  ASSERT_EQ(first.entries.size(), 4u);
  // The tvg id set here is checked later in model.attributes, keyed by the new channel's id.
  first.entries[0].attributes.tvgId = QStringLiteral("a.id");
  SourceMergeCounts counts = mergeSourceChannels(model, source, first.entries, ids);
  EXPECT_EQ(counts.total, 4);
  EXPECT_EQ(counts.added, 4);
  EXPECT_EQ(counts.removed, 0);

  auto before = channelsOf(model, 2);
  ASSERT_EQ(before.size(), 4u);
  const Channel alpha = before["Alpha"];
  // The category comes from the source (kGroupRadio), not from the list.
  EXPECT_EQ(alpha.category, kGroupRadio);
  EXPECT_EQ(alpha.playerType, kTypeMediaPlayer);
  EXPECT_EQ(alpha.genreId, 1);  // the group names a catalogue genre
  EXPECT_EQ(before["Bravo"].genre, QByteArray("Local"));
  EXPECT_EQ(model.attributes.at(alpha.id).tvgId, QStringLiteral("a.id"));
  // The same address again (in any case) is a channel of its own.
  EXPECT_NE(before["Bravo"].id, before["Bravo again"].id);

  // Bravo marked now, Charlie and "Bravo again" read from favorites.dat at start.
  for (Channel& c : model.catalogue.channels)
    if (c.id == before["Bravo"].id) c.favorited = 1;
  // Catalogue channel 7 sits among the favourites and must outlive the refresh.
  model.favoriteIds = {7, before["Charlie"].id, before["Bravo again"].id};

  // Alpha's host now differs in case and the channel is renamed, yet it keeps its id. Bravo stays,
  // Delta is new, and the local file is refused.
  const std::vector<PlaylistEntry> second{
      entry("Alpha renamed", "http://A.example/live", "News"), entry("Bravo", "http://b.example/live"),
      entry("Delta", "http://d.example/live"), entry("Local file", "file:///etc/passwd")};
  counts = mergeSourceChannels(model, source, second, ids);
  EXPECT_EQ(counts.total, 3);
  EXPECT_EQ(counts.added, 1);
  EXPECT_EQ(counts.removed, 2);
  EXPECT_EQ(counts.skipped, 1);
  EXPECT_FALSE(counts.renumbered);

  auto after = channelsOf(model, 2);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after["Alpha renamed"].id, alpha.id);
  EXPECT_EQ(after["Bravo"].id, before["Bravo"].id);
  EXPECT_EQ(after["Bravo"].favorited, 1);
  EXPECT_GT(after["Delta"].id, before["Charlie"].id);  // a number never given before
  EXPECT_EQ(model.catalogue.channels.size(), 5u);      // the catalogue and user channels stay
  EXPECT_FALSE(model.attributes.contains(before["Bravo again"].id));
  // Favourites of removed channels leave favoriteIds; catalogue channel 7 stays.
  EXPECT_EQ(model.favoriteIds, std::vector<int32_t>{7});
  // One number per current channel: 3.
  EXPECT_EQ(ids.numbers.size(), 3u);

  // Dropping the source removes its channels and their attributes, but not the two channels from
  // smallModel.
  removeSourceChannels(model, 2);
  EXPECT_TRUE(channelsOf(model, 2).empty());
  EXPECT_EQ(model.catalogue.channels.size(), 2u);
  EXPECT_TRUE(model.attributes.empty());
}

TEST(PlaylistSourceMerge, RenumbersASourceThatRanOutOfNumbers) {
  CatalogueModel model = smallModel();
  const PlaylistSource source{1, "Full", "/tmp/full.m3u", kGroupTv, {}, {}, {}};
  SourceIdMap ids;
  // The next number starts one below the per-source limit. Old takes the last number, and New then
  // finds none left.
  ids.nextNumber = kPlaylistIdsPerSource - 1;
  mergeSourceChannels(model, source, {entry("Old", "http://old.example/")}, ids);
  const int32_t old = channelsOf(model, 1)["Old"].id;
  model.favoriteIds = {old};
  const SourceMergeCounts counts = mergeSourceChannels(
      model, source, {entry("Old", "http://old.example/"), entry("New", "http://new.example/")}, ids);
  // The merge renumbers every channel from 1. Old moves to number 1 and New gets 2.
  EXPECT_TRUE(counts.renumbered);
  auto channels = channelsOf(model, 1);
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels["Old"].id, playlistChannelId(1, 1));
  EXPECT_EQ(channels["New"].id, playlistChannelId(1, 2));
  // Old's former id no longer exists, so its favourite is dropped.
  EXPECT_TRUE(model.favoriteIds.empty());
}

TEST(PlaylistSourceFiles, ARestartGivesTheSameChannelsAndFavourites) {
  QTemporaryDir dir;
  const QString data = dir.path();
  PlaylistSources sources;
  // Stored with the sources and expected back after the restart.
  sources.maxAgeHours = 6;
  sources.list.push_back(
      {newPlaylistSourceId(sources, data), "News", "http://lists.example/news.m3u", kGroupTv, {}, {}, {}});
  PlaylistSource& news = sources.list.back();
  // The first id newPlaylistSourceId hands out here is 1.
  ASSERT_EQ(news.id, 1);

  CatalogueModel model = smallModel();
  SourceIdMap ids;
  mergeSourceChannels(model, news, readSourcePlaylist(kFirstList).entries, ids);
  news.refreshed = QDateTime::currentDateTimeUtc();
  news.guideUrl = readSourcePlaylist(kFirstList).guideUrl;
  QString error;
  // Stores the raw list as the last good copy together with the id map. The restart rebuilds
  // channels from these files, not from the network.
  ASSERT_TRUE(writeSourceRefresh(data, news.id, kFirstList, ids, &error)) << error.toStdString();
  ASSERT_TRUE(writePlaylistSources(sources, data, &error)) << error.toStdString();
  EXPECT_EQ(readAll(lastGoodCopyPath(data, 1)), kFirstList);
  const auto before = channelsOf(model, 1);

  // The next start: the favourites file holds one of the source's and one of a source removed since.
  CatalogueModel restarted = smallModel();
  // A favourite of source 9, which no longer exists, is dropped on load.
  restarted.favoriteIds = {before.at("Charlie").id, playlistChannelId(9, 1)};
  const PlaylistSourcesLoad load = loadPlaylistSourceChannels(restarted, data);
  EXPECT_TRUE(load.problems.isEmpty());
  ASSERT_EQ(load.sources.list.size(), 1u);
  const PlaylistSource& read = load.sources.list[0];
  EXPECT_EQ(read.name, QStringLiteral("News"));
  EXPECT_EQ(read.guideUrl, QStringLiteral("http://guide.example/epg.xml"));
  EXPECT_EQ(read.refreshed.toSecsSinceEpoch(), news.refreshed.toSecsSinceEpoch());
  EXPECT_EQ(load.sources.maxAgeHours, 6);
  const auto after = channelsOf(restarted, 1);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, channel] : before) EXPECT_EQ(after.at(name).id, channel.id) << name.toStdString();
  EXPECT_EQ(after.at("Charlie").favorited, 1);
  // Only Charlie's favourite remains.
  EXPECT_EQ(restarted.favoriteIds, std::vector<int32_t>{before.at("Charlie").id});

  EXPECT_FALSE(isSourceStale(read, 6, QDateTime::currentDateTimeUtc()));
  // With a maximum age of 6 hours, 7 hours later counts as stale. A source that was never
  // refreshed is stale at once.
  EXPECT_TRUE(isSourceStale(read, 6, QDateTime::currentDateTimeUtc().addSecs(7 * 3600)));
  EXPECT_TRUE(isSourceStale(PlaylistSource{}, 6, QDateTime::currentDateTimeUtc()));

  // A write that fails leaves the files as they were and nothing beside them.
  const QString folder = playlistSourcesFolderIn(data);
  const QStringList files = QDir(folder).entryList(QDir::Files);
  const QByteArray list = readAll(folder + "/sources.json");
  sources.list.push_back({2, "Second", "/home/user/second.m3u", kGroupRadio, {}, {}, {}});
  bool written = true;
  {
    // While this limit is in scope, files cannot grow past 8 bytes, so the writes fail as on a
    // full disk.
    const FileSizeLimit fullDisk(8);
    // Because of the &&, the refresh is written only if the sources file was written first.
    written = writePlaylistSources(sources, data, &error) && writeSourceRefresh(data, 1, "#EXTM3U\n", {}, &error);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(readAll(folder + "/sources.json"), list);
  // The failed write leaves the files as they were and leaves no temporary files behind.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);

  // Removing a source takes its files.
  ASSERT_TRUE(removePlaylistSourceFiles(data, 1, &error));
  // Only sources.json remains after the source's files are removed.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"sources.json"});
}

TEST(PlaylistSourceFiles, ADamagedListIsMovedAsideAndItsFavouritesKept) {
  QTemporaryDir dir;
  const QString folder = playlistSourcesFolderIn(dir.path());
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QByteArray& damaged :
       {QByteArray("{\"sources\": [ {\"id\": 1, "), QByteArray("{\"sources\": [{\"id\": 0}]}")}) {
    QFile file(folder + "/sources.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    CatalogueModel model = smallModel();
    model.favoriteIds = {playlistChannelId(1, 4)};
    const PlaylistSourcesLoad load = loadPlaylistSourceChannels(model, dir.path());
    // Each load reports one problem, loads no sources and moves the file aside. It keeps the
    // favourite of a channel from source 1, which the damaged list may have held.
    ASSERT_EQ(load.problems.size(), 1);
    EXPECT_TRUE(load.sources.list.empty());
    EXPECT_EQ(model.favoriteIds, std::vector<int32_t>{playlistChannelId(1, 4)});
    EXPECT_FALSE(QFile::exists(folder + "/sources.json"));
  }
  EXPECT_EQ(readAll(folder + "/sources.json.damaged"), QByteArray("{\"sources\": [ {\"id\": 1, "));
  // The second damaged file gets a .2 suffix instead of overwriting the first.
  EXPECT_EQ(readAll(folder + "/sources.json.damaged.2"), QByteArray("{\"sources\": [{\"id\": 0}]}"));
}

TEST(PlaylistSourceRead, RefusesWhatIsNoListOfChannels) {
  const struct {
    const char* label;
    QByteArray bytes;
    bool ok;
  } cases[] = {
      {"channels", kFirstList, true},
      {"hls_media", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nhttp://cdn.example/seg1.ts\n", false},
      {"hls_master", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nhttp://cdn.example/low.m3u8\n", false},
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), false},
      {"header_only", "#EXTM3U\n", false},
      {"html", "<html><body>Not found</body></html>\n", false},
  };
  for (const auto& c : cases) {
    const PlaylistReadResult read = readSourcePlaylist(c.bytes);
    EXPECT_EQ(read.error.isEmpty(), c.ok) << c.label;
    // Every list that is refused must come with an error and no entries.
    EXPECT_EQ(read.entries.empty(), !c.ok) << c.label;
  }
  // A UTF-8 byte order mark and a blank line before the header still give the guide address from
  // url-tvg.
  EXPECT_EQ(readSourcePlaylist("\xEF\xBB\xBF\n#EXTM3U url-tvg=\"http://g.example/a.xml.gz\" tvg-shift=1\n"
                               "#EXTINF:-1,A\nhttp://a/\n")
                .guideUrl,
            QStringLiteral("http://g.example/a.xml.gz"));
}
