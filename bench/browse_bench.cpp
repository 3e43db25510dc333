// Browsing core at 212,000 and 1,000,000 channels: what each interaction on the main window costs
// in the sort and the list rebuild, next to the interaction budget (50 ms at 212k, 100 ms at 1M)
// and to baselines measured in the same run:
//   header click (SortChannels + BuildVisibleIndex), each column both directions
//                                   vs std::sort of a shuffled int array of the channel count
//   category / Favorites switch, country pick, name typing, Clear Filter (BuildVisibleIndex)
//                                   vs a plain pass reading each channel's bitrate
// The catalogue is built in memory with the generator's mix (mixed-case names from a small word
// list, some non-ASCII and some stored as Windows-1252, shared genre texts, few distinct
// ratings and bitrates, so most keys repeat), then sorted by name as after start-up. Clicks run
// in the order a user makes them (each column twice, so both directions), on one model.
// Times are per interaction, median of the iterations, by wall clock and by the thread's CPU
// clock; each ratio to a baseline divides like by like.

#include "browse/filter_engine.h"
#include "browse/sorting.h"
#include "catalogue/text_codec.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const QStringList kGenres = {
    "News",    "Sports",   "Music",     "Movies", "Kids",    "Documentary", "Religion", "Entertainment", "Education",
    "Talk",    "Jazz",     "Classical", "Rock",   "Pop",     "Country",     "Hip-Hop",  "Electronic",    "Culture",
    "Weather", "Business", "Comedy",    "Travel", "Science", "Regional",    "Shopping"};

const QStringList kWords = {"radio", "TV",   "News",   "music",   "Classic", "FM",     "Jazz",  "Live",
                            "one",   "Plus", "city",   "Channel", "sport",   "Hits",   "Welle", "Kultur",
                            "Info",  "Café", "Música", "Радио",   "Новости", "テレビ", "Öko",   "nord",
                            "Süd",   "WEST", "east",   "24",      "Gold",    "Retro",  "Club",  "Vision"};

const QStringList kComments = {"",
                               "Live stream",
                               "Öffentlich-rechtlich",
                               "24/7 news",
                               "Best of the 80s and 90s",
                               "Regional programme",
                               "Sport & more",
                               "Musique française",
                               "Low bandwidth",
                               "HD stream"};

// A model as the loader leaves it (records in file order, each name and comment its own heap
// block, genre texts shared), then sorted by name as the program does at start-up.
std::unique_ptr<CatalogueModel> BuildModel(int count) {
  std::mt19937 rng(1);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  std::vector<QByteArray> genres;
  for (const QString& g : kGenres) genres.push_back(g.toUtf8());
  const int bitrates[] = {0, 32, 48, 64, 96, 128, 192, 256, 300, 320, 500, 800, 1200, 2500};

  auto model = std::make_unique<CatalogueModel>();
  Catalogue& info = model->catalogue;
  for (int i = 0; i < kGenres.size(); ++i) info.genres.append(CatalogueName{i + 1, genres[size_t(i)]});
  info.channels.resize(static_cast<size_t>(count));
  int nonAscii = 0;
  for (int i = 0; i < count; ++i) {
    Channel& c = info.channels[static_cast<size_t>(i)];
    const int group = chance(0.5) ? kGroupTv : chance(0.7) ? kGroupRadio : kGroupVideo;
    QStringList words;
    const int wordCount = 1 + pick(3);
    for (int w = 0; w < wordCount; ++w) words.append(kWords[pick(int(kWords.size()))]);
    if (chance(0.3)) words.append(QString::number(pick(100)));
    const QString name = words.join(QLatin1Char(' '));
    c.name = EncodeText(name);
    // Every fifth non-ASCII name that Latin-1 can hold is stored as Windows-1252 bytes.
    if (c.name.size() != name.size() && ++nonAscii % 5 == 0) {
      bool latin1 = true;
      for (QChar ch : name) latin1 = latin1 && ch.unicode() < 0x100;
      if (latin1) c.name = name.toLatin1();
    }
    c.id = i + 1;
    c.category = group;
    c.favorited = chance(0.02) ? 1 : 0;
    c.bitrate = bitrates[pick(14)];
    c.playerType = chance(0.9) ? 1 : chance(0.5) ? 0 : 2;
    c.countryId = 1 + pick(40);
    c.genreId = 1 + pick(int(kGenres.size()));
    c.genre = genres[size_t(c.genreId - 1)];
    const QByteArray comment = EncodeText(kComments[pick(int(kComments.size()))]);
    c.comment = QByteArray(comment.constData(), comment.size());
    c.url = "http://stream.example.net/live/" + QByteArray::number(i + 1);
    c.rated = chance(0.3) ? 0 : pick(200);
    c.rating = c.rated * (1.0 + pick(400) / 100.0);
    c.meanRating = MeanRating(c.rating, c.rated);
    auto counter = [&](double p) { return chance(p) ? pick(20) : 0; };
    c.workfine = counter(0.5);
    c.notworking = counter(0.3);
    c.wrong = counter(0.1);
    c.duplicate = counter(0.05);
    c.spam = counter(0.03);
    c.status = ComputeStatus(c.workfine, c.notworking, c.wrong, c.duplicate, c.spam);
  }
  info.filter.category = kGroupTv;
  SortState startUp;
  SortChannels(info, count - 1, 0, startUp);
  return model;
}

