#include "catalogue/playlist_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Expected {
  QString name;
  QByteArray url;
  QString group;
};

void expectEntries(const PlaylistReadResult& result, const std::vector<Expected>& expected, int skipped,
                   const char* what) {
  EXPECT_TRUE(result.error.isEmpty()) << what << ": " << result.error.toStdString();
  EXPECT_EQ(result.skipped, skipped) << what;
  ASSERT_EQ(result.entries.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.entries[i].name, expected[i].name) << what << " #" << i;
    EXPECT_EQ(result.entries[i].url, expected[i].url) << what << " #" << i;
    EXPECT_EQ(result.entries[i].group, expected[i].group) << what << " #" << i;
  }
}

}  // namespace

TEST(Playlist, ReadsM3uAndPlsEntries) {
  struct Case {
    const char* what;
    QByteArray bytes;
    std::vector<Expected> expected;
    int skipped;
  } cases[] = {
      {"extended m3u with groups",
       "#EXTM3U\r\n#EXTINF:-1 tvg-id=\"a\" group-title=\"News, World\",Channel One\r\nhttp://a.example/1\r\n"
       "#EXTINF:0,Radio Two\r\nhttps://b.example/2.aac\r\n",
       {{"Channel One", "http://a.example/1", "News, World"}, {"Radio Two", "https://b.example/2.aac", ""}},
       0},
      {"plain m3u: names from the address, local files skipped",
       "http://c.example/live\nmusic/song.mp3\nfile:///home/me/a.mp3\n\n",
       {{"http://c.example/live", "http://c.example/live", ""}},
       2},
      {"#EXTGRP applies until the next one",
       "#EXTGRP:Sport\n#EXTINF:-1,S1\nrtmp://s/1\n#EXTINF:-1,S2\nrtsp://s/2\n",
       {{"S1", "rtmp://s/1", "Sport"}, {"S2", "rtsp://s/2", "Sport"}},
       0},
      {"pls in number order, case-insensitive keys",
       "[playlist]\nNumberOfEntries=2\nFile2=http://m2.example/\nTitle2=Mirror two\nfile1=http://m1.example/\n"
       "title1=Mirror one\nLength1=-1\nVersion=2\n",
       {{"Mirror one", "http://m1.example/", ""}, {"Mirror two", "http://m2.example/", ""}},
       0},
      {"separators and control characters leave names; bad addresses are skipped",
       "#EXTINF:-1,A|B\tC\nhttp://x.example/a\n#EXTINF:-1,D\nhttp://x.example/a|b\nhttp://with blank/\n",
       {{"A B C", "http://x.example/a", ""}},
       2},
      {"UTF-8 BOM and legacy bytes",
       "\xEF\xBB\xBF#EXTINF:-1,Caf\xC3\xA9\nhttp://u/\n",
       {{QString::fromUtf8("Caf\xC3\xA9"), "http://u/", ""}},
       0},
      {"Windows-1252 names",
       "#EXTINF:-1,Caf\xE9\nhttp://w/\n",
       {{QString::fromUtf8("Caf\xC3\xA9"), "http://w/", ""}},
       0},
  };
  for (const Case& c : cases) expectEntries(parsePlaylist(c.bytes), c.expected, c.skipped, c.what);
}

TEST(Playlist, HostileFilesAddNothingBroken) {
  // Binary data is not a playlist.
  PlaylistReadResult binary = parsePlaylist(QByteArray("#EXTM3U\n\0\x01\x02http://a/\n", 19));
  EXPECT_FALSE(binary.error.isEmpty());
  EXPECT_TRUE(binary.entries.empty());

  // A line of 1 MiB is skipped, the entries around it stay.
  const QByteArray longLine = "http://long/" + QByteArray(1024 * 1024, 'a');
  const PlaylistReadResult withLong =
      parsePlaylist("#EXTINF:-1," + QByteArray(1024 * 1024, 'n') + "\n" + longLine + "\nhttp://ok/\n");
  expectEntries(withLong, {{"http://ok/", "http://ok/", ""}}, 1, "1 MiB lines");

  // Names longer than a user channel can hold are cut on a character boundary.
  const PlaylistReadResult longName = parsePlaylist("#EXTINF:-1," + QByteArray(300, 'x') + "\xC3\xA9\nhttp://n/\n");
  ASSERT_EQ(longName.entries.size(), 1u);
  EXPECT_LE(longName.entries[0].name.toUtf8().size(), 255);

  // Files above the cap are refused before they are read.
  QTemporaryDir dir;
  QFile big(dir.filePath("big.m3u"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(kMaxPlaylistBytes + 1));
  big.close();
  PlaylistReadResult tooLarge = readPlaylistFile(big.fileName());
  EXPECT_TRUE(tooLarge.error.contains("too large"));
  EXPECT_TRUE(tooLarge.entries.empty());
  EXPECT_FALSE(readPlaylistFile(dir.filePath("missing.m3u")).error.isEmpty());
}

TEST(Playlist, WrittenM3uReadsBackTheSameEntries) {
  const std::vector<PlaylistEntry> entries = {
      {QString::fromUtf8("Caf\xC3\xA9 TV"), "http://a.example/tv.m3u8", "News"},
      {"Quote \"radio\"", "https://b.example/r", "Say \"hi\""},
      {"Plain", "mms://c.example/p", ""},
  };
  const QByteArray written = writeM3u(entries);
  EXPECT_TRUE(
      written.startsWith("#EXTM3U\n#EXTINF:-1 group-title=\"News\",Caf\xC3\xA9 TV\nhttp://a.example/tv.m3u8\n"));
  const PlaylistReadResult read = parsePlaylist(written);
  expectEntries(read,
                {{QString::fromUtf8("Caf\xC3\xA9 TV"), "http://a.example/tv.m3u8", "News"},
                 {"Quote \"radio\"", "https://b.example/r", "Say 'hi'"},
                 {"Plain", "mms://c.example/p", ""}},
                0, "round trip");
}

TEST(Playlist, ImportsAsxAndXspfFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* file;
    QByteArray bytes;
    std::vector<Expected> expected;
    int skipped;
  } cases[] = {
      {"radio.asx",
       "<ASX version=\"3.0\"><Title>Station</Title><Entry><Title>Morning | show</Title>"
       "<Ref href=\"mms://a.example/live?x=1&y=2\"/><Ref href=\"http://b.example/live\"/></Entry>"
       "<Entry><Ref HREF=\"http://c.example/\"/></Entry><ENTRYREF href=\"http://d.example/more.asx\"/>"
       "<Entry><ref href=\"local.wma\"/></Entry></ASX>",
       {{"Morning show", "mms://a.example/live?x=1&y=2", ""},
        {"Station", "http://c.example/", ""},
        {"Station", "http://d.example/more.asx", ""}},
       1},
      {"list.xspf",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">"
       "<trackList><track><title>One</title><location>http://a.example/1</location></track>"
       "<track><location>https://b.example/2</location></track></trackList></playlist>",
       {{"One", "http://a.example/1", ""}, {"https://b.example/2", "https://b.example/2", ""}},
       0},
  };
  for (const Case& c : cases) {
    QFile file(dir.filePath(c.file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    expectEntries(readPlaylistFile(file.fileName()), c.expected, c.skipped, c.file);
  }
}
