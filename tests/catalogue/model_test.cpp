#include "catalogue/model.h"
#include "catalogue/text_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(ComputeStatus, LargestCounterWinsWithTheTieRules) {
  struct Case {
    int wf, nw, wr, du, sp, expected;
  } cases[] = {
      {0, 0, 0, 0, 0, kStatusNew},   {3, 3, 0, 0, 0, kStatusWorkFine},  {1, 2, 2, 0, 0, kStatusNotWorking},
      {0, 0, 1, 1, 0, kStatusWrong}, {0, 0, 0, 2, 2, kStatusDuplicate}, {0, 0, 0, 1, 2, kStatusSpam},
      {5, 0, 0, 0, 6, kStatusSpam},  {0, 0, 0, 0, -1, kStatusWorkFine}, {2, 1, 0, 0, 0, kStatusWorkFine},
  };
  for (const Case& c : cases)
    EXPECT_EQ(computeStatus(c.wf, c.nw, c.wr, c.du, c.sp), c.expected)
        << c.wf << "," << c.nw << "," << c.wr << "," << c.du << "," << c.sp;
}

TEST(MeanRating, ZeroOrNegativeCountGivesZero) {
  EXPECT_EQ(meanRatingOf(9, 2), 4.5);
  EXPECT_EQ(meanRatingOf(13.5, 3), 4.5);
  EXPECT_EQ(meanRatingOf(7, 0), 0.0);
  EXPECT_EQ(meanRatingOf(7, -3), 0.0);
}

TEST(ResetModel, SetsTheLoadStateAndKeepsFilterValues) {
  CatalogueModel model;
  model.catalogue.versionStamp = "202601010000";
  model.catalogue.versionDate = 5;
  model.catalogue.filter.category = kGroupFavorites;
  model.catalogue.filter.favorited = 1;
  model.catalogue.filter.nameOn = model.catalogue.filter.flagsOn = true;
  model.catalogue.filter.name = "abc";
  model.catalogue.filter.countryId = 7;
  model.catalogue.filter.spam = true;
  model.catalogue.channels.resize(3);
  model.catalogue.countries.append({1, "X"});
  model.favoriteIds = {4};
  model.ratedPositions = {1};
  model.flaggedPositions = {2};
  model.visibleIndex = {0, 1};

  resetModel(model);

  EXPECT_TRUE(model.catalogue.versionStamp.isEmpty());
  EXPECT_EQ(model.catalogue.versionDate, 0.0);
  EXPECT_EQ(model.catalogue.filter.category, kGroupTv);
  EXPECT_EQ(model.catalogue.filter.favorited, 0);
  EXPECT_FALSE(model.catalogue.filter.nameOn || model.catalogue.filter.flagsOn);
  EXPECT_EQ(model.catalogue.highestUserId, 100000);
  EXPECT_TRUE(model.catalogue.channels.empty() && model.catalogue.countries.isEmpty());
  EXPECT_TRUE(model.ratedPositions.empty() && model.flaggedPositions.empty());
  // Kept for the settings load.
  EXPECT_EQ(model.catalogue.filter.name, "abc");
  EXPECT_EQ(model.catalogue.filter.countryId, 7);
  EXPECT_TRUE(model.catalogue.filter.spam);
  EXPECT_EQ(model.favoriteIds, std::vector<int32_t>{4});
  EXPECT_EQ(model.visibleIndex.size(), 2u);
}