struct World {
  std::unique_ptr<CatalogueModel> model;
  SortState sort;  // as the program's: one toggle shared by every click
};

World& WorldOf(int count) {
  static std::map<int, World> worlds;
  World& w = worlds[count];
  if (!w.model) {
    w.model = BuildModel(count);
    w.sort.descending = true;  // after the start-up sort
  }
  return w;
}

// Wall clock and the thread's CPU clock: on a machine busy with other work the wall clock also
// counts the time the thread waited for a processor, the CPU clock does not.
struct Stamp {
  std::chrono::steady_clock::time_point wall;
  double cpuMs;
};

Stamp Now() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return {std::chrono::steady_clock::now(), double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) * 1e-6};
}

struct Times {
  std::vector<double> wall;
  std::vector<double> cpu;

  // Records one timed interaction and returns its wall seconds.
  double add(const Stamp& from, const Stamp& to) {
    wall.push_back(std::chrono::duration<double, std::milli>(to.wall - from.wall).count());
    cpu.push_back(to.cpuMs - from.cpuMs);
    return wall.back() / 1000;
  }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Report(benchmark::State& state, const Times& times) {
  state.counters["median_ms"] = Median(times.wall);
  state.counters["median_cpu_ms"] = Median(times.cpu);
}

// A header click: the sort, then the list rebuilt from the new order.
void Click(World& w, uint32_t column) {
  Catalogue& info = w.model->catalogue;
  SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, column, w.sort);
  benchmark::DoNotOptimize(BuildVisibleIndex(*w.model));
}

// Clicks `column` twice per iteration (both directions), each timed alone. Before each pair
// the previous column is clicked twice, untimed, so each column starts from the order a user
// coming from the neighbouring header sees.
void BM_HeaderClick(benchmark::State& state, int count, uint32_t column, bool second) {
  World& w = WorldOf(count);
  w.model->catalogue.filter = ChannelFilter{};
  w.model->catalogue.filter.category = kGroupTv;
  Times times;
  for (auto _ : state) {
    const uint32_t previous = (column + 4) % 5;
    Click(w, previous);
    Click(w, previous);
    w.sort.descending = false;  // the first click of a column: A to Z, high to low
    if (second) Click(w, column);
    const Stamp t0 = Now();
    Click(w, column);
    const Stamp t1 = Now();
    state.SetIterationTime(times.add(t0, t1));
  }
  Report(state, times);
}

// The first sort after the channel array changed, as after the add dialog: a channel appended
// (or, every other time, the last one removed again), then the last column sorted again with
// the program's state, which knows nothing yet about the changed array.
void BM_HeaderClickAfterChange(benchmark::State& state, int count, uint32_t column) {
  World& w = WorldOf(count);
  std::vector<Channel>& channels = w.model->catalogue.channels;
  w.model->catalogue.filter = ChannelFilter{};
  w.model->catalogue.filter.category = kGroupTv;
  Times times;
  for (auto _ : state) {
    Click(w, column);  // the column's ranks are known
    if (static_cast<int>(channels.size()) == count) {
      Channel added = channels[channels.size() / 2];
      added.id = count + 1;
      added.name = QByteArray("Added ") + added.name;
      channels.push_back(added);
    } else {
      channels.pop_back();
    }
    w.sort.descending = !w.sort.descending;  // repeats the last sort, as the dialog does
    const Stamp t0 = Now();
    Click(w, column);
    const Stamp t1 = Now();
    state.SetIterationTime(times.add(t0, t1));
  }
  Report(state, times);
}

