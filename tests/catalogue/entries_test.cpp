/*
 * Pins down the catalogue's text parsers with GoogleTest. explode and explodeBytes cut fields,
 * splitLines cuts lines, and decodeBase64Text, parseInt32 and parseDouble turn fields into values.
 * The entry parsers use these to fill a Catalogue or CatalogueModel. An entry parser returns an
 * empty optional when every line parses; otherwise it returns the 1-based number of the first line
 * it could not take, and keeps whatever came before that line. Channel tests call resetModel first
 * so the model starts from its load state. countChannelLines and ChannelLineCounter must agree on
 * how many leading lines can be channels.
 */
#include "catalogue/entries.h"
#include "catalogue/explode.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Explode, SplitsAsTheLineFormatsNeed) {
  // A case gives the separator, the text, a limit and the expected list. With a limit of 2 the
  // rest of the text stays whole in the last element. A negative limit gives no elements, and an
  // empty separator returns the text unsplit.
  struct Case {
    QString sep, text;
    int limit;
    QStringList expected;
  } cases[] = {
      {"|", "a|b|c", 0, {"a", "b", "c"}},
      {"|", "a||c", 0, {"a", "", "c"}},
      {"|", "|a", 0, {"", "a"}},
      {"|", "a|b|", 0, {"a", "b"}},  // a final separator adds no element
      {"|", "a|b|c", 2, {"a", "b|c"}},
      {"|", "", 0, {}},
      {"|", "a|b", -1, {}},
      {"", "a|b", 0, {"a|b"}},
      {"::", "a::b:c", 0, {"a", "b:c"}},
      {"|", QString("a|b") + QChar(0) + "|c", 0, {"a", "b"}},  // NUL ends the text
  };
  // The text is streamed on failure so the broken case can be told apart in the output.
  for (const Case& c : cases) EXPECT_EQ(explode(c.sep, c.text, c.limit), c.expected) << c.text.toStdString();
  // The byte form follows the same rule.
  QList<QByteArrayView> bytes = explodeBytes("|", "1|x||");
  // "1|x||" gives three elements. The empty field between the last two separators is kept, while
  // the final separator adds none, as in the string cases.
  ASSERT_EQ(bytes.size(), 3);
  EXPECT_EQ(bytes[2], "");
}

TEST(SplitLines, AllThreeLineEndsAndNoTrailingEmptyLine) {
  // The text mixes CR LF, a lone CR and a lone LF. CR LF must count as one line end, or an empty
  // line would appear between a and b.
  const QList<QByteArrayView> lines = splitLines("a\r\nb\rc\nd\r\n");
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "c");
  EXPECT_EQ(lines[3], "d");
  EXPECT_EQ(splitLines("x\n\ny").size(), 3);  // an empty line in the middle is a line
  EXPECT_EQ(splitLines("").size(), 0);
  // The view is six bytes and holds a NUL after b. Only two lines come back, so the NUL ends the
  // text here as it does for explode.
  EXPECT_EQ(splitLines(QByteArrayView("a\nb\0c\n", 6)).size(), 2);
}

// Whitespace and CR LF between groups of four are skipped. One or two = signs make the last group
// give two or one bytes, and an empty text decodes to empty.
TEST(DecodeBase64Text, GroupsOfFourWithPaddingAndSkippedCharacters) {
  struct Case {
    const char* in;
    QByteArray out;
  } cases[] = {{"QUJD", "ABC"}, {"QUI=", "AB"},      {"QQ==", "A"}, {"QU JD", "ABC"}, {"QUJD\r\nREVG", "ABCDEF"},
               {"", ""},        {"w6k=", "\xC3\xA9"}};
  for (const Case& c : cases) EXPECT_EQ(decodeBase64Text(QByteArrayView(c.in)), c.out) << c.in;
}

