/*
 * Checks readMetafile, which takes downloaded bytes with their content type and URL. It reports
 * the playlist kind, a title, each entry's stream addresses or nested playlist, and an error when
 * the bytes are not a metafile. One table of cases covers ASX in several encodings and spellings,
 * ASF reference, XSPF, RAM and PLS. A second table covers web pages, binary data, oversize, empty
 * and address-less texts. A last test checks the bounds on entry count, address length and DOCTYPE
 * entities. Entry holds expected values inline, and show renders a result for failure messages.
 */
#include "catalogue/metafile.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

struct Entry {
  QString title;
  QStringList addresses;
  QString nested;
};

std::string show(const MetafileReadResult& result) {
  // The kind and error come first. Each entry follows as [title: addresses], with -> and the
  // nested address only when there is one.
  std::string out = metafileKindName(result.kind).toStdString() + " error=\"" + result.error.toStdString() + "\"";
  for (const MetafileEntry& entry : result.entries)
    out += " [" + entry.title.toStdString() + ": " + entry.addresses.join(QLatin1Char(' ')).toStdString() +
           (entry.nested.isEmpty() ? "" : " -> " + entry.nested.toStdString()) + "]";
  return out;
}

// The text's UTF-16 code units, low byte first (a BOM in the text comes out as FF FE).
QByteArray utf16LittleEndian(const QString& text) {
  QByteArray bytes;
  // Each QChar is one UTF-16 code unit, written low byte then high byte.
  for (const QChar c : text) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  return bytes;
}

}  // namespace

