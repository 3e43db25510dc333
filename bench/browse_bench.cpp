// Browsing core on a generated 100,000-channel catalogue, each figure against a plain baseline
// measured in the same run:
//   SortChannels by name            vs std::sort of the same precomputed name keys (target <= 1.5x)
//   BuildVisibleIndex, name filter  vs a plain pass reading each channel's bitrate (target <= 3x)
// Each pair is also timed back to back in every iteration (BM_Ratio*). After the table both
// ratios are printed, by CPU time and by wall clock: on a machine busy with other work the wall
// clock also counts the time the thread waited for a processor.

#include "browse/filter_engine.h"
#include "browse/sorting.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
    if (m.catalogue.channels.size() != static_cast<size_t>(kChannels)) {
      std::fprintf(stderr, "loaded %zu channels\n", m.catalogue.channels.size());
      std::exit(1);
    }
    int nonAscii = 0;
    for (Channel& c : m.catalogue.channels) {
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
    SortChannels(m.catalogue, static_cast<int32_t>(m.catalogue.channels.size()) - 1, 0, state);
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

void sortByName(Catalogue& info) {
  SortState sort;  // toggle off: A to Z
  SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, 0, sort);
  benchmark::DoNotOptimize(info.channels.data());
}

std::vector<std::u16string> NameKeys(const CatalogueModel& model) {
  std::vector<std::u16string> keys;
  for (const Channel& c : model.catalogue.channels) keys.push_back(NameKey(c.name));
  return keys;
}

void StdSort(std::vector<std::u16string>& keys) {
  std::sort(keys.begin(), keys.end());
  benchmark::DoNotOptimize(keys.data());
}

CatalogueModel FilterModel(const QString& text) {
  CatalogueModel model = SortedModel();
  model.catalogue.filter.category = kGroupTv;
  model.catalogue.filter.nameOn = true;
  model.catalogue.filter.name = text;
  return model;
}

int PlainBitratePass(CatalogueModel& model) {
  const std::vector<Channel>& channels = model.catalogue.channels;
  model.visibleIndex.resize(channels.size());
  int32_t* out = model.visibleIndex.data();
  int count = 0;
  for (size_t pos = 0; pos < channels.size(); ++pos)
    if (channels[pos].bitrate > 128) out[count++] = static_cast<int32_t>(pos);
  benchmark::DoNotOptimize(model.visibleIndex.data());
  return count;
}

// ---- Each operation on its own, for the absolute figures.

void BM_SortChannelsByName(benchmark::State& state) {
  Catalogue info;
  for (auto _ : state) {
    state.PauseTiming();
    info.channels = LoadedModel().catalogue.channels;
    state.ResumeTiming();
    sortByName(info);
  }
}
BENCHMARK(BM_SortChannelsByName)->Unit(benchmark::kMillisecond);

void BM_StdSortOfNameKeys(benchmark::State& state) {
  const std::vector<std::u16string> original = NameKeys(LoadedModel());
  std::vector<std::u16string> keys;
  for (auto _ : state) {
    state.PauseTiming();
    keys = original;
    state.ResumeTiming();
    StdSort(keys);
  }
}
BENCHMARK(BM_StdSortOfNameKeys)->Unit(benchmark::kMillisecond);

void RunNameFilter(benchmark::State& state, const QString& text) {
  CatalogueModel model = FilterModel(text);
  int rows = 0;
  for (auto _ : state) {
    rows = BuildVisibleIndex(model);
    benchmark::DoNotOptimize(model.visibleIndex.data());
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
  int rows = 0;
  for (auto _ : state) rows = PlainBitratePass(model);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainBitratePass)->Unit(benchmark::kMicrosecond);

// ---- The ratios: operation and baseline timed back to back in every iteration, so that a
// machine busy with other work slows both alike. Each side is timed by the wall clock and by
// the thread's CPU clock (which leaves out the time the thread waited for a processor); the
// ratio is the median of the per-iteration ratios.

struct Stamp {
  std::chrono::steady_clock::time_point wall;
  double cpu;
};

Stamp Now() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return {std::chrono::steady_clock::now(), double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9};
}

