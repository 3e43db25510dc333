// Browsing core on a generated 100,000-channel catalogue, each figure against a plain baseline
// measured in the same run:
//   SortChannels by name            vs std::sort of the same precomputed name keys (target <= 1.5x)
//   BuildVisibleIndex, name filter  vs a plain pass reading each channel's bitrate (target <= 3x)
// The ratios are printed after the table.

#include "browse/filter_engine.h"
#include "browse/sorting.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kChannels = 100000;

// The generated catalogue, packed and loaded by the program's own loader. Every fifth
// non-ASCII name that Latin-1 can hold is stored as Windows-1252 bytes, as legacy catalogues do.
const CatalogueModel& LoadedModel() {
  static const CatalogueModel model = [] {
    QString error;
    const auto source = CatalogueSourceFromJson(GenerateCatalogueSource(kChannels), &error);
    if (!source) {
      std::fprintf(stderr, "generated source rejected: %s\n", qPrintable(error));
      std::exit(1);
    }
    QByteArray data = PackCatalogue(*source);
    CatalogueModel m;
    ResetModel(m);
    LoadCatalogueData(m, data, CatalogueKeys{});
    if (m.info.channels.size() != static_cast<size_t>(kChannels)) {
      std::fprintf(stderr, "loaded %zu channels\n", m.info.channels.size());
      std::exit(1);
    }
    int nonAscii = 0;
    for (TItem& c : m.info.channels) {
      const QString text = DecodeText(c.name);
      if (text.toLatin1() == c.name) continue;  // ASCII
      if (++nonAscii % 5 != 0) continue;
      bool latin1 = true;
      for (QChar ch : text) latin1 = latin1 && ch.unicode() < 0x100;
      if (latin1) c.name = text.toLatin1();
    }
    return m;
  }();
  return model;
}

// The same model in name order, as after start-up.
const CatalogueModel& SortedModel() {
  static const CatalogueModel model = [] {
    CatalogueModel m = LoadedModel();
    SortState state;
    SortChannels(m.info, static_cast<int32_t>(m.info.channels.size()) - 1, 0, state);
    return m;
  }();
  return model;
}

std::u16string NameKey(const QByteArray& name) {
  const QString text = DecodeText(name);
  std::u16string key(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
  for (char16_t& u : key)
    if (u >= u'a' && u <= u'z') u = static_cast<char16_t>(u - (u'a' - u'A'));
  return key;
}

void BM_SortChannelsByName(benchmark::State& state) {
  const CatalogueModel& source = LoadedModel();
  TInfo info;
  for (auto _ : state) {
    state.PauseTiming();
    info.channels = source.info.channels;
    SortState sort;  // toggle off: A to Z
    state.ResumeTiming();
    SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, 0, sort);
    benchmark::DoNotOptimize(info.channels.data());
  }
}
BENCHMARK(BM_SortChannelsByName)->Unit(benchmark::kMillisecond);

void BM_StdSortOfNameKeys(benchmark::State& state) {
  std::vector<std::u16string> original;
  for (const TItem& c : LoadedModel().info.channels) original.push_back(NameKey(c.name));
  std::vector<std::u16string> keys;
  for (auto _ : state) {
    state.PauseTiming();
    keys = original;
    state.ResumeTiming();
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
  }
}
BENCHMARK(BM_StdSortOfNameKeys)->Unit(benchmark::kMillisecond);

void RunNameFilter(benchmark::State& state, const QString& text) {
  CatalogueModel model = SortedModel();
  model.info.filter.group_id = kGroupTv;
  model.info.filter.name_flag = true;
  model.info.filter.name = text;
  int rows = 0;
  for (auto _ : state) {
    rows = BuildVisibleIndex(model);
    benchmark::DoNotOptimize(model.visible_index.data());
  }
  state.counters["rows"] = rows;
}

void BM_BuildVisibleIndexNameFilter(benchmark::State& state) {
  RunNameFilter(state, QStringLiteral("News"));
}
BENCHMARK(BM_BuildVisibleIndexNameFilter)->Unit(benchmark::kMicrosecond);

// Not a target: a needle with non-ASCII characters, which decodes the non-ASCII names.
void BM_BuildVisibleIndexNonAsciiNameFilter(benchmark::State& state) {
  RunNameFilter(state, QString::fromUtf8("Радио"));
}
BENCHMARK(BM_BuildVisibleIndexNonAsciiNameFilter)->Unit(benchmark::kMicrosecond);

void BM_PlainBitratePass(benchmark::State& state) {
  CatalogueModel model = SortedModel();
  const std::vector<TItem>& channels = model.info.channels;
  int rows = 0;
  for (auto _ : state) {
    model.visible_index.resize(channels.size());
    int32_t* out = model.visible_index.data();
    int count = 0;
    for (size_t pos = 0; pos < channels.size(); ++pos)
      if (channels[pos].bitrate > 128) out[count++] = static_cast<int32_t>(pos);
    rows = count;
    benchmark::DoNotOptimize(model.visible_index.data());
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainBitratePass)->Unit(benchmark::kMicrosecond);

// Prints the table as usual and remembers each benchmark's real time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median)
        seconds_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    ratio("SortChannels by name / std::sort of name keys", "BM_SortChannelsByName",
          "BM_StdSortOfNameKeys", 1.5);
    ratio("BuildVisibleIndex, name filter / plain bitrate pass", "BM_BuildVisibleIndexNameFilter",
          "BM_PlainBitratePass", 3.0);
    ratio("BuildVisibleIndex, non-ASCII name filter / plain bitrate pass (no target)",
          "BM_BuildVisibleIndexNonAsciiNameFilter", "BM_PlainBitratePass", 0.0);
  }

 private:
  void ratio(const char* label, const std::string& measured, const std::string& baseline,
             double target) {
    const auto m = seconds_.find(measured);
    const auto b = seconds_.find(baseline);
    if (m == seconds_.end() || b == seconds_.end()) return;
    const double r = m->second / b->second;
    if (target > 0)
      std::printf("ratio %-62s %.2fx (target <= %.1fx)\n", label, r, target);
    else
      std::printf("ratio %-62s %.2fx\n", label, r);
  }

  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