TEST(Metafile, ReadsEachShape) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString contentType;
    QString url;
    MetafileKind kind;
    QString title;
    std::vector<Entry> entries;
  } cases[] = {
      {"ASX: mixed-case tags and attributes, several refs, no declaration",
       "<ASX Version=\"3.0\">\r\n<Title>Station</Title>\r\n<Entry>\r\n<TITLE>Morning show</TITLE>\r\n"
       "<Abstract>News and music</Abstract>\r\n<REF HREF=\"mms://a.example/live\" />\r\n"
       "<Ref href=\"http://b.example/live\"/>\r\n</ENTRY>\r\n</asx>\r\n",
       "video/x-ms-asf",
       "http://host/list.asx",
       MetafileKind::Asx,
       "Station",
       {{"Morning show", {"mms://a.example/live", "http://b.example/live"}, {}}}},
      {"ASX: unescaped ampersand, entities, comments, unquoted and unclosed refs",
       "<!-- made by hand --><asx version=3.0><entry><title>Rock &amp; Roll &nbsp;&#233;</title>"
       "<!-- <ref href=\"http://commented.example/\"/> -->"
       "<ref href=\"http://a.example/play.asp?id=1&fmt=wma\"><ref href=http://b.example/x>"
       "</entry></asx>",
       "text/html",
       "http://host/x.asx",
       MetafileKind::Asx,
       "",
       {{QString::fromUtf8("Rock & Roll \xC2\xA0\xC3\xA9").simplified(),
         {"http://a.example/play.asp?id=1&fmt=wma", "http://b.example/x"},
         {}}}},
      {"ASX: UTF-8 BOM, declaration, entryref and a relative ref",
       "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<asx version=\"3.0\">"
       "<entryref href=\"more.asx\"/><entry><ref href=\"/live.wma\"/></entry></asx>",
       "",
       "http://host/dir/list.wax",
       MetafileKind::Asx,
       "",
       {{"", {}, "http://host/dir/more.asx"}, {"", {"http://host/live.wma"}, {}}}},
      {"ASX in Windows-1252 with local and unknown schemes dropped",
       "<asx version=\"3.0\"><entry><title>Caf\xE9 radio</title><ref href=\"file:///c:/x.wma\"/>"
       "<ref href=\"pnm://old.example/\"/><ref href=\"mmsh://c.example/\"/></entry></asx>",
       "audio/x-ms-wax",
       "",
       MetafileKind::Asx,
       "",
       {{QString::fromUtf8("Caf\xC3\xA9 radio"), {"mmsh://c.example/"}, {}}}},
      {"ASX in UTF-16 with a BOM",
       utf16LittleEndian(QStringLiteral("\uFEFF<asx><ref href=\"http://u/\"/></asx>")),
       "video/x-ms-wvx",
       "",
       MetafileKind::Asx,
       "",
       {{"", {"http://u/"}, {}}}},
      {"ASF reference: an http ref is tried as it is, then as mmsh",
       "[Reference]\r\nRef1=http://a.example/live?MSWMExt=.asf\r\nRef2=mms://b.example/live\r\n",
       "video/x-ms-asf",
       "",
       MetafileKind::AsfReference,
       "",
       {{"",
         {"http://a.example/live?MSWMExt=.asf", "mmsh://a.example/live?MSWMExt=.asf", "mms://b.example/live"},
         {}}}},
      {"XSPF: tracks with locations (mirrors) and titles",
       "<?xml version=\"1.0\"?><playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><title>List</title>"
       "<trackList><track><title>One</title><location>http://a.example/1</location>"
       "<location>http://b.example/1</location></track><track><location>rtsp://c.example/2</location></track>"
       "</trackList></playlist>",
       "application/xspf+xml",
       "",
       MetafileKind::Xspf,
       "List",
       {{"One", {"http://a.example/1", "http://b.example/1"}, {}}, {"", {"rtsp://c.example/2"}, {}}}},
      {"RAM: one address a line, comments, --stop--",
       "# a comment\nrtsp://a.example/x.rm\n\nhttp://b.example/x\n--stop--\nhttp://after.example/\n",
       "audio/x-pn-realaudio",
       "",
       MetafileKind::Ram,
       "",
       {{"", {"rtsp://a.example/x.rm"}, {}}, {"", {"http://b.example/x"}, {}}}},
      {"PLS through the playlist reader",
       "[playlist]\nFile1=http://m1.example/\nTitle1=Mirror one\nFile2=http://m2.example/\n",
       "audio/x-scpls",
       "",
       MetafileKind::Pls,
       "",
       {{"Mirror one", {"http://m1.example/"}, {}}, {"", {"http://m2.example/"}, {}}}},
  };
  // The content type does not decide the kind. The second ASX is served as text/html and the third
  // with no type, and both are expected as ASX.
  for (const Case& c : cases) {
    const MetafileReadResult result = readMetafile(c.bytes, {c.contentType, c.url});
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(result.isMetafile()) << show(result);
    EXPECT_EQ(result.kind, c.kind) << show(result);
    EXPECT_EQ(result.title, c.title);
    // ASSERT ends the case before the loop below can index past a short result.
    ASSERT_EQ(result.entries.size(), c.entries.size()) << show(result);
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(result.entries[i].title, c.entries[i].title) << show(result);
      // Order matters here. In the ASF reference case the http ref is followed by its mmsh form
      // before Ref2. The file and pnm refs are dropped, and nothing after --stop-- is kept.
      EXPECT_EQ(result.entries[i].addresses, c.entries[i].addresses) << show(result);
      // An entryref gives an entry with only a nested address and no stream addresses.
      EXPECT_EQ(result.entries[i].nested, c.entries[i].nested) << show(result);
    }
  }
}