// parseInt32 takes at most one leading sign followed by decimal digits. A leading space, a hex
// prefix, two signs or a value past 2147483647 give no value.
TEST(ParseNumbers, StrictDecimal) {
  EXPECT_EQ(parseInt32("-42"), -42);
  EXPECT_EQ(parseInt32("+7"), 7);
  EXPECT_EQ(parseInt32("2147483647"), 2147483647);
  for (const char* bad : {"", "+", "-", "2147483648", "12a", " 1", "+-1", "0x10"})
    EXPECT_FALSE(parseInt32(bad).has_value()) << bad;
  EXPECT_EQ(parseDouble("13.5"), 13.5);
  // parseDouble wants a dot as the decimal mark, so a comma fails.
  EXPECT_FALSE(parseDouble("13,5").has_value());
}

TEST(VersionEntry, TwelveDigitsGiveStampAndMinute) {
  Catalogue catalogue;
  // The stamp is twelve digits: year, month, day, hour, minute. The date is stored as a serial
  // date, and fromSerialDate must give the same minute back.
  ASSERT_TRUE(parseVersionEntry("202612121530\r\n", catalogue));
  EXPECT_EQ(catalogue.versionStamp, "202612121530");
  EXPECT_EQ(fromSerialDate(catalogue.versionDate), QDateTime(QDate(2026, 12, 12), QTime(15, 30)));

  // Digits past the twelfth are ignored, and only the first twelve become the stamp.
  ASSERT_TRUE(parseVersionEntry("20261212153099999", catalogue));
  EXPECT_EQ(catalogue.versionStamp, "202612121530");

  // Rejected: month 13, only ten digits, a letter among the digits, 30 February, and year 0. Each
  // uses a fresh Catalogue so an earlier success cannot hide a failure.
  for (const char* bad : {"202613121530", "2026121215", "20261212x530", "202602301200", "000001010000"}) {
    Catalogue other;
    EXPECT_FALSE(parseVersionEntry(bad, other)) << bad;
  }
}

TEST(NamedListEntry, IdAndNameFurtherFieldsIgnored) {
  QList<CatalogueName> list;
  // Each line is id|name, and the x after Germany is dropped.
  EXPECT_FALSE(parseNamedListEntry("7|Germany|x\r\n8|France\r\n", list).has_value());
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0].id, 7);
  EXPECT_EQ(list[0].name, "Germany");
  EXPECT_EQ(parseNamedListEntry("1|A\r\nnope|B\r\n", list), 2);
  EXPECT_EQ(list.size(), 1);  // what was parsed before stays
}

namespace {

// Fields: id|name64|url|bitrate|type|homepage|country|genre|comment64|rating|rated|wf|nw|wr|du|sp
QByteArray entryLine(int id, const char* name64, const char* rating = "13.5", const char* rated = "3") {
  return QByteArray::number(id) + "|" + name64 + "|http://s/" + QByteArray::number(id) +
         "|128|1|http://home|5|7|Y29tbWVudA==|" + rating + "|" + rated + "|0|2|0|0|0";
}

}  // namespace

TEST(ChannelEntry, FieldsAndDerivedValues) {
  CatalogueModel model;
  resetModel(model);
  // Only channel id 2 is a favourite, so only b gets favorited 1.
  model.favoriteIds = {2};
  model.catalogue.genres = {{7, "News"}};
  // keepVotes makes the parser also store each line's raw rating, rated count and counters in
  // catalogue.votes.
  model.catalogue.keepVotes = true;
  // The second line has rating 9 over 0 votes and two extra fields after its sixteen, which are
  // ignored.
  const QByteArray text = entryLine(1, "QUJD") + "\r\n" + entryLine(2, "QUI=", "9", "0") + "|extra|\r\n";
  EXPECT_FALSE(parseChannelEntry(text, kGroupRadio, model).has_value());
  ASSERT_EQ(model.catalogue.channels.size(), 2u);
  const Channel& a = model.catalogue.channels[0];
  EXPECT_EQ(a.name, "ABC");
  EXPECT_EQ(a.url, "http://s/1");
  EXPECT_EQ(a.comment, "comment");
  EXPECT_EQ(a.category, kGroupRadio);
  EXPECT_EQ(a.genre, "News");
  // The mean is rating over rated: 13.5 / 3 = 4.5. For b, a zero count gives 0.
  EXPECT_EQ(a.meanRating, 4.5);
  EXPECT_EQ(a.status, kStatusNotWorking);
  EXPECT_EQ(a.favorited, 0);
  EXPECT_EQ(a.userDefined, 0);
  const Channel& b = model.catalogue.channels[1];
  EXPECT_EQ(b.name, "AB");
  EXPECT_EQ(b.meanRating, 0.0);
  EXPECT_EQ(b.favorited, 1);
  // The votes themselves, kept on request.
  ASSERT_EQ(model.catalogue.votes.size(), 2u);
  EXPECT_EQ(model.catalogue.votes[0].rating, 13.5);
  EXPECT_EQ(model.catalogue.votes[0].rated, 3);
  EXPECT_EQ(model.catalogue.votes[0].notworking, 2);
  EXPECT_EQ(model.catalogue.votes[1].rating, 9.0);
  EXPECT_EQ(model.catalogue.votes[1].rated, 0);
}