struct FilterStep {
  const char* label;
  void (*apply)(ChannelFilter&);
};

const FilterStep kFilterSteps[] = {
    {"Radio category",
     [](ChannelFilter& f) {
       f = ChannelFilter{};
       f.category = kGroupRadio;
     }},
    {"Video category",
     [](ChannelFilter& f) {
       f = ChannelFilter{};
       f.category = kGroupVideo;
     }},
    {"Favorites",
     [](ChannelFilter& f) {
       f = ChannelFilter{};
       f.category = kGroupFavorites;
       f.favorited = 1;
     }},
    {"TV category",
     [](ChannelFilter& f) {
       f = ChannelFilter{};
       f.category = kGroupTv;
     }},
    {"country pick",
     [](ChannelFilter& f) {
       f.countryOn = true;
       f.countryId = 7;
     }},
    {"Clear Filter (country)",
     [](ChannelFilter& f) { f.nameOn = f.countryOn = f.genreOn = f.bitrateOn = f.flagsOn = false; }},
    {"name typed \"N\"",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QStringLiteral("N");
     }},
    {"name typed \"Ne\"",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QStringLiteral("Ne");
     }},
    {"name typed \"New\"",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QStringLiteral("New");
     }},
    {"name typed \"News\"",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QStringLiteral("News");
     }},
    {"name typed \"\xd0\xa0\xd0\xb0\xd0\xb4\xd0\xb8\xd0\xbe\"",
     [](ChannelFilter& f) {
       f.nameOn = true;
       f.name = QString::fromUtf8("Радио");
     }},
    {"Clear Filter (name)",
     [](ChannelFilter& f) { f.nameOn = f.countryOn = f.genreOn = f.bitrateOn = f.flagsOn = false; }},
};

// Each step applied to the filter the previous one left, then the list rebuilt.
void BM_FilterStep(benchmark::State& state, int count, int step) {
  World& w = WorldOf(count);
  ChannelFilter& filter = w.model->catalogue.filter;
  filter = ChannelFilter{};
  filter.category = kGroupTv;
  for (int s = 0; s < step; ++s) kFilterSteps[s].apply(filter);
  kFilterSteps[step].apply(filter);
  Times times;
  int rows = 0;
  for (auto _ : state) {
    const Stamp t0 = Now();
    rows = BuildVisibleIndex(*w.model);
    benchmark::DoNotOptimize(w.model->visibleIndex.data());
    const Stamp t1 = Now();
    state.SetIterationTime(times.add(t0, t1));
  }
  state.counters["rows"] = rows;
  Report(state, times);
}

// Baselines.
void BM_StdSortInts(benchmark::State& state, int count) {
  std::vector<int32_t> original(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) original[size_t(i)] = i;
  std::shuffle(original.begin(), original.end(), std::mt19937(3));
  std::vector<int32_t> values;
  Times times;
  for (auto _ : state) {
    values = original;
    const Stamp t0 = Now();
    std::sort(values.begin(), values.end());
    benchmark::DoNotOptimize(values.data());
    const Stamp t1 = Now();
    state.SetIterationTime(times.add(t0, t1));
  }
  Report(state, times);
}

void BM_PlainBitratePass(benchmark::State& state, int count) {
  World& w = WorldOf(count);
  const std::vector<Channel>& channels = w.model->catalogue.channels;
  std::vector<int32_t>& out = w.model->visibleIndex;
  Times times;
  for (auto _ : state) {
    const Stamp t0 = Now();
    out.resize(channels.size());
    int rows = 0;
    for (size_t pos = 0; pos < channels.size(); ++pos)
      if (channels[pos].bitrate > 128) out[size_t(rows++)] = static_cast<int32_t>(pos);
    benchmark::DoNotOptimize(out.data());
    const Stamp t1 = Now();
    state.SetIterationTime(times.add(t0, t1));
  }
  Report(state, times);
}

