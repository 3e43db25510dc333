// The main window on generated catalogues of 212,000 and 1,000,000 channels: every interaction
// on the list, end to end (the input event, the handler, the list rebuild and a repaint of the
// list), next to its budget (50 ms at 212k, 100 ms at 1M) and to a repaint of the unchanged list
// measured in the same run:
//   header click on each column, both directions: the first one after a load and repeated ones
//   category switch, Favorites on and off, country pick, name filter set (as it is typed),
//   Clear Filter, Ctrl+End and Ctrl+Home in the list
// Widgets paint into the offscreen platform's backing store, so painting is real raster work.
// Each interaction is timed alone by wall clock and by the thread's CPU clock (the machine may
// be busy with other work); the budget table gives the medians.

#include "browse/app_state.h"
#include "browse/channel_table_model.h"
#include "browse/sort/channel_sort.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "dialogs/filter_dialog.h"
#include "interaction_timing.h"
#include "app/program.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

MainWindow* g_form = nullptr;
AppState* g_state = nullptr;
QTemporaryDir* g_home = nullptr;
int g_loaded = 0;  // channels of the catalogue the window shows

// No message box may wait for an answer during a benchmark run.
class NoPrompts : public Prompts {
 public:
  void tell(PromptIcon, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
  bool ask(PromptIcon, const QString&) override { return false; }
  void openUrl(const QUrl&) override {}
};

QTableView* List() { return g_form->channelList().view; }

template <typename T>
T* Control(const char* name) {
  T* found = g_form->findChild<T*>(QString::fromLatin1(name));
  if (!found) found = g_form->findChild<FilterDialog*>()->findChild<T*>(QString::fromLatin1(name));
  if (!found) {
    std::fprintf(stderr, "no control %s\n", name);
    std::abort();
  }
  return found;
}

// What the screen gets after an interaction: the posted work (layout, updates) done, then the
// list painted.
void Settle() {
  QCoreApplication::processEvents();
  List()->viewport()->repaint();
  List()->verticalScrollBar()->repaint();
}

// The start-up of a program whose channels.dat holds `channels` generated channels: the window's
// load sequence (the sort by name included). Waits for the text ranks made after the load, as a user reaching for the
// header would.
void Load(int channels) {
  QFile file(g_home->filePath(QStringLiteral("Tellvane/channels.dat")));
  if (g_loaded != channels) {
    if (!file.open(QIODevice::WriteOnly) || file.write(PackCatalogue(GenerateCatalogueEntries(channels, 1))) < 0)
      std::abort();
    file.close();
  }
  (*g_state).sort = SortState{};
  g_form->loadData();
  Settle();           // the list is up
  QTest::qWait(500);  // the ranks of the other text columns start a moment after it is painted
  while (PrepareTextRanks((*g_state).model.catalogue, (*g_state).sort)) FinishTextRanks((*g_state).sort);
  g_loaded = channels;
  if ((*g_state).model.catalogue.channels.size() != size_t(channels)) {
    std::fprintf(stderr, "%zu channels loaded, %d expected\n", (*g_state).model.catalogue.channels.size(), channels);
    std::abort();
  }
}

void EnsureLoaded(int channels) {
  if (g_loaded != channels) Load(channels);
}

// A left click on a column caption, as the user makes it.
void ClickHeader(int column) {
  QHeaderView* header = List()->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  Settle();
}

template <typename Action>
void Timed(Times& times, benchmark::State& state, Action action) {
  const Stamp t0 = Now();
  action();
  const Stamp t1 = Now();
  state.SetIterationTime(times.add(t0, t1));
}

// The first click on `column` after a load; for the other direction after a click on another
// column.
void BM_FirstClick(benchmark::State& state, int channels, int column, bool otherFirst) {
  Times times;
  for (auto _ : state) {
    Load(channels);
    if (otherFirst) ClickHeader(column == 2 ? 3 : 2);
    Timed(times, state, [column] { ClickHeader(column); });
  }
  Report(state, times);
}

// Repeated clicks: the previous column twice (untimed), then `column` once or twice, the last
// one timed.
void BM_RepeatClick(benchmark::State& state, int channels, int column, bool second) {
  EnsureLoaded(channels);
  Times times;
  for (auto _ : state) {
    const int previous = (column + 4) % 5;
    ClickHeader(previous);
    ClickHeader(previous);
    (*g_state).sort.descending = false;  // as if the column's first click came next: A to Z, high to low
    if (second) ClickHeader(column);
    Timed(times, state, [column] { ClickHeader(column); });
  }
  Report(state, times);
}

// A choice in a drop-down by the keyboard, as a user steps through it.
void StepCombo(QComboBox* combo, Qt::Key key) {
  QTest::keyClick(combo, key);
  Settle();
}

void BM_Category(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  auto* category = Control<QComboBox>("CategoryComboBox");
  Times times;
  bool down = true;
  for (auto _ : state) {
    Timed(times, state, [&] { StepCombo(category, down ? Qt::Key_Down : Qt::Key_Up); });
    down = !down;
  }
  if (!down) StepCombo(category, Qt::Key_Up);
  Report(state, times);
}

void BM_Favorites(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  auto* favorites = Control<QAbstractButton>("FavoritesAdvGlowButton");
  Times times;
  for (auto _ : state) {
    Timed(times, state, [&] {
      QTest::mouseClick(favorites, Qt::LeftButton);
      Settle();
    });
  }
  if (favorites->isChecked()) {
    QTest::mouseClick(favorites, Qt::LeftButton);
    Settle();
  }
  Report(state, times);
}

void ClearFilter() {
  QTest::mouseClick(Control<QLabel>("ClearFilterLabel"), Qt::LeftButton);
  Settle();
}

// A country picked (timed), then the filter cleared again (untimed).
void BM_CountryPick(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  auto* countries = Control<QComboBox>("CountriesAdvComboBox");
  Times times;
  for (auto _ : state) {
    Timed(times, state, [&] { StepCombo(countries, Qt::Key_Down); });
    ClearFilter();
  }
  Report(state, times);
}

// A country picked (untimed), then Clear Filter (timed).
void BM_ClearFilter(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  auto* countries = Control<QComboBox>("CountriesAdvComboBox");
  Times times;
  for (auto _ : state) {
    StepCombo(countries, Qt::Key_Down);
    Timed(times, state, ClearFilter);
  }
  Report(state, times);
}

// The name filter set from the filter dialog with the text typed so far: "N", "Ne", "New",
// "News", each one timed; Clear Filter after the word.
void BM_NameFilter(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  auto* nameBox = Control<QCheckBox>("NameALCheckBox");
  auto* nameEdit = Control<QLineEdit>("NameAdvEdit");
  auto* set = Control<QAbstractButton>("SetAdvGlowButton");
  Times times;
  const QString word = QStringLiteral("News");
  for (auto _ : state) {
    for (int typed = 1; typed <= word.size(); ++typed) {
      nameBox->setChecked(true);
      nameEdit->setText(word.left(typed));
      Timed(times, state, [&] {
        set->click();
        Settle();
      });
    }
    ClearFilter();
  }
  Report(state, times);
}

void BM_CtrlEnd(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  List()->setFocus();
  List()->selectRow(0);
  Times times;
  bool end = true;
  for (auto _ : state) {
    Timed(times, state, [&] {
      QTest::keyClick(List(), end ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
      Settle();
    });
    end = !end;
  }
  Report(state, times);
}

// Scrolling by a page and selecting rows far apart, as before the budget table existed.
void BM_ScrollPage(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  QScrollBar* bar = List()->verticalScrollBar();
  Times times;
  for (auto _ : state) {
    Timed(times, state, [bar] {
      const int next = bar->value() + bar->pageStep();
      bar->setValue(next > bar->maximum() ? 0 : next);
      Settle();
    });
  }
  Report(state, times);
}

void BM_SelectRow(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  Times times;
  int row = 0;
  for (auto _ : state) {
    Timed(times, state, [&row] {
      List()->selectRow(row);
      Settle();
    });
    row = (row + 997) % g_form->channelList().model->rows();
  }
  Report(state, times);
}

void BM_RepaintOnly(benchmark::State& state, int channels) {
  EnsureLoaded(channels);
  Times times;
  for (auto _ : state) Timed(times, state, Settle);
  Report(state, times);
}

const char* const kColumnNames[] = {"name", "genre", "rating", "bitrate", "comment"};

// "ascending" or "descending": what a click on column gives with the toggle in this state.
const char* Direction(int column, bool toggle) {
  const bool text = column == 0 || column == 1 || column == 4;
  return (toggle == text) ? "descending" : "ascending";
}

std::vector<BudgetLine> RegisterAll() {
  std::vector<BudgetLine> lines;
  for (int channels : {212000, 1000000}) {
    const std::string size = channels == 1000000 ? "1M" : "212k";
    const std::string base = "RepaintOnly/" + size;
    auto add = [&](const std::string& name, const std::string& label, auto* function, int iterations, auto... args) {
      benchmark::RegisterBenchmark(name.c_str(), function, channels, args...)
          ->UseManualTime()
          ->Iterations(iterations)
          ->Unit(benchmark::kMillisecond);
      lines.push_back({label, channels, name, base});
    };
    benchmark::RegisterBenchmark(base.c_str(), BM_RepaintOnly, channels)
        ->UseManualTime()
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
    // A load per iteration: fewer of them at 1M.
    const int loads = channels == 1000000 ? 1 : 3;
    for (int column = 0; column < 5; ++column)
      for (bool otherFirst : {false, true})
        add("FirstClick/" + size + "/" + kColumnNames[column] + (otherFirst ? "/after-other" : "/after-load"),
            std::string("first click ") + kColumnNames[column] + ", " + Direction(column, !otherFirst), BM_FirstClick,
            loads, column, otherFirst);
    for (int column = 0; column < 5; ++column)
      for (bool second : {false, true})
        add("RepeatClick/" + size + "/" + kColumnNames[column] + (second ? "/reverse" : "/first"),
            std::string("repeated click ") + kColumnNames[column] + ", " + Direction(column, second), BM_RepeatClick, 3,
            column, second);
    add("Category/" + size, "category switch (TV and Radio in turn)", BM_Category, 8);
    add("Favorites/" + size, "Favorites on and off in turn", BM_Favorites, 8);
    add("CountryPick/" + size, "country pick", BM_CountryPick, 5);
    add("ClearFilter/" + size, "Clear Filter (after a country pick)", BM_ClearFilter, 5);
    add("NameFilter/" + size, "name filter set as typed (N, Ne, New, News)", BM_NameFilter, 2);
    add("CtrlEnd/" + size, "Ctrl+End and Ctrl+Home in turn", BM_CtrlEnd, 8);
    add("ScrollPage/" + size, "scroll by a page", BM_ScrollPage, 15);
    add("SelectRow/" + size, "select a row", BM_SelectRow, 15);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  g_home = &home;
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  NoPrompts prompts;
  setPrompts(&prompts);
  QDir().mkpath(home.filePath(QStringLiteral("Tellvane")));

  ProgramOptions options;
  options.settingsPath = home.filePath(QStringLiteral("settings.ini"));
  Program program(options);
  g_state = &program.state();
  MainWindow& form = program.window();
  g_form = &form;
  form.createDialogs();
  form.show();
  QCoreApplication::processEvents();

  BudgetReporter reporter(RegisterAll());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