TEST(ChannelEntry, AppendsAfterChannelsAlreadyLoaded) {
  CatalogueModel model;
  resetModel(model);
  model.catalogue.channels.resize(2);  // two user channels first
  EXPECT_FALSE(parseChannelEntry("", kGroupTv, model).has_value());
  // The new channel lands at index 2, after the two already present, instead of replacing them.
  EXPECT_FALSE(parseChannelEntry(entryLine(5, "QQ=="), kGroupRadio, model).has_value());
  ASSERT_EQ(model.catalogue.channels.size(), 3u);
  EXPECT_EQ(model.catalogue.channels[2].id, 5);
}

TEST(ChannelEntry, MalformedLineStopsAndKeepsWhatCameBefore) {
  const QByteArray bad[] = {
      "",                                            // an empty line
      "1|QQ==|u|128|1|h|5|7|Yw==|1.0|1|0|0|0|0",     // 15 fields
      "1|QQ==|u|fast|1|h|5|7|Yw==|1.0|1|0|0|0|0|0",  // bitrate not a number
      "1|QQ==|u|128|1|h|5|7|Yw==|1,5|1|0|0|0|0|0",   // decimal comma
  };
  for (const QByteArray& line : bad) {
    CatalogueModel model;
    resetModel(model);
    const QByteArray text = entryLine(1, "QQ==") + "\r\n" + line + "\r\n" + entryLine(3, "QQ==") + "\r\n";
    EXPECT_EQ(parseChannelEntry(text, kGroupTv, model), 2) << line.constData();
    ASSERT_EQ(model.catalogue.channels.size(), 1u);
    EXPECT_EQ(model.catalogue.channels[0].id, 1);
  }
}

TEST(ChannelEntry, TextsShareTheEntryBufferSafely) {
  CatalogueModel model;
  resetModel(model);
  // A name over 255 bytes is cut on a character start; an empty homepage stays empty.
  const QByteArray longName = QByteArray("\xc3\xa4").repeated(200);
  QByteArray text = entryLine(1, longName.toBase64().constData()) + "\r\n" + entryLine(2, "QUJD");
  text.replace("http://home", "");
  // The buffer is handed over as a temporary, so the resulting texts must stay readable after it
  // is gone.
  ASSERT_FALSE(parseChannelEntryInPlace(QByteArray(text), kGroupTv, model).has_value());
  ASSERT_EQ(model.catalogue.channels.size(), 2u);
  const Channel& a = model.catalogue.channels[0];
  // The bound is 255 bytes, and byte 255 would split a two-byte character. The name therefore
  // keeps 254 bytes, which is 127 whole characters.
  EXPECT_EQ(a.name, longName.left(254));
  EXPECT_TRUE(a.homepage.isEmpty() && !a.homepage.isNull());
  // Every text is NUL-terminated where C code reads it.
  for (const ChannelText* field : {&a.name, &a.url, &a.comment}) EXPECT_EQ(field->constData()[field->size()], '\0');
  // qstrlen reads up to the first NUL. An equal length shows the url ends where its field ends,
  // with no following field attached.
  EXPECT_EQ(qstrlen(model.catalogue.channels[1].url.constData()), qsizetype(strlen("http://s/2")));

  // A copy outlives the model, and a change to a copy leaves the model's text alone.
  QByteArray url = model.catalogue.channels[1].url;
  QByteArray name = model.catalogue.channels[1].name;
  name.append("!");
  EXPECT_EQ(model.catalogue.channels[1].name, "ABC");
  resetModel(model);
  // After the reset and shrink no channel holds the texts, so the copies must keep their bytes on
  // their own.
  model.catalogue.channels.shrink_to_fit();
  EXPECT_EQ(url, "http://s/2");
  EXPECT_EQ(name, "ABC!");
}

