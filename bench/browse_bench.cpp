// Browsing core at 212,000 and 1,000,000 channels: what each interaction on the main window costs
// in the sort and the list rebuild, next to the interaction budget (50 ms at 212k, 100 ms at 1M)
// and to baselines measured in the same run:
//   header click (sortChannels + buildVisibleIndex), each column both directions, the first
//   click after a load and repeated clicks
//                                   vs std::sort of a shuffled int array of the channel count
//   category / Favorites switch, country pick, name typing, Clear Filter (buildVisibleIndex)
//                                   vs a plain pass reading each channel's bitrate
// The catalogue is the generator's (mixed-case names from a small word list, some non-ASCII,
// shared genre texts, few distinct ratings and bitrates, so most keys repeat), packed and read
// back by the catalogue loader, then sorted by name as after start-up. Repeated clicks run in the
// order a user makes them (each column twice, so both directions), on one model. The whole
// window around these steps is timed by main_window_bench.
// Times are per interaction, median of the iterations, by wall clock and by the thread's CPU
// clock; each ratio to a baseline divides like by like.

#include "browse/filter_engine.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "interaction_timing.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A model as the program's load leaves it: the generator's catalogue packed as channels.dat and
// read back by the catalogue loader, then sorted by name as at start-up.
std::unique_ptr<CatalogueModel> buildModel(int count) {
  auto model = std::make_unique<CatalogueModel>();
  resetModel(*model);
  QByteArray data = packCatalogue(generateCatalogueEntries(count, 1));
  const CatalogueLoadResult result = loadCatalogueData(*model, data, CatalogueKeys{});
  if (!result.archiveOpened || result.error || model->catalogue.channels.size() != size_t(count)) {
    std::fprintf(stderr, "the generated catalogue of %d channels does not load\n", count);
    std::abort();
  }
  model->catalogue.filter = ChannelFilter{};
  model->catalogue.filter.category = kGroupTv;
  SortState startUp;
  sortChannels(model->catalogue, count - 1, 0, startUp);
  return model;
}

struct World {
  std::unique_ptr<CatalogueModel> model;
  SortState sort;  // as the program's: one toggle shared by every click
};

World& worldOf(int count) {
  static std::map<int, World> worlds;
  World& w = worlds[count];
  if (!w.model) {
    w.model = buildModel(count);
    w.sort.descending = true;  // after the start-up sort
  }
  return w;
}

// A header click: the sort, then the list rebuilt from the new order.
void headerClick(World& w, uint32_t column) {
  Catalogue& catalogue = w.model->catalogue;
  sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, column, w.sort);
  benchmark::DoNotOptimize(buildVisibleIndex(*w.model));
}

// The first click on `column` after a load: the start-up sort by name and the text ranks made
// ahead (waited for: a user takes longer to reach the header), then, for the other direction,
// a click on another column, then the timed click.
void BM_FirstClick(benchmark::State& state, int count, uint32_t column, bool otherFirst) {
  World& w = worldOf(count);
  Catalogue& catalogue = w.model->catalogue;
  catalogue.filter = ChannelFilter{};
  catalogue.filter.category = kGroupTv;
  Times times;
  for (auto _ : state) {
    catalogue.order.clear();  // as a fresh load leaves it
    w.sort = SortState{};
    sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, 0, w.sort);
    while (prepareTextRanks(catalogue, w.sort)) finishTextRanks(w.sort);
    if (otherFirst) headerClick(w, column == 2 ? 3 : 2);
    const Stamp t0 = stampNow();
    headerClick(w, column);
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
}

// Not an interaction: how long after a load the genre and comment ranks are ready (wall clock;
// the CPU clock counts only the copies of the texts taken on the calling thread, the rest runs
// on the thread that makes them). A first click on those columns before then waits for them.
void BM_TextRanksAhead(benchmark::State& state, int count) {
  World& w = worldOf(count);
  Catalogue& catalogue = w.model->catalogue;
  Times times;
  for (auto _ : state) {
    w.sort = SortState{};
    sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, 0, w.sort);
    const Stamp t0 = stampNow();
    while (prepareTextRanks(catalogue, w.sort)) finishTextRanks(w.sort);
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
}