TEST(Lookups, FindTheFirstMatchAndReportNone) {
  Catalogue catalogue;
  catalogue.genres = {{7, "News"}, {9, "Jazz"}, {7, "Second news"}};
  catalogue.countries = {{3, "Deutschland"}, {5, "Österreich"}};
  catalogue.channels.resize(3);
  catalogue.channels[0].id = 10;
  catalogue.channels[1].id = 20;
  catalogue.channels[2].id = 20;

  EXPECT_EQ(channelIndexById(catalogue, 20), 1);
  EXPECT_EQ(channelIndexById(catalogue, 99), 0);
  EXPECT_EQ(nameById(7, catalogue.genres), "News");
  EXPECT_EQ(nameById(8, catalogue.genres), "");
  EXPECT_EQ(nameById(7, {}), "");
  EXPECT_EQ(genreIndexById(catalogue, 9), 1);
  EXPECT_EQ(genreIndexById(catalogue, 8), kNoIndex);
  EXPECT_EQ(countryIndexById(catalogue, 5), 1);
  EXPECT_EQ(countryIndexById(Catalogue{}, 5), kNoIndex);
  EXPECT_EQ(genreIdByName(catalogue, u"Jazz"), 9);
  EXPECT_EQ(genreIdByName(catalogue, u"jazz"), 0);  // case-sensitive
  EXPECT_EQ(countryIdByName(catalogue, u"Österreich"), 5);

  CatalogueModel model;
  model.favoriteIds = {12, 7, 12};
  EXPECT_EQ(isFavorite(model, 7), 1);
  EXPECT_EQ(isFavorite(model, 8), 0);
}

// The list order over records that stay in place: lookups find the first in list order,
// channels past the order follow in their own order, a removal keeps the others' order.
TEST(ListOrder, LookupsTailAndRemoval) {
  Catalogue catalogue;
  catalogue.channels.resize(5);
  const int32_t ids[] = {10, 20, 20, 30, 50};
  for (size_t i = 0; i < 5; ++i) catalogue.channels[i].id = ids[i];
  catalogue.order = {2, 0, 1};  // two channels added since the last sort: 3 and 4 follow
  auto listed = [&catalogue] {
    std::vector<int32_t> out;
    forEachInListOrder(catalogue, [&](size_t i) { out.push_back(catalogue.channels[i].id); });
    return out;
  };
  EXPECT_EQ(listed(), (std::vector<int32_t>{20, 10, 20, 30, 50}));
  EXPECT_EQ(channelIndexById(catalogue, 20), 2);  // the first in the list, not in memory
  EXPECT_EQ(channelIndexById(catalogue, 50), 4);
  EXPECT_EQ(firstInListOrder(catalogue, [](const Channel& c) { return c.id == 99; }), -1);

  eraseChannel(catalogue, 0);  // id 10
  EXPECT_EQ(listed(), (std::vector<int32_t>{20, 20, 30, 50}));
  EXPECT_EQ(catalogue.order, (std::vector<int32_t>{1, 0, 2, 3}));
  eraseChannel(catalogue, 9);  // nothing there
  EXPECT_EQ(catalogue.channels.size(), 4u);

  catalogue.channels.pop_back();  // an order longer than the records stands for their own order
  EXPECT_EQ(listed(), (std::vector<int32_t>{20, 20, 30}));
  completeListOrder(catalogue);
  EXPECT_EQ(catalogue.order, (std::vector<int32_t>{0, 1, 2}));

  CatalogueModel model;
  model.catalogue = catalogue;
  resetModel(model);
  EXPECT_TRUE(model.catalogue.order.empty());
}

TEST(TextCodec, Utf8OrWindows1252) {
  EXPECT_EQ(decodeText("plain"), u"plain");
  EXPECT_EQ(decodeText("Caf\xC3\xA9"), u"Café");         // valid UTF-8
  EXPECT_EQ(decodeText("Caf\xE9"), u"Café");             // cp1252
  EXPECT_EQ(decodeText("\x80 \x9F"), u"\u20AC \u0178");  // cp1252 specials
  EXPECT_EQ(encodeText(u"Café"), "Caf\xC3\xA9");
}

TEST(TextCodec, CutBoundedNeverSplitsAUtf8Character) {
  const QByteArray ascii(300, 'a');
  EXPECT_EQ(cutBounded(ascii, 255).size(), 255);
  EXPECT_EQ(cutBounded("202612121530EXTRA", 12), "202612121530");
  // 254 ASCII bytes then a two-byte character: the character does not fit and is dropped whole.
  const QByteArray utf8 = QByteArray(254, 'a') + "\xC3\xA9" + "b";
  EXPECT_EQ(cutBounded(utf8, 255), QByteArray(254, 'a'));
  // Legacy cp1252 bytes are cut at the byte bound.
  const QByteArray legacy = QByteArray(254, 'a') + "\xE9\xE9";
  EXPECT_EQ(cutBounded(legacy, 255).size(), 255);
}

