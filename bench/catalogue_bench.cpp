// Catalogue load against its floor (decrypt + inflate of the same file), and the heap the
// load needs compared with the size of the text it parses.
//
//   catalogue_bench                      all benchmarks, then a summary of the ratios
//   catalogue_bench --benchmark_filter=100000
//   catalogue_bench --fresh              only the fresh-process comparison
//
// Targets: the load of 100,000 channels takes at most 2x its floor; the peak heap of the
// load stays within 3x the plaintext (the total uncompressed entry text).
// Fresh process (212,000 and 1,000,000 channels): every load and every floor runs in a new
// child process, so first-touch page faults and a cold heap count as they do at start-up;
// targets: time at most 2x the floor at both sizes, peak RSS at 1M at most 2.5x the floor's.

#include "bench_figures.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/cipher.h"
#include "catalogue/memory_zip.h"
#include "catalogue/model.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Heap accounting. Qt's containers allocate with malloc, not operator new, so the allocator
// itself is wrapped: while counting is on, every block's usable size is added on allocation
// and subtracted on release, and the highest value is kept. Off by default, so the timed
// benchmarks pay one relaxed load per call. Sanitizer builds own malloc themselves.
#if defined(__SANITIZE_ADDRESS__)
#define TELLVANE_BENCH_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TELLVANE_BENCH_COUNT_HEAP 0
#endif
#endif
#ifndef TELLVANE_BENCH_COUNT_HEAP
#define TELLVANE_BENCH_COUNT_HEAP 1
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

#if TELLVANE_BENCH_COUNT_HEAP
void countAdd(void* p) {
  if (!p || !g_counting.load(std::memory_order_relaxed)) return;
  const long long now = g_live.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                        static_cast<long long>(malloc_usable_size(p));
  long long peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void countRemove(void* p) {
  if (!p || !g_counting.load(std::memory_order_relaxed)) return;
  g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}
#endif

struct HeapWindow {
  HeapWindow() {
    g_live = 0;
    g_peak = 0;
    g_counting = true;
  }
  ~HeapWindow() { g_counting = false; }
  long long live() const { return g_live.load(); }
  long long peak() const { return g_peak.load(); }
};

}  // namespace

#if TELLVANE_BENCH_COUNT_HEAP
extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* p);
void* __libc_realloc(void* p, size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept {
  void* p = __libc_malloc(size);
  countAdd(p);
  return p;
}
void free(void* p) noexcept {
  countRemove(p);
  __libc_free(p);
}
void* calloc(size_t n, size_t size) noexcept {
  void* p = __libc_calloc(n, size);
  countAdd(p);
  return p;
}
void* realloc(void* p, size_t size) noexcept {
  const bool counting = g_counting.load(std::memory_order_relaxed);
  const long long before = (counting && p) ? static_cast<long long>(malloc_usable_size(p)) : 0;
  void* q = __libc_realloc(p, size);
  if (counting && (q || size == 0)) {
    g_live.fetch_sub(before, std::memory_order_relaxed);
    countAdd(q);
  }
  return q;
}
void* memalign(size_t alignment, size_t size) noexcept {
  void* p = __libc_memalign(alignment, size);
  countAdd(p);
  return p;
}
void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  void* p = memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}
#endif