TEST(Metafile, TellsWhatIsNotAMetafile) {
  QByteArray junk(5000, '\0');
  // A fixed pattern of varied byte values, so the text reads as binary.
  for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) % 256);
  QByteArray oversize(kMaxMetafileBytes + 1, 'a');
  // One byte past kMaxMetafileBytes, broken into 80-byte lines so only its size can make it fail.
  for (qsizetype i = 80; i < oversize.size(); i += 80) oversize[i] = '\n';
  struct Case {
    const char* what;
    QByteArray bytes;
    QString contentType;
    MetafileKind kind;
    // A piece of text the error message must contain.
    const char* errorHas;
  } cases[] = {
      {"HTML page served as an ASX type",
       "<!DOCTYPE html><html><head><title>Moved</title></head><body><a href=\"http://x/\">here</a></body></html>",
       "video/x-ms-asf", MetafileKind::Html, "web page"},
      {"HTML without a DOCTYPE", "\n  <HTML><body>404</body></HTML>", "text/html", MetafileKind::Html, "web page"},
      {"binary junk", junk, "application/octet-stream", MetafileKind::Binary, "binary"},
      {"oversize text", oversize, "text/plain", MetafileKind::TooLarge, "larger than 4 MiB"},
      {"empty", "  \r\n", "text/plain", MetafileKind::Empty, "empty"},
      {"plain text without addresses", "Service unavailable, try later.\n", "text/plain", MetafileKind::Other,
       "no stream address"},
      {"ASX with no usable ref", "<asx><entry><ref href=\"file:///etc/passwd\"/></entry></asx>", "",
       MetafileKind::Other, "ASX playlist names no stream address"},
      {"other XML", "<?xml version=\"1.0\"?><smil><body/></smil>", "", MetafileKind::Other, "<smil>"},
      {"HLS stays M3U for the engine", "#EXTM3U\n#EXT-X-TARGETDURATION:6\nseg1.ts\n", "application/vnd.apple.mpegurl",
       MetafileKind::M3u, "no stream address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets the same .asx URL, so the file name alone does not make bytes count as an
    // ASX playlist.
    const MetafileReadResult result = readMetafile(c.bytes, {c.contentType, QStringLiteral("http://h/x.asx")});
    // A failed read keeps no entries. The HLS text is still kind M3u but is not a metafile, since
    // it names no stream address.
    EXPECT_FALSE(result.isMetafile());
    EXPECT_EQ(result.kind, c.kind) << show(result);
    EXPECT_TRUE(result.entries.empty());
    EXPECT_TRUE(result.error.contains(QLatin1String(c.errorHas))) << show(result);
  }
}

TEST(Metafile, KeepsToItsBounds) {
  // More entries than the bound: the rest are counted, not kept.
  QByteArray many = "<asx>";
  // Five entries over kMaxMetafileEntries. The first kMaxMetafileEntries are kept, and the five
  // others only raise skipped.
  for (int i = 0; i < kMaxMetafileEntries + 5; ++i)
    many += "<entry><ref href=\"http://e/" + QByteArray::number(i) + "\"/></entry>";
  many += "</asx>";
  const MetafileReadResult entries = readMetafile(many);
  EXPECT_EQ(entries.entries.size(), size_t(kMaxMetafileEntries));
  EXPECT_EQ(entries.skipped, 5);

  // An over-long address is dropped; a DOCTYPE's own entities are never defined or expanded.
  const QByteArray longRef =
      "<asx><entry><ref href=\"http://e/" + QByteArray(70000, 'x') + "\"/><ref href=\"http://ok/\"/></entry></asx>";
  // The 70000-character ref is dropped and counted in skipped, while the short ref in the same
  // entry stays.
  const MetafileReadResult longResult = readMetafile(longRef);
  ASSERT_EQ(longResult.entries.size(), 1u);
  EXPECT_EQ(longResult.entries[0].addresses, QStringList{"http://ok/"});
  EXPECT_EQ(longResult.skipped, 1);

  // Each &b; would stand for a hundred a's if expanded. The title and ref must keep the reference
  // as literal text.
  const QByteArray bomb =
      "<!DOCTYPE asx [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
      "<asx><entry><title>&b;&b;&b;</title><ref href=\"http://e/&b;\"/></entry></asx>";
  const MetafileReadResult bombResult = readMetafile(bomb);
  ASSERT_EQ(bombResult.entries.size(), 1u) << show(bombResult);
  EXPECT_EQ(bombResult.entries[0].title, QStringLiteral("&b;&b;&b;"));
  EXPECT_EQ(bombResult.entries[0].addresses, QStringList{"http://e/&b;"});
}
