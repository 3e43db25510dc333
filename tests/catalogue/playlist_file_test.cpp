/*
 * Tests the playlist reader and writer. parsePlaylist turns raw bytes into entries with a name, an
 * address, a group and attributes. The bytes may be M3U, PLS, UTF-8, Windows-1252 or UTF-16, with
 * any line ends. readPlaylistFile adds the file size check and also reads ASX and XSPF files from
 * disk. writeM3u writes M3U text that parsePlaylist must read back to the same entries. The
 * helpers build UTF-16 input and expected attribute sets and print attributes readably, so each
 * table-driven case names itself when it fails.
 */
#include "catalogue/playlist_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One expected entry, compared field by field against what was read: display name, address bytes
// and group.
struct Expected {
  QString name;
  QByteArray url;
  QString group;
};

// Checks a clean read: an empty error, exactly `skipped` dropped lines, and entries equal in
// order. The size check is an ASSERT so that the loop never indexes past the end of a shorter
// result; `what` and the index label every failure.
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

// Byte order used by utf16 below.
enum class Order { Little, Big };

// The text as UTF-16 bytes in the given order, with or without a byte order mark.
QByteArray utf16(const QString& text, Order order, bool bom) {
  QByteArray out;
  // Writes one 16-bit code unit as two bytes. For example, 0xFEFF gives FF FE in Little order and
  // FE FF in Big order, which is the byte order mark the reader looks for.
  const auto put = [&](char16_t unit) {
    const char low = char(unit & 0xFF), high = char(unit >> 8);
    out += order == Order::Little ? low : high;
    out += order == Order::Little ? high : low;
  };
  if (bom) put(0xFEFF);
  // Iterating a QString yields UTF-16 code units, so each QChar becomes exactly two bytes.
  for (QChar c : text) put(c.unicode());
  return out;
}

// A CRLF M3U list whose title holds non-ASCII characters. It is encoded four ways in UTF-16 and
// once with lone CR ends, and every form must read as kCafeEntries.
const QString kCafe = QString::fromUtf8("#EXTM3U\r\n#EXTINF:-1,Caf\xC3\xA9 \xE2\x82\xAC\r\nhttp://u/\r\n");
const std::vector<Expected> kCafeEntries = {{QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), "http://u/", ""}};

using Headers = QList<std::pair<QByteArray, QByteArray>>;

// Joins every attribute field and each extra header with " | ", keeping empty fields as empty
// slots. A failed equality then prints both sides with the fields lined up.
std::string describe(const ChannelAttributes& a) {
  QStringList parts = {a.tvgId,
                       a.tvgName,
                       a.tvgLogo,
                       a.groupTitle,
                       a.tvgCountry,
                       a.tvgLanguage,
                       QString::fromUtf8(a.headers.userAgent),
                       QString::fromUtf8(a.headers.referrer)};
  for (const auto& [name, value] : a.headers.others) parts << QString::fromUtf8(name + ": " + value);
  parts << a.playerOptions;
  return parts.join(QLatin1String(" | ")).toStdString();
}

// Attributes with only HTTP headers and player options set; all guide fields stay empty.
ChannelAttributes withHeaders(QByteArray userAgent, QByteArray referrer, Headers others = {},
                              QList<QString> options = {}) {
  ChannelAttributes a;
  a.headers = {std::move(userAgent), std::move(referrer), std::move(others)};
  a.playerOptions = std::move(options);
  return a;
}

// Attributes with the six guide fields set and the headers and options empty. The braces fill
// ChannelAttributes in member order, so this order must follow the struct's declaration.
ChannelAttributes tvg(const char* id, const char* name, const char* logo, const char* group, const char* country,
                      const char* language) {
  return {QString::fromUtf8(id),
          QString::fromUtf8(name),
          QString::fromUtf8(logo),
          QString::fromUtf8(group),
          QString::fromUtf8(country),
          QString::fromUtf8(language),
          {},
          {}};
}

// Compares two whole reads, including the guide address and every attribute. The round-trip checks
// use it to prove that writing and reading again loses nothing.
void expectSameEntries(const PlaylistReadResult& a, const PlaylistReadResult& b, const char* what) {
  EXPECT_EQ(a.guideUrl, b.guideUrl) << what;
  ASSERT_EQ(a.entries.size(), b.entries.size()) << what;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    EXPECT_EQ(a.entries[i].name, b.entries[i].name) << what;
    EXPECT_EQ(a.entries[i].url, b.entries[i].url) << what;
    EXPECT_EQ(a.entries[i].group, b.entries[i].group) << what;
    EXPECT_EQ(a.entries[i].attributes, b.entries[i].attributes)
        << what << "\n  " << describe(a.entries[i].attributes) << "\n  " << describe(b.entries[i].attributes);
  }
}

}  // namespace

