/*
 * Tests the channel attribute file. channelAttributeFileText turns a map of channel ids to
 * attributes into text: a format line, then one line per listed id holding tab-separated key=value
 * fields. writeChannelAttributeFile stores that text as userattr.dat in a folder, and
 * readChannelAttributeFile parses it back into a map. The reader skips lines and fields it cannot
 * use and keeps the rest. A missing file reads as an empty map, and an unreadable one reads as an
 * error.
 */
#include "catalogue/channel_attribute_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets every field, with values that need escaping (tab, backslash, CR, LF), '=' inside values,
// non-ASCII UTF-8 and an empty header value.
ChannelAttributes fullAttributes() {
  ChannelAttributes a;
  a.tvgId = QStringLiteral("one.uk");
  a.tvgName = QString::fromUtf8("One\tHD \xC3\xA9");
  a.tvgLogo = QStringLiteral("http://l.example/1.png?a=b=c");
  a.groupTitle = QStringLiteral("News, World\\Local");
  a.tvgCountry = QStringLiteral("UK");
  a.tvgLanguage = QStringLiteral("English");
  a.headers.userAgent = "Agent/1.0 (X11; \\t)";
  a.headers.referrer = "http://r.example/";
  a.headers.others = {{"Origin", "http://o.example"}, {"Cookie", "a=1;\nb=2\r"}, {"X-Empty", ""}};
  a.playerOptions = {QStringLiteral("network-caching=1000"), QStringLiteral("no-video"),
                     QStringLiteral("opt=with=equals\tand tab")};
  return a;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ChannelAttributeFile, WritesTheListedChannelsAndReadsThemBack) {
  ChannelAttributeMap map;
  map[-7] = fullAttributes();
  map[3].tvgLogo = QStringLiteral("http://l.example/3.png");
  // An entry with nothing set gets no line.
  map[4] = {};  // nothing to keep
  map[9].groupTitle = QStringLiteral("not listed");

  // The list {3, -7, 4, 3, 12} gives a line for 3, then one for -7. Id 4 is empty, the second 3 is
  // not written again, and 12 is not in the map. Id 9 is in the map but not listed, so it is left
  // out.
  const QByteArray text = channelAttributeFileText(map, {3, -7, 4, 3, 12});
  // Tab becomes \t, LF \n, CR \r and a backslash \\. A value keeps its later '=' signs, as in
  // tvg-logo.
  EXPECT_EQ(text,
            "Tellvane channel attributes 1\n"
            "3\ttvg-logo=http://l.example/3.png\n"
            "-7\ttvg-id=one.uk\ttvg-name=One\\tHD \xC3\xA9\ttvg-logo=http://l.example/1.png?a=b=c"
            "\tgroup-title=News, World\\\\Local\ttvg-country=UK\ttvg-language=English"
            "\tuser-agent=Agent/1.0 (X11; \\\\t)\treferrer=http://r.example/\theader:Origin=http://o.example"
            "\theader:Cookie=a=1;\\nb=2\\r\theader:X-Empty=\toption:network-caching=1000\toption:no-video"
            "\toption:opt=with=equals\\tand tab\n");

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  ASSERT_TRUE(writeChannelAttributeFile(dir.path(), text, &error)) << error.toStdString();
  // Only userattr.dat is there, with no temporary file beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("userattr.dat")});
  const std::optional<ChannelAttributeMap> read = readChannelAttributeFile(dir.filePath(kAttributesFileName), &error);
  ASSERT_TRUE(read.has_value()) << error.toStdString();
  // Only the two entries that were written come back.
  EXPECT_EQ(read->size(), 2u);
  EXPECT_EQ(read->at(-7), map[-7]);
  EXPECT_EQ(read->at(3), map[3]);
}

TEST(ChannelAttributeFile, SkipsWhatItCannotReadAndKeepsTheRest) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A newer version's format line and key, damaged lines, an over-long one and a cut last line.
  const QByteArray text =
      "Tellvane channel attributes 2\r\n"
      "garbage\n"
      "12x\ttvg-id=a\n"
      "99999999999\ttvg-id=overflow\n"
      "\ttvg-id=no id\n"
      "1\tfuture-key=x\ttvg-id=one\ttvg-name\ttvg-country=A\\qB\\\n"
      "2\ttvg-id=first\n"
      "2\ttvg-name=second\n"
      "5\ttvg-logo=" +
      QByteArray(kMaxAttributeLineBytes, 'l') +
      "\n"
      "6\tnothing-known=1\n"
      "8\tgroup-title=cut sho";
  // The writer stores the bytes as given, so damaged text can be written on purpose.
  ASSERT_TRUE(writeChannelAttributeFile(dir.path(), text));
  const std::optional<ChannelAttributeMap> read = readChannelAttributeFile(dir.filePath(kAttributesFileName));
  ASSERT_TRUE(read.has_value());
  ChannelAttributeMap expected;
  expected[1].tvgId = QStringLiteral("one");
  expected[1].tvgCountry = QStringLiteral("A\\qB\\");
  expected[2].tvgName = QStringLiteral("second");
  expected[8].groupTitle = QStringLiteral("cut sho");
  EXPECT_EQ(*read, expected);

  // A missing file is an empty map; one that cannot be read is an error with its reason.
  const std::optional<ChannelAttributeMap> missing = readChannelAttributeFile(dir.filePath("none.dat"));
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->empty());
  QString error;
  // A directory cannot be read as a file, so reading one gives no map and a "Cannot read " reason.
  EXPECT_FALSE(readChannelAttributeFile(dir.path(), &error).has_value());
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read "))) << error.toStdString();
  // A write that cannot happen leaves the old file as it was.
  EXPECT_FALSE(writeChannelAttributeFile(dir.filePath("no/such/folder"), "x", &error));
  // The earlier file is still byte for byte what was written.
  EXPECT_EQ(readAll(dir.filePath(kAttributesFileName)), text);
}