TEST(ChannelEntry, ArrayIsSizedFromLinesThatCanBeChannels) {
  // Both CR LF and LF end a line here.
  EXPECT_EQ(countChannelLines(entryLine(1, "QQ==") + "\r\n" + entryLine(2, "QQ==") + "\n"), 2);
  // Counting stops at the first line too short to be one: a text of line ends sizes nothing.
  EXPECT_EQ(countChannelLines(QByteArray(1 << 20, '\n')), 0);
  // The empty line after the first entry stops the count at 1, even though a channel line follows.
  EXPECT_EQ(countChannelLines(entryLine(1, "QQ==") + "\r\n\r\n" + entryLine(2, "QQ==")), 1);
  EXPECT_EQ(countChannelLines("1|||1|1||1|1||0|0|0|0|0|0|0"), 1);  // the shortest channel line
  // Past the limit, the next line is reported.
  CatalogueModel model;
  resetModel(model);
  EXPECT_EQ(
      parseChannelEntryInPlace(QByteArray(entryLine(1, "QQ==") + "\r\n" + entryLine(2, "QQ==")), kGroupTv, model, 1),
      2);
  EXPECT_EQ(model.catalogue.channels.size(), 1u);
  QList<CatalogueName> names;
  EXPECT_EQ(parseNamedListEntry("1|A\r\n2|B\r\n3|C\r\n", names, 2), 3);
  EXPECT_EQ(names.size(), 2);
}

// A catalogue too large to hold is counted a piece at a time: the count is countChannelLines's
// wherever the pieces are cut (a CR LF cut in two included).
TEST(ChannelEntry, LinesCountedInPiecesAsInTheWholeText) {
  const QByteArray line = entryLine(1, "QQ==");
  const QByteArray shortest = "1|||1|1||1|1||0|0|0|0|0|0|0";
  // The texts mix line ends and blank lines. Two include the first 26 of the shortest line's 27
  // bytes; that prefix lacks the last field and is too short to count.
  const QByteArray texts[] = {
      "",
      line + "\r\n" + line + "\n" + line,
      line + "\r\n" + line + "\r\n",
      line + "\r\r" + line,  // the empty line between ends the count
      line + "\n\r" + line,
      line + "\r" + line + "\r\n\n",
      shortest + "\r\n" + shortest.left(26) + "\r\n" + line,
      shortest.left(26),
      "\r\n" + line,
  };
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const qsizetype whole = countChannelLines(text);
    // Every piece size from 1 byte up to the whole text is tried, so each cut point, including one
    // between CR and LF, reaches add. The max with 1 keeps the empty text in the loop once.
    for (qsizetype piece = 1; piece <= std::max<qsizetype>(text.size(), 1); ++piece) {
      ChannelLineCounter counter;
      for (qsizetype at = 0; at < text.size(); at += piece)
        counter.add(QByteArrayView(text).sliced(at, std::min(piece, text.size() - at)));
      ASSERT_EQ(counter.finish(), whole) << "pieces of " << piece;
    }
  }
  // Three channel lines with mixed line ends count three.
  EXPECT_EQ(countChannelLines(line + "\r\n" + line + "\n" + line), 3);
}

TEST(GenresEntry, RefreshesTheGenreOfChannelsAlreadyLoaded) {
  Catalogue catalogue;
  catalogue.channels.resize(2);
  catalogue.channels[0].genreId = 7;
  catalogue.channels[1].genreId = 8;
  // Channel 0's genre id 7 gets News. Channel 1's id 8 is absent from the entry and gets an empty
  // genre.
  EXPECT_FALSE(parseGenresEntry("7|News\r\n", catalogue).has_value());
  EXPECT_EQ(catalogue.channels[0].genre, "News");
  EXPECT_EQ(catalogue.channels[1].genre, "");
}