// Table of byte inputs in every supported text format and encoding, each with the entries and skip
// count it must give.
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
      {"#EXTGRP names the next entry's group only, and gives way to its group-title",
       "#EXTGRP:Sport\n#EXTINF:-1,S1\nrtmp://s/1\n#EXTINF:-1,S2\nrtsp://s/2\n"
       "#EXTINF:-1 group-title=\"News\",S3\n#EXTGRP:Music\nhttp://s/3\n",
       {{"S1", "rtmp://s/1", "Sport"}, {"S2", "rtsp://s/2", ""}, {"S3", "http://s/3", "News"}},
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
      {"UTF-16 LE with BOM", utf16(kCafe, Order::Little, true), kCafeEntries, 0},
      {"UTF-16 BE with BOM", utf16(kCafe, Order::Big, true), kCafeEntries, 0},
      {"UTF-16 LE without BOM", utf16(kCafe, Order::Little, false), kCafeEntries, 0},
      {"UTF-16 BE without BOM", utf16(kCafe, Order::Big, false), kCafeEntries, 0},
      {"lone CR line ends", "#EXTM3U\r#EXTINF:-1,Caf\xC3\xA9 \xE2\x82\xAC\rhttp://u/\r", kCafeEntries, 0},
  };
  // Each case is parsed from bytes alone, with no file name to hint at the format.
  for (const Case& c : cases) expectEntries(parsePlaylist(c.bytes), c.expected, c.skipped, c.what);
}