namespace {

struct Fixture {
  QByteArray ciphertext;
  qint64 zipBytes = 0;        // the decrypted file: the ZIP archive
  qint64 plaintextBytes = 0;  // sum of the uncompressed entry texts
  size_t channels = 0;
};

const Fixture& catalogueOf(int channels) {
  static std::map<int, Fixture> cache;
  auto it = cache.find(channels);
  if (it != cache.end()) return it->second;
  const auto source = catalogueSourceFromJson(generateCatalogueSource(channels, 7), nullptr);
  if (!source) std::abort();
  Fixture f;
  for (const CatalogueEntry& e : source->entries) f.plaintextBytes += e.text.size();
  f.ciphertext = buildCatalogueZip(*source);
  f.zipBytes = f.ciphertext.size();
  encryptCatalogue(f.ciphertext, CatalogueKeys{});
  CatalogueModel check;
  resetModel(check);
  QByteArray copy(f.ciphertext.constData(), f.ciphertext.size());
  const CatalogueLoadResult result = loadCatalogueData(check, copy, CatalogueKeys{});
  if (!result.archiveOpened || result.error || check.catalogue.channels.size() != size_t(channels)) {
    std::fprintf(stderr, "generated catalogue of %d channels does not load\n", channels);
    std::abort();
  }
  f.channels = check.catalogue.channels.size();
  return cache.emplace(channels, std::move(f)).first->second;
}

constexpr const char* kEntries[] = {"version.dat", "countries.dat", "genres.dat", "tv.dat", "radio.dat", "video.dat"};

// A private copy of the ciphertext: the load decrypts in place, so each run needs its own.
QByteArray freshCopy(const Fixture& f) { return QByteArray(f.ciphertext.constData(), f.ciphertext.size()); }

void BM_Load(benchmark::State& state) {
  const Fixture& f = catalogueOf(static_cast<int>(state.range(0)));
  const CatalogueKeys keys;
  QByteArray data;
  CatalogueModel model;
  for (auto _ : state) {
    state.PauseTiming();
    model = CatalogueModel{};  // the previous model is freed outside the timing
    resetModel(model);
    data = freshCopy(f);
    state.ResumeTiming();
    CatalogueLoadResult result = loadCatalogueData(model, data, keys);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(model.catalogue.channels.data());
  }
  if (model.catalogue.channels.size() != f.channels) state.SkipWithError("load lost channels");
  state.counters["channels"] = static_cast<double>(f.channels);
  state.SetBytesProcessed(state.iterations() * f.plaintextBytes);
}

// What any load has to do: decrypt the file and inflate all six entries. Kept out of line so a
// profiler shows it beside loadCatalogueData.
[[gnu::noinline]] qint64 decryptAndInflate(QByteArray& data, const CatalogueKeys& keys) {
  decryptCatalogue(data, keys);
  MemoryZip zip(data);
  qint64 inflated = 0;
  for (const char* name : kEntries) {
    if (!zip.locate(name)) continue;
    const QByteArray text = zip.readEntry(kBaseCatalogueTextBytes).text;
    benchmark::DoNotOptimize(text.constData());
    inflated += text.size();
  }
  return inflated;
}

void BM_Floor(benchmark::State& state) {
  const Fixture& f = catalogueOf(static_cast<int>(state.range(0)));
  const CatalogueKeys keys;
  QByteArray data;
  qint64 inflated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data = freshCopy(f);
    state.ResumeTiming();
    inflated = decryptAndInflate(data, keys);
  }
  if (inflated != f.plaintextBytes) state.SkipWithError("floor did not inflate every entry");
  state.counters["channels"] = static_cast<double>(f.channels);
  state.SetBytesProcessed(state.iterations() * f.plaintextBytes);
}

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The load and its floor back to back in every iteration, so both meet the same machine load;
// the ratio of their summed thread CPU times is the headline figure. Reports the load's time.
void BM_LoadVsFloor(benchmark::State& state) {
  const Fixture& f = catalogueOf(static_cast<int>(state.range(0)));
  const CatalogueKeys keys;
  double loadCpu = 0, floorCpu = 0;
  QByteArray forFloor, forLoad;
  CatalogueModel model;
  for (auto _ : state) {
    model = CatalogueModel{};
    resetModel(model);
    forFloor = freshCopy(f);
    forLoad = freshCopy(f);
    const double t0 = threadCpuSeconds();
    benchmark::DoNotOptimize(decryptAndInflate(forFloor, keys));
    const double t1 = threadCpuSeconds();
    CatalogueLoadResult result = loadCatalogueData(model, forLoad, keys);
    const double t2 = threadCpuSeconds();
    benchmark::DoNotOptimize(result);
    floorCpu += t1 - t0;
    loadCpu += t2 - t1;
    state.SetIterationTime(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorCpu / n * 1e3;
  state.counters["load_ms"] = loadCpu / n * 1e3;
  state.counters["load_per_floor"] = loadCpu / floorCpu;
}

// One load under heap accounting. peak: the most the load held at once beyond its input
// buffer; model: what stays allocated afterwards. loadCatalogueFile adds the file buffer
// (zip_bytes) on top of peak.
void BM_LoadMemory(benchmark::State& state) {
  const Fixture& f = catalogueOf(static_cast<int>(state.range(0)));
  const CatalogueKeys keys;
  long long peak = 0, model = 0, mallinfoModel = 0;
  for (auto _ : state) {
    auto holder = std::make_unique<CatalogueModel>();
    resetModel(*holder);
    QByteArray data = freshCopy(f);
    const size_t inUseBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    {
      HeapWindow window;
      CatalogueLoadResult result = loadCatalogueData(*holder, data, keys);
      benchmark::DoNotOptimize(result);
      peak = window.peak();
      model = window.live();
    }
    const size_t inUseAfter = mallinfo2().uordblks + mallinfo2().hblkhd;
    mallinfoModel = static_cast<long long>(inUseAfter) - static_cast<long long>(inUseBefore);
  }
  const double plain = static_cast<double>(f.plaintextBytes), zip = static_cast<double>(f.zipBytes);
  state.counters["plaintext_MB"] = plain / 1e6;
  state.counters["zip_MB"] = zip / 1e6;
  // mallinfo2 also counts the allocator's own chunk headers, which the usable sizes leave out.
  state.counters["mallinfo_model_MB"] = static_cast<double>(mallinfoModel) / 1e6;
  state.counters["mallinfo_model_per_plaintext"] = static_cast<double>(mallinfoModel) / plain;
  if (!TELLVANE_BENCH_COUNT_HEAP) return;  // no peak under a sanitizer
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["model_MB"] = static_cast<double>(model) / 1e6;
  state.counters["peak_per_plaintext"] = static_cast<double>(peak) / plain;
  state.counters["peak_per_zip"] = static_cast<double>(peak) / zip;
  state.counters["model_per_plaintext"] = static_cast<double>(model) / plain;
  state.counters["peak_with_file_per_plaintext"] = (static_cast<double>(peak) + zip) / plain;
}

BENCHMARK(BM_Floor)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Load)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LoadVsFloor)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_LoadMemory)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps the per-repetition times so the load/floor ratio can be printed from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Times& t = times_[run.run_name.function_name + "/" + run.run_name.args];
      t.cpu.push_back(run.GetAdjustedCPUTime());
      t.real.push_back(run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf(
        "\nload / floor from BM_Load and BM_Floor (median of repetitions; target at 100000: <= 2.0;\n"
        "BM_LoadVsFloor's load_per_floor measures the same pairwise and is steadier on a busy machine)\n");
    for (const char* size : {"5000", "100000"}) {
      const auto load = times_.find(std::string("BM_Load/") + size);
      const auto floor = times_.find(std::string("BM_Floor/") + size);
      if (load == times_.end() || floor == times_.end()) continue;
      const double lc = medianOf(load->second.cpu), fc = medianOf(floor->second.cpu);
      const double lr = medianOf(load->second.real), fr = medianOf(floor->second.real);
      std::printf("  %6s channels: cpu %.2f ms / %.2f ms = %.2fx   real %.2f ms / %.2f ms = %.2fx\n", size, lc, fc,
                  lc / fc, lr, fr, lr / fr);
    }
  }

 private:
  struct Times {
    std::vector<double> cpu, real;
  };
  std::map<std::string, Times> times_;
};