TEST(TDateTimeConversion, CountsDaysSince1899AndKeepsTheTimeOfDay) {
  EXPECT_EQ(toSerialDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
  EXPECT_DOUBLE_EQ(toSerialDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
  const QDateTime when(QDate(2026, 12, 12), QTime(15, 30));
  EXPECT_EQ(fromSerialDate(toSerialDate(when)), when);
}

TEST(ChannelText, KeepsBytesNullAndEmptyApartAndSharesTheBlock) {
  EXPECT_EQ(sizeof(ChannelText), 8u);
  EXPECT_EQ(sizeof(Channel), 80u);
  EXPECT_TRUE(ChannelText().isNull());
  EXPECT_TRUE(ChannelText(QByteArray()).toByteArray().isNull());
  const ChannelText empty = QByteArray("", 0);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.isNull());
  EXPECT_FALSE(empty.toByteArray().isNull());
  EXPECT_EQ(*empty.constData(), '\0');

  QByteArray source("radio one");
  ChannelText text = source;
  EXPECT_EQ(text, "radio one");
  EXPECT_EQ(text.toByteArray().constData(), source.constData());
  EXPECT_TRUE(text.toByteArray().isSharedWith(source));
  source = QByteArray();  // the text keeps the block alive
  const ChannelText copy = text;
  text = ChannelText();
  EXPECT_EQ(copy.toByteArray(), "radio one");

  // Bytes without a block of their own are copied.
  char bytes[] = "abc";
  const ChannelText raw = QByteArray::fromRawData(bytes, 3);
  bytes[0] = 'x';
  EXPECT_EQ(raw, QByteArray("abc"));
  EXPECT_EQ(QByteArrayView(raw), "abc");

  // A text of 64 KiB and more keeps its size beside its slot.
  const QByteArray longBytes(70000, 'L');
  const ChannelText longText = longBytes;
  EXPECT_EQ(longText.size(), 70000);
  EXPECT_EQ(longText.toByteArray(), longBytes);
}

// The parser's way: texts made while their buffer is still written and moved, readable once bound.
TEST(ChannelText, RunTextsBecomeSharesOfTheBufferWhereverItEnds) {
  constexpr qsizetype kSpan = qsizetype(1) << 24;  // texts past 16 MiB lie in a second slot
  QByteArray buffer(kSpan + 200000, '.');
  std::vector<ChannelText> texts;
  {
    ChannelTextRun run(buffer.size());
    const auto write = [&](qsizetype at, const QByteArray& bytes) {
      std::memcpy(buffer.data() + at, bytes.constData(), size_t(bytes.size()));
      return run.textAt(uint32_t(at), uint32_t(bytes.size()));
    };
    texts.push_back(write(0, "first"));
    texts.push_back(write(kSpan - 2, "across"));  // starts in the first span, ends in the second
    texts.push_back(write(kSpan + 10, QByteArray(100000, 'x')));
    texts.push_back(run.textAt(123, 0));
    write(500, "dropped before bind");  // never kept
    ChannelText copied = write(600, "copied");
    texts.push_back(copied);
    buffer.truncate(kSpan + 100010);
    buffer.squeeze();  // may move the block
    run.bind(buffer);
  }
  const QByteArray kept = buffer;
  buffer = QByteArray();  // the texts keep the block
  EXPECT_EQ(texts[0], "first");
  EXPECT_EQ(texts[1], "across");
  EXPECT_EQ(texts[2], QByteArray(100000, 'x'));
  EXPECT_TRUE(texts[3].isNull());
  EXPECT_EQ(texts[4], "copied");
  EXPECT_EQ(texts[0].blockId(), texts[2].blockId());
  EXPECT_EQ(texts[1].constData(), kept.constData() + (kSpan - 2));
}