// Input built to break or slow the reader must give an error, or only well-formed entries.
TEST(Playlist, HostileFilesAddNothingBroken) {
  // Binary data is not a playlist.
  PlaylistReadResult binary = parsePlaylist(QByteArray("#EXTM3U\n\0\x01\x02http://a/\n", 19));
  // NUL and control bytes fail the whole read even though a valid address follows. The result
  // holds no partial entries.
  EXPECT_FALSE(binary.error.isEmpty());
  EXPECT_TRUE(binary.entries.empty());

  // A line of 1 MiB is skipped, the entries around it stay.
  const QByteArray longLine = "http://long/" + QByteArray(1024 * 1024, 'a');
  const PlaylistReadResult withLong =
      parsePlaylist("#EXTINF:-1," + QByteArray(1024 * 1024, 'n') + "\n" + longLine + "\nhttp://ok/\n");
  expectEntries(withLong, {{"http://ok/", "http://ok/", ""}}, 1, "1 MiB lines");

  // NUL bytes that make no UTF-16 are binary, whatever the start says.
  for (const QByteArray& bytes : {QByteArray("\xFF\xFE#\0\0\0", 6), QByteArray("#E\0\0XT\0\x01M3\0U", 12)}) {
    // One input starts like a UTF-16 byte order mark and the other like "#EXTM3U" with NULs mixed
    // in. Both must give the exact not-a-playlist message.
    const PlaylistReadResult read = parsePlaylist(bytes);
    EXPECT_EQ(read.error, "This file is not a playlist.") << bytes.toHex().toStdString();
    EXPECT_TRUE(read.entries.empty());
  }

  // An attribute bomb: a line within the cap holding thousands of attributes keeps only the first
  // 64, and a value past its bound is dropped while the attributes after it stay.
  QByteArray bomb = "#EXTINF:-1 tvg-logo=\"" + QByteArray(kMaxPlaylistAttributeBytes + 1, 'l') + "\" tvg-id=\"kept\"";
  // The logo, tvg-id and these 62 attributes make 64 in all. The tvg-name that follows is
  // therefore the 65th and is dropped, even though the logo itself is dropped for its length.
  for (int i = 0; i < 62; ++i) bomb += " x-" + QByteArray::number(i) + "=1";
  bomb += " tvg-name=\"dropped\"";
  while (bomb.size() < kMaxPlaylistLineBytes - 100) bomb += " a=\"b\" c=d";
  const PlaylistReadResult bombed = parsePlaylist(bomb + ",Bomb\nhttp://b/\n");
  ASSERT_EQ(bombed.entries.size(), 1u);
  EXPECT_EQ(bombed.entries[0].name, "Bomb");
  // Of everything on the line, only tvg-id survives.
  EXPECT_EQ(bombed.entries[0].attributes, tvg("kept", "", "", "", "", "")) << describe(bombed.entries[0].attributes);

  // Lines of nothing but quotes, equals signs or header pairs within the cap read quickly and add nothing
  // broken.
  const QByteArray quotes(kMaxPlaylistLineBytes, '"'), equals(kMaxPlaylistLineBytes, '=');
  QByteArray pairs = "http://p/|";
  while (pairs.size() < kMaxPlaylistLineBytes - 10) pairs += "X-A=1&";
  const PlaylistReadResult odd =
      parsePlaylist("#EXTINF:-1 " + quotes + "\n#EXTHTTP:" + quotes + "\n#EXTINF:" + equals + "\n" + pairs + "\n");
  ASSERT_EQ(odd.entries.size(), 1u);
  // Only the address line makes an entry, and the repeated header is kept once.
  EXPECT_EQ(odd.entries[0].attributes.headers.others, (Headers{{"X-A", "1"}}));

  // Names longer than a user channel can hold are cut on a character boundary.
  const PlaylistReadResult longName = parsePlaylist("#EXTINF:-1," + QByteArray(300, 'x') + "\xC3\xA9\nhttp://n/\n");
  ASSERT_EQ(longName.entries.size(), 1u);
  // The name stays within 255 UTF-8 bytes.
  EXPECT_LE(longName.entries[0].name.toUtf8().size(), 255);

  // Files above the cap are refused before they are read.
  QTemporaryDir dir;
  QFile big(dir.filePath("big.m3u"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // resize sets the length to one byte past kMaxPlaylistBytes without writing content. The refusal
  // must therefore come from the size alone.
  ASSERT_TRUE(big.resize(kMaxPlaylistBytes + 1));
  big.close();
  PlaylistReadResult tooLarge = readPlaylistFile(big.fileName());
  EXPECT_TRUE(tooLarge.error.contains("too large"));
  EXPECT_TRUE(tooLarge.entries.empty());
  // A file that does not exist also gives an error, not an empty success.
  EXPECT_FALSE(readPlaylistFile(dir.filePath("missing.m3u")).error.isEmpty());
}

// Entries written with writeM3u and parsed again.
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
  // Double quotes inside the group come back as single quotes, because the attribute value is
  // written in double quotes. A title with quotes comes back unchanged, since it follows the
  // comma.
  expectEntries(read,
                {{QString::fromUtf8("Caf\xC3\xA9 TV"), "http://a.example/tv.m3u8", "News"},
                 {"Quote \"radio\"", "https://b.example/r", "Say 'hi'"},
                 {"Plain", "mms://c.example/p", ""}},
                0, "round trip");
}

// Each list holds one entry; what it says is kept, and written out and read again it says the same.
TEST(Playlist, KeepsAttributesAndHeadersThroughExportAndImport) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString name;
    QByteArray url;
    // Every expected attribute field. The entry's group must also equal groupTitle.
    ChannelAttributes attributes;
  } cases[] = {
      {"attributes in any case, quoted either way or not at all, commas kept",
       "#EXTM3U\n#EXTINF:-1 TVG-ID=\"one.uk\" tvg-name='One, HD' Tvg-Logo=http://l.example/1.png?a=1 "
       "group-title=\"News, World\" tvg-country=\"UK\" tvg-language=\"English\" tvg-shift=\"1\",One HD\n"
       "http://a.example/1\n",
       "One HD", "http://a.example/1",
       tvg("one.uk", "One, HD", "http://l.example/1.png?a=1", "News, World", "UK", "English")},
      {"VLC options, also before #EXTINF; http-referer spelled either way",
       "#EXTVLCOPT:http-user-agent=Agent/1.0 (X11)\n#EXTINF:-1,V\n#EXTVLCOPT:http-referer=http://r.example/\n"
       "#EXTVLCOPT:network-caching=1000\n#EXTVLCOPT:no-video\nhttp://v.example/\n",
       "V", "http://v.example/",
       withHeaders("Agent/1.0 (X11)", "http://r.example/", {}, {"network-caching=1000", "no-video"})},
      {"Kodi's headers after the address, percent-encoded",
       "#EXTINF:-1,K\nhttp://k.example/live.m3u8|User-Agent=Agent%2F2.0%20x&referer=http%3A%2F%2Fr.example%2F"
       "&Origin=http://o.example\n",
       "K", "http://k.example/live.m3u8",
       withHeaders("Agent/2.0 x", "http://r.example/", {{"Origin", "http://o.example"}})},
      {"#KODIPROP stream headers",
       "#EXTINF:-1,P\n#KODIPROP:inputstream.adaptive.manifest_type=hls\n"
       "#KODIPROP:inputstream.adaptive.stream_headers=User-Agent=A&Cookie=c%3D1\nhttps://p.example/\n",
       "P", "https://p.example/", withHeaders("A", "", {{"Cookie", "c=1"}})},
      {"#EXTHTTP as a JSON object, its order kept",
       "#EXTINF:-1,T\n#EXTHTTP:{\"User-Agent\":\"T\\/1\", "
       "\"Referer\":\"http://r/\",\"X-Name\":\"\\u00e9\\ud83d\\ude00\","
       "\"Cookie\":\"a=1; b=2\"}\nhttp://t.example/\n",
       "T", "http://t.example/",
       withHeaders("T/1", "http://r/", {{"X-Name", "\xC3\xA9\xF0\x9F\x98\x80"}, {"Cookie", "a=1; b=2"}})},
      {"a header that would break its line, a broken name and an empty value are dropped",
       "#EXTINF:-1,D\n#EXTHTTP:{\"X-Evil\":\"a\\r\\nHost: b\",\"Bad Name\":\"x\",\"X-Empty\":\"\",\"X-Ok\":\"1\"}\n"
       "http://d.example/\n",
       "D", "http://d.example/", withHeaders("", "", {{"X-Ok", "1"}})},
      {"the first value given for a header counts",
       "#EXTINF:-1,F\n#EXTVLCOPT:http-user-agent=First\n#EXTHTTP:{\"user-agent\":\"Second\",\"Origin\":\"o1\"}\n"
       "http://f.example/|Origin=o2&User-Agent=Third\n",
       "F", "http://f.example/", withHeaders("First", "", {{"Origin", "o1"}})},
      {"an unclosed quote keeps the title after the last comma",
       "#EXTINF:-1 tvg-id=\"b1\" tvg-name=\"Broken,Channel One\nhttp://b.example/\n", "Channel One",
       "http://b.example/", tvg("b1", "", "", "", "", "")},
      {"no title: the guide name, else the address", "#EXTINF:-1 tvg-name=\"Named\",\nhttp://n.example/\n", "Named",
       "http://n.example/", tvg("", "Named", "", "", "", "")},
      {"#EXTGRP becomes the group title", "#EXTGRP:Music\n#EXTINF:-1,M\nhttp://m.example/\n", "M", "http://m.example/",
       tvg("", "", "", "Music", "", "")},
  };
  for (const Case& c : cases) {
    const PlaylistReadResult read = parsePlaylist(c.bytes);
    EXPECT_TRUE(read.error.isEmpty()) << c.what;
    ASSERT_EQ(read.entries.size(), 1u) << c.what;
    const PlaylistEntry& entry = read.entries[0];
    EXPECT_EQ(entry.name, c.name) << c.what;
    EXPECT_EQ(entry.url, c.url) << c.what;
    EXPECT_EQ(entry.group, c.attributes.groupTitle) << c.what;
    EXPECT_EQ(entry.attributes, c.attributes)
        << c.what << "\n  got  " << describe(entry.attributes) << "\n  want " << describe(c.attributes);
    // The entries written with their guide address and read again must equal the first read,
    // including every attribute and header.
    expectSameEntries(parsePlaylist(writeM3u(read.entries, read.guideUrl)), read, c.what);
  }
}

