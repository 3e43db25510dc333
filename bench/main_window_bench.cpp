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

QTableView* channelView() { return g_form->channelList().view; }

template <typename T>
T* findControl(const char* name) {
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
void settleWindow() {
  QCoreApplication::processEvents();
  channelView()->viewport()->repaint();
  channelView()->verticalScrollBar()->repaint();
}

// The start-up of a program whose channels.dat holds `channels` generated channels: the window's
// load sequence (the sort by name included). Waits for the text ranks made after the load, as a user reaching for the
// header would.
void loadChannels(int channels) {
  QFile file(g_home->filePath(QStringLiteral("Tellvane/channels.dat")));
  if (g_loaded != channels) {
    if (!file.open(QIODevice::WriteOnly) || file.write(packCatalogue(generateCatalogueEntries(channels, 1))) < 0)
      std::abort();
    file.close();
  }
  (*g_state).sort = SortState{};
  g_form->loadData();
  settleWindow();     // the list is up
  QTest::qWait(500);  // the ranks of the other text columns start a moment after it is painted
  while (prepareTextRanks((*g_state).model.catalogue, (*g_state).sort)) finishTextRanks((*g_state).sort);
  g_loaded = channels;
  if ((*g_state).model.catalogue.channels.size() != size_t(channels)) {
    std::fprintf(stderr, "%zu channels loaded, %d expected\n", (*g_state).model.catalogue.channels.size(), channels);
    std::abort();
  }
}

void ensureLoaded(int channels) {
  if (g_loaded != channels) loadChannels(channels);
}

// A left click on a column caption, as the user makes it.
void clickHeader(int column) {
  QHeaderView* header = channelView()->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  settleWindow();
}

template <typename Action>
void timed(Times& times, benchmark::State& state, Action action) {
  const Stamp t0 = stampNow();
  action();
  const Stamp t1 = stampNow();
  state.SetIterationTime(times.add(t0, t1));
}

// The first click on `column` after a load; for the other direction after a click on another
// column.
void BM_FirstClick(benchmark::State& state, int channels, int column, bool otherFirst) {
  Times times;
  for (auto _ : state) {
    loadChannels(channels);
    if (otherFirst) clickHeader(column == 2 ? 3 : 2);
    timed(times, state, [column] { clickHeader(column); });
  }
  report(state, times);
}

// Repeated clicks: the previous column twice (untimed), then `column` once or twice, the last
// one timed.
void BM_RepeatClick(benchmark::State& state, int channels, int column, bool second) {
  ensureLoaded(channels);
  Times times;
  for (auto _ : state) {
    const int previous = (column + 4) % 5;
    clickHeader(previous);
    clickHeader(previous);
    (*g_state).sort.descending = false;  // as if the column's first click came next: A to Z, high to low
    if (second) clickHeader(column);
    timed(times, state, [column] { clickHeader(column); });
  }
  report(state, times);
}

// A choice in a drop-down by the keyboard, as a user steps through it.
void stepCombo(QComboBox* combo, Qt::Key key) {
  QTest::keyClick(combo, key);
  settleWindow();
}

void BM_Category(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  auto* category = findControl<QComboBox>("CategoryComboBox");
  Times times;
  bool down = true;
  for (auto _ : state) {
    timed(times, state, [&] { stepCombo(category, down ? Qt::Key_Down : Qt::Key_Up); });
    down = !down;
  }
  if (!down) stepCombo(category, Qt::Key_Up);
  report(state, times);
}

void BM_Favorites(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  auto* favorites = findControl<QAbstractButton>("FavoritesAdvGlowButton");
  Times times;
  for (auto _ : state) {
    timed(times, state, [&] {
      QTest::mouseClick(favorites, Qt::LeftButton);
      settleWindow();
    });
  }
  if (favorites->isChecked()) {
    QTest::mouseClick(favorites, Qt::LeftButton);
    settleWindow();
  }
  report(state, times);
}

void clearFilter() {
  QTest::mouseClick(findControl<QLabel>("ClearFilterLabel"), Qt::LeftButton);
  settleWindow();
}

// A country picked (timed), then the filter cleared again (untimed).
void BM_CountryPick(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  auto* countries = findControl<QComboBox>("CountriesAdvComboBox");
  Times times;
  for (auto _ : state) {
    timed(times, state, [&] { stepCombo(countries, Qt::Key_Down); });
    clearFilter();
  }
  report(state, times);
}

// A country picked (untimed), then Clear Filter (timed).
void BM_ClearFilter(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  auto* countries = findControl<QComboBox>("CountriesAdvComboBox");
  Times times;
  for (auto _ : state) {
    stepCombo(countries, Qt::Key_Down);
    timed(times, state, clearFilter);
  }
  report(state, times);
}

// The name filter set from the filter dialog with the text typed so far: "N", "Ne", "New",
// "News", each one timed; Clear Filter after the word.
void BM_NameFilter(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  auto* nameBox = findControl<QCheckBox>("NameALCheckBox");
  auto* nameEdit = findControl<QLineEdit>("NameAdvEdit");
  auto* set = findControl<QAbstractButton>("SetAdvGlowButton");
  Times times;
  const QString word = QStringLiteral("News");
  for (auto _ : state) {
    for (int typed = 1; typed <= word.size(); ++typed) {
      nameBox->setChecked(true);
      nameEdit->setText(word.left(typed));
      timed(times, state, [&] {
        set->click();
        settleWindow();
      });
    }
    clearFilter();
  }
  report(state, times);
}

void BM_CtrlEnd(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  channelView()->setFocus();
  channelView()->selectRow(0);
  Times times;
  bool end = true;
  for (auto _ : state) {
    timed(times, state, [&] {
      QTest::keyClick(channelView(), end ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
      settleWindow();
    });
    end = !end;
  }
  report(state, times);
}

// Scrolling by a page and selecting rows far apart, as before the budget table existed.
void BM_ScrollPage(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  QScrollBar* bar = channelView()->verticalScrollBar();
  Times times;
  for (auto _ : state) {
    timed(times, state, [bar] {
      const int next = bar->value() + bar->pageStep();
      bar->setValue(next > bar->maximum() ? 0 : next);
      settleWindow();
    });
  }
  report(state, times);
}

void BM_SelectRow(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  Times times;
  int row = 0;
  for (auto _ : state) {
    timed(times, state, [&row] {
      channelView()->selectRow(row);
      settleWindow();
    });
    row = (row + 997) % g_form->channelList().model->rows();
  }
  report(state, times);
}

void BM_RepaintOnly(benchmark::State& state, int channels) {
  ensureLoaded(channels);
  Times times;
  for (auto _ : state) timed(times, state, settleWindow);
  report(state, times);
}

const char* const kColumnNames[] = {"name", "genre", "rating", "bitrate", "comment"};

// "ascending" or "descending": what a click on column gives with the toggle in this state.
const char* directionName(int column, bool toggle) {
  const bool text = column == 0 || column == 1 || column == 4;
  return (toggle == text) ? "descending" : "ascending";
}

std::vector<BudgetLine> registerAll() {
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
            std::string("first click ") + kColumnNames[column] + ", " + directionName(column, !otherFirst),
            BM_FirstClick, loads, column, otherFirst);
    for (int column = 0; column < 5; ++column)
      for (bool second : {false, true})
        add("RepeatClick/" + size + "/" + kColumnNames[column] + (second ? "/reverse" : "/first"),
            std::string("repeated click ") + kColumnNames[column] + ", " + directionName(column, second),
            BM_RepeatClick, 3, column, second);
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

  BudgetReporter reporter(registerAll());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