// ---------------------------------------------------------------------------------------------
// Fresh-process comparison. The child reads channels.dat from disk and either loads it or does
// only the floor's work, then prints its wall time and its peak RSS.

int runChild(const char* mode, const char* path) {
  const CatalogueKeys keys;
  QElapsedTimer timer;
  timer.start();
  qint64 check = 0;
  if (std::string(mode) == "load") {
    CatalogueModel model;
    resetModel(model);
    const CatalogueLoadResult result = loadCatalogueFile(model, QString::fromLocal8Bit(path), keys);
    if (result.error || !result.archiveOpened) return 3;
    check = static_cast<qint64>(model.catalogue.channels.size());
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%.3f %lld %lld\n", ms, peakRssKiB(), check);
    std::fflush(stdout);
    std::_Exit(0);  // the model's release is not part of the start
  }
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return 3;
  QByteArray data = file.readAll();
  file.close();
  check = decryptAndInflate(data, keys);
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::printf("%.3f %lld %lld\n", ms, peakRssKiB(), check);
  return 0;
}

struct ChildRun {
  double ms = 0;
  double rssMiB = 0;
};

std::optional<ChildRun> spawnChild(const QString& self, const char* mode, const QString& path) {
  QProcess child;
  child.start(self, {QStringLiteral("--fresh-child"), QString::fromLatin1(mode), path});
  if (!child.waitForFinished(120000) || child.exitCode() != 0) return std::nullopt;
  const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
  if (parts.size() != 3) return std::nullopt;
  return ChildRun{parts[0].toDouble(), parts[1].toDouble() / 1024.0};
}

// Floors and loads alternate, so both meet the same machine load; medians of five each.
bool runFreshProcessComparison(const QString& self) {
  QTemporaryDir dir;
  if (!dir.isValid()) return false;
  std::printf("\nfresh process: load / floor (median of 5 alternating child runs each)\n");
  for (int channels : {212000, 1000000}) {
    const QString path = dir.filePath(QStringLiteral("channels-%1.dat").arg(channels));
    {
      QFile out(path);
      if (!out.open(QIODevice::WriteOnly)) return false;
      out.write(packCatalogue(generateCatalogueEntries(channels, 7)));
    }
    std::vector<double> loadMs, floorMs, loadRss, floorRss;
    for (int run = 0; run < 5; ++run) {
      const auto floor = spawnChild(self, "floor", path);
      const auto load = spawnChild(self, "load", path);
      if (!floor || !load) {
        std::fprintf(stderr, "a child run failed at %d channels\n", channels);
        return false;
      }
      floorMs.push_back(floor->ms);
      floorRss.push_back(floor->rssMiB);
      loadMs.push_back(load->ms);
      loadRss.push_back(load->rssMiB);
    }
    const double lm = medianOf(loadMs), fm = medianOf(floorMs), lr = medianOf(loadRss), fr = medianOf(floorRss);
    std::printf(
        "  %7d channels: time %.0f ms / %.0f ms = %.2fx (target <= 2.0)   "
        "peak RSS %.0f MiB / %.0f MiB = %.2fx%s\n",
        channels, lm, fm, lm / fm, lr, fr, lr / fr, channels == 1000000 ? " (target <= 2.5)" : "");
    std::fflush(stdout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--fresh-child") return runChild(argv[2], argv[3]);
  const bool freshOnly = argc >= 2 && std::string(argv[1]) == "--fresh";
  if (freshOnly) {
    QCoreApplication app(argc, argv);
    return runFreshProcessComparison(QCoreApplication::applicationFilePath()) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  {
    QCoreApplication app(argc, argv);
    if (!runFreshProcessComparison(QCoreApplication::applicationFilePath())) return 1;
  }
  return 0;
}