// Checks the exact M3U text for one entry that carries every kind of attribute.
TEST(Playlist, WritesAttributesAndHeadersInM3uForm) {
  PlaylistEntry entry{"One", "http://a.example/1", "News",
                      tvg("one.uk", "One \"HD\"", "http://l/1.png", "", "UK", "en")};
  // User agent, referrer and two other headers, one of them holding double quotes.
  entry.attributes.headers = {"Agent/1", "http://r/", {{"Origin", "http://o/"}, {"X-Q", "say \"hi\""}}};
  entry.attributes.playerOptions = {"network-caching=1000"};
  // Attribute order is tvg-id, tvg-name, tvg-logo, tvg-country, tvg-language, group-title, with
  // the entry's group filling group-title. Quotes in the name become single quotes. User agent and
  // referrer go out as #EXTVLCOPT lines spelled http-referrer, then come the player options. The
  // other headers form one JSON #EXTHTTP object with its quotes escaped, and the guide address
  // goes on the header as x-tvg-url.
  EXPECT_EQ(writeM3u({entry}, "http://g.example/a.xml,http://g.example/b.xml"),
            "#EXTM3U x-tvg-url=\"http://g.example/a.xml,http://g.example/b.xml\"\n"
            "#EXTINF:-1 tvg-id=\"one.uk\" tvg-name=\"One 'HD'\" tvg-logo=\"http://l/1.png\" tvg-country=\"UK\" "
            "tvg-language=\"en\" group-title=\"News\",One\n"
            "#EXTVLCOPT:http-user-agent=Agent/1\n#EXTVLCOPT:http-referrer=http://r/\n"
            "#EXTVLCOPT:network-caching=1000\n"
            "#EXTHTTP:{\"Origin\":\"http://o/\",\"X-Q\":\"say \\\"hi\\\"\"}\n"
            "http://a.example/1\n");
}

