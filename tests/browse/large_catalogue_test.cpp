#include "browse/filter_engine.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kBlock = 100000;
constexpr int kCopies = 20;

// The generator's channels copied kCopies times, each copy with ids of its own: as varied and as
// well packed as generated ones (a copy is far beyond deflate's window), made in a fraction of
// the generator's time. Packed at the fastest level, which packs less well than a real catalogue.
QByteArray twoMillionChannels(qsizetype* tvLines) {
  CatalogueSource source = generateCatalogueEntries(kBlock, 5);
  for (CatalogueEntry& entry : source.entries) {
    if (entry.name != "tv.dat" && entry.name != "radio.dat" && entry.name != "video.dat") continue;
    const QList<QByteArray> lines = entry.text.split('\n');
    QByteArray copies;
    copies.reserve(entry.text.size() * kCopies + qsizetype(lines.size()) * kCopies * 2);
    for (int copy = 0; copy < kCopies; ++copy) {
      for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        const qsizetype bar = line.indexOf('|');
        copies += QByteArray::number(line.left(bar).toInt() + copy * kBlock);
        copies += QByteArrayView(line).sliced(bar);
        copies += '\n';
      }
    }
    if (entry.name == "tv.dat") *tvLines = countChannelLines(copies);
    entry.text = std::move(copies);
  }
  source.compressionLevel = 1;
  return packCatalogue(source);
}

}  // namespace

// The channel list of a catalogue of two million channels (about 70 MB packed) loads whole within
// the computer's own memory share, and is usable: a row per channel of a category, a sort, a
// filter over the sorted list.
TEST(LargeCatalogue, TwoMillionChannelsLoadWholeAndSortAndFilter) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("channels.dat"));
  qsizetype tvLines = 0;
  {
    const QByteArray packed = twoMillionChannels(&tvLines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(packed) == packed.size());
    std::printf("%lld bytes packed\n", static_cast<long long>(packed.size()));
  }
  CatalogueModel model;
  resetModel(model);
  const CatalogueLoadResult result = loadCatalogueFile(model, path, CatalogueKeys{});
  ASSERT_EQ(result.kind, CatalogueLoadResult::Kind::Loaded);
  Catalogue& catalogue = model.catalogue;
  ASSERT_EQ(catalogue.channels.size(), size_t(kBlock) * kCopies);
  EXPECT_EQ(catalogue.channels.front().id, 1);
  // Each copy's ids follow the one before.
  int32_t highestId = 0;
  for (const Channel& channel : catalogue.channels) highestId = std::max(highestId, channel.id);
  EXPECT_EQ(highestId, kBlock * kCopies);
  ASSERT_GT(tvLines, 0);

  SortState sort;
  sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, 2, sort);  // by rating, high to low
  ASSERT_EQ(catalogue.order.size(), catalogue.channels.size());
  auto higher = [&catalogue](int32_t a, int32_t b) {
    return catalogue.channels[size_t(a)].meanRating > catalogue.channels[size_t(b)].meanRating;
  };
  EXPECT_TRUE(std::is_sorted(catalogue.order.begin(), catalogue.order.end(), higher));
  EXPECT_GT(catalogue.channels[size_t(catalogue.order.front())].meanRating,
            catalogue.channels[size_t(catalogue.order.back())].meanRating);

  // The TV list: the rows are the TV channels the filter passes, in the sorted order.
  catalogue.filter.category = kGroupTv;
  const int rows = buildVisibleIndex(model);
  const auto passing =
      std::count_if(catalogue.channels.begin(), catalogue.channels.end(),
                    [&catalogue](const Channel& channel) { return passesFilter(catalogue.filter, channel); });
  EXPECT_EQ(rows, passing);
  EXPECT_GT(rows, tvLines / 2);
  EXPECT_LE(rows, tvLines);
  const auto visible = model.visibleIndex.begin();
  EXPECT_TRUE(std::all_of(visible, visible + rows,
                          [&catalogue](int32_t at) { return catalogue.channels[size_t(at)].category == kGroupTv; }));
  EXPECT_TRUE(std::is_sorted(visible, visible + rows, higher));
}