const char* const kColumnNames[] = {"name", "genre", "rating", "bitrate", "comment"};

struct Line {
  std::string label;
  int count;
  std::string run;
  std::string baseline;
};

std::vector<Line>& Lines() {
  static std::vector<Line> lines;
  return lines;
}

void RegisterAll() {
  for (int count : {212000, 1000000}) {
    const std::string size = count == 1000000 ? "1M" : "212k";
    const std::string sortBase = "StdSortInts/" + size;
    const std::string passBase = "PlainBitratePass/" + size;
    benchmark::RegisterBenchmark(sortBase.c_str(), BM_StdSortInts, count)->UseManualTime()->Iterations(7);
    benchmark::RegisterBenchmark(passBase.c_str(), BM_PlainBitratePass, count)->UseManualTime()->Iterations(15);
    for (uint32_t column = 0; column <= 4; ++column) {
      for (bool second : {false, true}) {
        const std::string name = "HeaderClick/" + size + "/" + kColumnNames[column] + (second ? "/reverse" : "/first");
        benchmark::RegisterBenchmark(name.c_str(), BM_HeaderClick, count, column, second)
            ->UseManualTime()
            ->Iterations(3);
        const bool text = column == 0 || column == 1 || column == 4;
        const char* direction = (second == text) ? "descending" : "ascending";
        Lines().push_back(
            {std::string("header click ") + kColumnNames[column] + ", " + direction, count, name, sortBase});
      }
    }
    for (uint32_t column : {0u, 2u}) {
      const std::string changed = "HeaderClickAfterChange/" + size + "/" + kColumnNames[column];
      benchmark::RegisterBenchmark(changed.c_str(), BM_HeaderClickAfterChange, count, column)
          ->UseManualTime()
          ->Iterations(3);
      Lines().push_back(
          {std::string("first click after the array changed, ") + kColumnNames[column], count, changed, sortBase});
    }
    for (int step = 0; step < int(std::size(kFilterSteps)); ++step) {
      const std::string name = "FilterStep/" + size + "/" + std::to_string(step);
      benchmark::RegisterBenchmark(name.c_str(), BM_FilterStep, count, step)->UseManualTime()->Iterations(9);
      Lines().push_back({kFilterSteps[step].label, count, name, passBase});
    }
  }
}

// Prints the usual table, then one line per interaction: median ms, share of the budget, and
// the ratio to its baseline from the same run.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto m = run.counters.find("median_ms");
      const auto c = run.counters.find("median_cpu_ms");
      if (m != run.counters.end() && c != run.counters.end())
        medians_[run.run_name.function_name] = {m->second.value, c->second.value};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-46s %5s | %8s %8s %9s | %8s %8s %9s\n", "interaction", "size", "wall ms", "/budget", "/baseline",
                "CPU ms", "/budget", "/baseline");
    for (const Line& line : Lines()) {
      const auto m = medians_.find(line.run);
      const auto b = medians_.find(line.baseline);
      if (m == medians_.end() || b == medians_.end()) continue;
      const double budget = line.count == 1000000 ? 100.0 : 50.0;
      const Median& x = m->second;
      const Median& base = b->second;
      std::printf("%-46s %5s | %8.2f %7.2fx %8.2fx | %8.2f %7.2fx %8.2fx\n", line.label.c_str(),
                  line.count == 1000000 ? "1M" : "212k", x.wall, x.wall / budget, x.wall / base.wall, x.cpu,
                  x.cpu / budget, x.cpu / base.cpu);
    }
    for (const char* base : {"StdSortInts/212k", "PlainBitratePass/212k", "StdSortInts/1M", "PlainBitratePass/1M"}) {
      const auto b = medians_.find(base);
      if (b != medians_.end())
        std::printf("baseline %-30s %8.2f ms wall %8.2f ms CPU\n", base, b->second.wall, b->second.cpu);
    }
  }

 private:
  struct Median {
    double wall;
    double cpu;
  };
  std::map<std::string, Median> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