// HLS lists are told apart from channel lists, and the guide address is read from the #EXTM3U
// header.
TEST(Playlist, TellsHlsListsAndReadsTheGuideAddress) {
  struct Case {
    const char* what;
    QByteArray bytes;
    PlaylistKind kind;
    // Null when no error is expected. Otherwise the text the error must contain.
    const char* errorPart;
    QString guideUrl;
    // HLS lists must give no entries at all, even though their segment addresses look like
    // channels.
    size_t entries;
  } cases[] = {
      {"HLS media playlist",
       "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:7\n#EXTINF:6.0,\nseg7.ts\n"
       "#EXTINF:6.0,\nhttp://cdn.example/seg8.ts\n#EXT-X-ENDLIST\n",
       PlaylistKind::HlsMedia, "HLS media playlist", "", 0},
      {"HLS media playlist, lower case and only the playlist type",
       "#extm3u\r\n#ext-x-playlist-type:VOD\r\n#EXTINF:4,\r\nhttp://cdn.example/a.ts\r\n", PlaylistKind::HlsMedia,
       "HLS media playlist", "", 0},
      {"HLS variant playlist",
       "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\nlow/index.m3u8\n"
       "#EXT-X-STREAM-INF:BANDWIDTH=2000000\nhttp://cdn.example/high/index.m3u8\n",
       PlaylistKind::HlsVariants, "HLS variant playlist", "", 0},
      {"HLS variant playlist starting with its audio renditions",
       "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"en\",URI=\"a/en.m3u8\"\n"
       "#EXT-X-STREAM-INF:BANDWIDTH=1,AUDIO=\"a\"\nv.m3u8\n",
       PlaylistKind::HlsVariants, "HLS variant playlist", "", 0},
      {"guide addresses as written; only the first header counts",
       "#EXTM3U x-tvg-url=\"http://g.example/a.xml.gz,http://g.example/b.xml\" m3u-type=m3u_plus\n"
       "#EXTINF:-1,A\nhttp://a.example/\n#EXTM3U x-tvg-url=\"http://other.example/\"\n",
       PlaylistKind::Channels, nullptr, "http://g.example/a.xml.gz,http://g.example/b.xml", 1},
      {"url-tvg in any case", "#EXTM3U URL-TVG='http://g.example/u.xml'\nhttp://a.example/\n", PlaylistKind::Channels,
       nullptr, "http://g.example/u.xml", 1},
  };
  for (const Case& c : cases) {
    const PlaylistReadResult read = parsePlaylist(c.bytes);
    EXPECT_EQ(read.kind, c.kind) << c.what;
    // An HLS list fails with an error that names its kind; a channel list must read with no error.
    if (c.errorPart)
      EXPECT_TRUE(read.error.contains(QLatin1String(c.errorPart))) << c.what << ": " << read.error.toStdString();
    else
      EXPECT_TRUE(read.error.isEmpty()) << c.what << ": " << read.error.toStdString();
    EXPECT_EQ(read.guideUrl, c.guideUrl) << c.what;
    EXPECT_EQ(read.entries.size(), c.entries) << c.what;
  }
}

// ASX and XSPF lists, read through readPlaylistFile from real files.
TEST(Playlist, ImportsAsxAndXspfFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* file;
    QByteArray bytes;
    std::vector<Expected> expected;
    // In the ASX case, the local.wma reference is the one skip.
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
    // In ASX only each entry's first Ref counts. An entry without a title, and the ENTRYREF, take
    // the playlist's title. An XSPF track without a title is named by its address.
    expectEntries(readPlaylistFile(file.fileName()), c.expected, c.skipped, c.file);
  }
}