double WallSeconds(const Stamp& from, const Stamp& to) {
  return std::chrono::duration<double>(to.wall - from.wall).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each side gets an untimed set-up (copying the input a sort consumes) and a timed run.
template <typename SetUpA, typename RunA, typename SetUpB, typename RunB>
void RunPaired(benchmark::State& state, SetUpA setUpMeasured, RunA measured, SetUpB setUpBaseline,
               RunB baseline) {
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    setUpMeasured();
    const Stamp t0 = Now();
    measured();
    const Stamp t1 = Now();
    setUpBaseline();
    const Stamp t2 = Now();
    baseline();
    const Stamp t3 = Now();
    wall.push_back(WallSeconds(t0, t1) / WallSeconds(t2, t3));
    cpu.push_back((t1.cpu - t0.cpu) / (t3.cpu - t2.cpu));
    state.SetIterationTime(WallSeconds(t0, t1) + WallSeconds(t2, t3));
  }
  state.counters["ratio_wall"] = Median(wall);
  state.counters["ratio_cpu"] = Median(cpu);
}

void BM_RatioSortVsStdSort(benchmark::State& state) {
  const std::vector<std::u16string> original = NameKeys(LoadedModel());
  Catalogue info;
  std::vector<std::u16string> keys;
  RunPaired(
      state, [&] { info.channels = LoadedModel().catalogue.channels; }, [&] { sortByName(info); },
      [&] { keys = original; }, [&] { StdSort(keys); });
}
BENCHMARK(BM_RatioSortVsStdSort)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_RatioNameFilterVsPlainPass(benchmark::State& state) {
  CatalogueModel model = FilterModel(QStringLiteral("News"));  // both passes read the same records
  RunPaired(
      state, [] {}, [&] { BuildVisibleIndex(model); }, [] {}, [&] { PlainBitratePass(model); });
}
BENCHMARK(BM_RatioNameFilterVsPlainPass)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_RatioNonAsciiNameFilterVsPlainPass(benchmark::State& state) {
  CatalogueModel model = FilterModel(QString::fromUtf8("Радио"));  // both passes read the same records
  RunPaired(
      state, [] {}, [&] { BuildVisibleIndex(model); }, [] {}, [&] { PlainBitratePass(model); });
}
BENCHMARK(BM_RatioNonAsciiNameFilterVsPlainPass)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Prints the table as usual, then the ratios of the paired runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      alone_[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      const auto wall = run.counters.find("ratio_wall");
      const auto cpu = run.counters.find("ratio_cpu");
      if (wall != run.counters.end() && cpu != run.counters.end())
        ratios_[run.run_name.function_name] = {wall->second.value, cpu->second.value};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    print("SortChannels by name / std::sort of the name keys", "BM_RatioSortVsStdSort",
          "BM_SortChannelsByName", "BM_StdSortOfNameKeys", 1.5);
    print("BuildVisibleIndex, name filter \"News\" / plain bitrate pass",
          "BM_RatioNameFilterVsPlainPass", "BM_BuildVisibleIndexNameFilter", "BM_PlainBitratePass",
          3.0);
    print("BuildVisibleIndex, name filter \"Радио\" / plain bitrate pass",
          "BM_RatioNonAsciiNameFilterVsPlainPass", "BM_BuildVisibleIndexNonAsciiNameFilter",
          "BM_PlainBitratePass", 0.0);
  }

 private:
  struct Ratio {
    double wall;
    double cpu;
  };

  // The paired ratio, then the ratio of the two benchmarks run each on its own (same units).
  void print(const char* label, const std::string& paired, const std::string& measured,
             const std::string& baseline, double target) {
    std::printf("ratio %s", label);
    if (target > 0) std::printf(" (target <= %.1fx)", target);
    std::printf(":\n");
    const auto r = ratios_.find(paired);
    if (r != ratios_.end())
      std::printf("  back to back: %.2fx by CPU time, %.2fx by wall clock\n", r->second.cpu,
                  r->second.wall);
    const auto m = alone_.find(measured);
    const auto b = alone_.find(baseline);
    if (m != alone_.end() && b != alone_.end())
      std::printf("  each alone:   %.2fx by CPU time, %.2fx by wall clock\n",
                  m->second.cpu / b->second.cpu, m->second.wall / b->second.wall);
  }

  std::map<std::string, Ratio> alone_;
  std::map<std::string, Ratio> ratios_;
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
