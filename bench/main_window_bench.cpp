// The main window on a generated 100,000-channel catalogue: what a header click and scrolling
// cost, each next to a baseline measured in the same run.
//   header click (sort + list rebuild + repaint)  vs SortChannels alone on the same array
//   scroll by a page (scroll + repaint)            vs a repaint of the list without scrolling
// Widgets paint into the offscreen platform's backing store, so painting is real raster work.

#include "browse/app_state.h"
#include "browse/channel_table_model.h"
#include "browse/sorting.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kChannels = 100000;

MainWindow* g_form = nullptr;

// No message box may wait for an answer during a benchmark run.
class NoPrompts : public Prompts {
 public:
  void tell(PromptIcon, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
  bool ask(PromptIcon, const QString&) override { return false; }
  void openUrl(const QUrl&) override {}
};

QTableView* List() { return g_form->channelList().view; }

void Repaint() {
  List()->viewport()->repaint();
  List()->verticalScrollBar()->repaint();
}

void BM_HeaderClick(benchmark::State& state) {
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    g_form->sortByColumn(column);
    Repaint();
  }
  state.SetLabel(std::to_string(g_form->channelList().model->rows()) + " rows");
}
BENCHMARK(BM_HeaderClick)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The same sorts without the window: what the click adds on top of the sort itself.
void BM_SortOnly(benchmark::State& state) {
  const auto column = static_cast<uint32_t>(state.range(0));
  Catalogue& info = appState().model.catalogue;
  for (auto _ : state) SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, column, appState().sort);
}
BENCHMARK(BM_SortOnly)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ScrollPage(benchmark::State& state) {
  QScrollBar* bar = List()->verticalScrollBar();
  for (auto _ : state) {
    int next = bar->value() + bar->pageStep();
    if (next > bar->maximum()) next = 0;
    bar->setValue(next);
    Repaint();
  }
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMicrosecond);

void BM_ScrollEndToEnd(benchmark::State& state) {
  bool atEnd = false;
  for (auto _ : state) {
    if (atEnd)
      List()->scrollToTop();
    else
      List()->scrollToBottom();
    atEnd = !atEnd;
    Repaint();
  }
}
BENCHMARK(BM_ScrollEndToEnd)->Unit(benchmark::kMicrosecond);

void BM_RepaintOnly(benchmark::State& state) {
  for (auto _ : state) Repaint();
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMicrosecond);

void BM_SelectRow(benchmark::State& state) {
  int row = 0;
  for (auto _ : state) {
    List()->selectRow(row);
    row = (row + 997) % g_form->channelList().model->rows();
    Repaint();
  }
}
BENCHMARK(BM_SelectRow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  NoPrompts prompts;
  setPrompts(&prompts);

  QString error;
  const auto source = CatalogueSourceFromJson(GenerateCatalogueSource(kChannels), &error);
  if (!source) {
    std::fprintf(stderr, "generated source rejected: %s\n", qPrintable(error));
    return 1;
  }
  QDir().mkpath(home.filePath(QStringLiteral("Tellvane")));
  QFile file(home.filePath(QStringLiteral("Tellvane/channels.dat")));
  if (!file.open(QIODevice::WriteOnly) || file.write(PackCatalogue(*source)) < 0) return 1;
  file.close();

  MainWindow form(home.filePath(QStringLiteral("settings.ini")));
  g_form = &form;
  form.createDialogs();
  form.loadData();
  form.show();
  QCoreApplication::processEvents();
  std::fprintf(stderr, "%zu channels loaded, %d rows in the TV list\n", appState().model.catalogue.channels.size(),
               form.channelList().model->rows());

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
