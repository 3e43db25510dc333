// The Channel column's picture at 1,000,000 rows: data(DecorationRole) over a screenful (40 rows)
// as a repaint asks for it, with logos at hand for every fourth channel (200 distinct logos in the
// cache's memory), next to the same screen without any logo addresses (the state image alone)
// and to data(DisplayRole) of the same cells, measured in the same run. The logos are small data:
// addresses, so the cache decodes them without a network. Ratios are printed at the end.

#include "browse/channel_table_model.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "service/logo_cache.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kChannels = 1000000;
constexpr int kScreenRows = 40;
constexpr int kLogos = 200;

struct World {
  CatalogueModel catalogue;
  QTemporaryDir cacheFolder;
  std::unique_ptr<LogoCache> logos;
  std::unique_ptr<ChannelTableModel> list;
  ChannelAttributeMap attributes;  // swapped in and out of the catalogue
};

QString dataLogo(int i) {
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

World& world() {
  static World* w = [] {
    auto* made = new World;
    resetModel(made->catalogue);
    QByteArray data = packCatalogue(generateCatalogueEntries(kChannels, 1));
    const CatalogueLoadResult result = loadCatalogueData(made->catalogue, data, CatalogueKeys{});
    if (!result.archiveOpened || result.error || made->catalogue.catalogue.channels.size() != size_t(kChannels)) {
      std::fprintf(stderr, "the generated catalogue does not load\n");
      std::abort();
    }
    auto& index = made->catalogue.visibleIndex;
    index.resize(kChannels);
    for (int i = 0; i < kChannels; ++i) index[size_t(i)] = i;
    QList<QString> addresses;
    for (int i = 0; i < kLogos; ++i) addresses << dataLogo(i);
    for (int i = 0; i < kChannels; i += 4) {
      ChannelAttributes a;
      a.tvgLogo = addresses[(i / 4) % kLogos];
      made->attributes[made->catalogue.catalogue.channels[size_t(i)].id] = a;
    }
    LogoCacheOptions options;
    options.folder = made->cacheFolder.path();
    options.pendingLimit = kLogos;
    made->logos = std::make_unique<LogoCache>(options);
    // Every logo at hand before the timing starts.
    for (const QString& address : addresses) made->logos->logo(address);
    QElapsedTimer waited;
    waited.start();
    while (made->logos->runningCount() + made->logos->pendingCount() > 0 && waited.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    made->list = std::make_unique<ChannelTableModel>(made->catalogue);
    QImage state(16, 16, QImage::Format_ARGB32);
    state.fill(Qt::green);
    made->list->setStateImages(QList<QIcon>(ChannelTableModel::kStateImageCount, QIcon(QPixmap::fromImage(state))));
    LogoCache* logos = made->logos.get();
    made->list->setLogoProvider([logos](const QString& address) { return logos->logo(address); });
    made->list->setRowCount(kChannels);
    return made;
  }();
  return *w;
}

// One screen's worth of cells in the middle of the list.
void BM_Screen(benchmark::State& state, bool withLogos, int role) {
  World& w = world();
  if (withLogos)
    w.catalogue.attributes = w.attributes;
  else
    w.catalogue.attributes.clear();
  const int first = kChannels / 2;
  for (auto _ : state) {
    for (int row = first; row < first + kScreenRows; ++row)
      benchmark::DoNotOptimize(w.list->data(w.list->index(row, ChannelTableModel::kChannel), role));
  }
  state.counters["per_row"] = benchmark::Counter(
      double(kScreenRows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double logos = times_["Decoration/1M/logos"];
    const double plain = times_["Decoration/1M/no-logos"];
    const double text = times_["Display/1M"];
    if (plain > 0 && text > 0)
      std::printf(
          "\nA screen of %d rows at 1M: with logos %.1f us, state image only %.1f us, its text %.1f us;\n"
          "logos / state image only = %.2f, logos / text = %.2f\n",
          kScreenRows, logos / 1000, plain / 1000, text / 1000, logos / plain, logos / text);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Decoration/1M/no-logos", BM_Screen, false, int(Qt::DecorationRole));
  benchmark::RegisterBenchmark("Decoration/1M/logos", BM_Screen, true, int(Qt::DecorationRole));
  benchmark::RegisterBenchmark("Display/1M", BM_Screen, true, int(Qt::DisplayRole));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