// Clicks `column` twice per iteration (both directions), each timed alone. Before each pair
// the previous column is clicked twice, untimed, so each column starts from the order a user
// coming from the neighbouring header sees; the columns have been clicked before.
void BM_HeaderClick(benchmark::State& state, int count, uint32_t column, bool second) {
  World& w = worldOf(count);
  w.model->catalogue.filter = ChannelFilter{};
  w.model->catalogue.filter.category = kGroupTv;
  Times times;
  for (auto _ : state) {
    const uint32_t previous = (column + 4) % 5;
    headerClick(w, previous);
    headerClick(w, previous);
    w.sort.descending = false;  // the first click of a column: A to Z, high to low
    if (second) headerClick(w, column);
    const Stamp t0 = stampNow();
    headerClick(w, column);
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
}

// The first sort after the channel array changed, as after the add dialog: a channel appended
// (or, every other time, the last one removed again), then the last column sorted again with
// the program's state, which knows nothing yet about the changed array.
void BM_HeaderClickAfterChange(benchmark::State& state, int count, uint32_t column) {
  World& w = worldOf(count);
  std::vector<Channel>& channels = w.model->catalogue.channels;
  w.model->catalogue.filter = ChannelFilter{};
  w.model->catalogue.filter.category = kGroupTv;
  Times times;
  for (auto _ : state) {
    headerClick(w, column);  // the column's ranks are known
    if (static_cast<int>(channels.size()) == count) {
      Channel added = channels[channels.size() / 2];
      added.id = count + 1;
      added.name = QByteArray("Added ") + added.name;
      channels.push_back(added);
    } else {
      channels.pop_back();
    }
    w.sort.descending = !w.sort.descending;  // repeats the last sort, as the dialog does
    const Stamp t0 = stampNow();
    headerClick(w, column);
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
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
  World& w = worldOf(count);
  ChannelFilter& filter = w.model->catalogue.filter;
  filter = ChannelFilter{};
  filter.category = kGroupTv;
  for (int s = 0; s < step; ++s) kFilterSteps[s].apply(filter);
  kFilterSteps[step].apply(filter);
  Times times;
  int rows = 0;
  for (auto _ : state) {
    const Stamp t0 = stampNow();
    rows = buildVisibleIndex(*w.model);
    benchmark::DoNotOptimize(w.model->visibleIndex.data());
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  state.counters["rows"] = rows;
  report(state, times);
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
    const Stamp t0 = stampNow();
    std::sort(values.begin(), values.end());
    benchmark::DoNotOptimize(values.data());
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
}

void BM_PlainBitratePass(benchmark::State& state, int count) {
  World& w = worldOf(count);
  const std::vector<Channel>& channels = w.model->catalogue.channels;
  std::vector<int32_t>& out = w.model->visibleIndex;
  Times times;
  for (auto _ : state) {
    const Stamp t0 = stampNow();
    out.resize(channels.size());
    int rows = 0;
    for (size_t pos = 0; pos < channels.size(); ++pos)
      if (channels[pos].bitrate > 128) out[size_t(rows++)] = static_cast<int32_t>(pos);
    benchmark::DoNotOptimize(out.data());
    const Stamp t1 = stampNow();
    state.SetIterationTime(times.add(t0, t1));
  }
  report(state, times);
}

const char* const kColumnNames[] = {"name", "genre", "rating", "bitrate", "comment"};

std::vector<BudgetLine>& budgetLines() {
  static std::vector<BudgetLine> lines;
  return lines;
}

// "ascending" or "descending": what a click on column gives with the toggle in this state.
const char* directionName(uint32_t column, bool toggle) {
  const bool text = column == 0 || column == 1 || column == 4;
  return (toggle == text) ? "descending" : "ascending";
}

void registerAll() {
  for (int count : {212000, 1000000}) {
    const std::string size = count == 1000000 ? "1M" : "212k";
    const std::string sortBase = "StdSortInts/" + size;
    const std::string passBase = "PlainBitratePass/" + size;
    benchmark::RegisterBenchmark(sortBase.c_str(), BM_StdSortInts, count)->UseManualTime()->Iterations(7);
    benchmark::RegisterBenchmark(passBase.c_str(), BM_PlainBitratePass, count)->UseManualTime()->Iterations(15);
    for (uint32_t column = 0; column <= 4; ++column) {
      // After the start-up sort the toggle is on; a click on another column turns it off.
      for (bool otherFirst : {false, true}) {
        const std::string name =
            "FirstClick/" + size + "/" + kColumnNames[column] + (otherFirst ? "/after-other" : "/after-load");
        benchmark::RegisterBenchmark(name.c_str(), BM_FirstClick, count, column, otherFirst)
            ->UseManualTime()
            ->Iterations(3);
        budgetLines().push_back(
            {std::string("first click ") + kColumnNames[column] + ", " + directionName(column, !otherFirst), count,
             name, sortBase});
      }
      for (bool second : {false, true}) {
        const std::string name = "HeaderClick/" + size + "/" + kColumnNames[column] + (second ? "/reverse" : "/first");
        benchmark::RegisterBenchmark(name.c_str(), BM_HeaderClick, count, column, second)
            ->UseManualTime()
            ->Iterations(3);
        budgetLines().push_back(
            {std::string("repeated click ") + kColumnNames[column] + ", " + directionName(column, second), count, name,
             sortBase});
      }
    }
    const std::string ahead = "TextRanksAhead/" + size;
    benchmark::RegisterBenchmark(ahead.c_str(), BM_TextRanksAhead, count)->UseManualTime()->Iterations(3);
    budgetLines().push_back({"(ranks of genre and comment ready after a load)", count, ahead, sortBase});
    for (uint32_t column : {0u, 2u}) {
      const std::string changed = "HeaderClickAfterChange/" + size + "/" + kColumnNames[column];
      benchmark::RegisterBenchmark(changed.c_str(), BM_HeaderClickAfterChange, count, column)
          ->UseManualTime()
          ->Iterations(3);
      budgetLines().push_back(
          {std::string("first click after the array changed, ") + kColumnNames[column], count, changed, sortBase});
    }
    for (int step = 0; step < int(std::size(kFilterSteps)); ++step) {
      const std::string name = "FilterStep/" + size + "/" + std::to_string(step);
      benchmark::RegisterBenchmark(name.c_str(), BM_FilterStep, count, step)->UseManualTime()->Iterations(9);
      budgetLines().push_back({kFilterSteps[step].label, count, name, passBase});
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BudgetReporter reporter(budgetLines());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
