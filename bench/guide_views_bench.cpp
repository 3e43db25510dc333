// The programme grid, measured in one run over a generated guide of 200 channels and 8 days
// (a programme every 20 to 60 minutes, nearly 60,000 in all):
//   - opening the grid: the channels matched to the guide by name, their week read, the dialog
//     laid out and its first frame painted. Target: under 300 ms.
//   - scrolling: one frame of the viewport painted into an image while the view moves across
//     and down (200 frames), median and worst against a 16.7 ms frame budget.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/guide_views_bench

#include "bench_figures.h"
#include "guide/guide_import.h"
#include "guide/programme_guide.h"
#include "shell/guide/guide_days.h"
#include "shell/guide/guide_grid_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChannels = 200;
constexpr int kDays = 8;  // yesterday and the grid's week
constexpr int kFrames = 200;
constexpr double kFrameBudgetMs = 16.7;

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

QByteArray xmltvTime(qint64 utc) {
  return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000";
}

QByteArray generatedGuide(qint64 firstUtc, qint64& programmes) {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
  for (int c = 0; c < kChannels; ++c)
    xml += "<channel id=\"ch" + QByteArray::number(c) + ".example\"><display-name>Channel " + QByteArray::number(c) +
           "</display-name></channel>\n";
  programmes = 0;
  const qint64 lastUtc = firstUtc + kDays * 86400;
  for (int c = 0; c < kChannels; ++c) {
    qint64 start = firstUtc;
    for (int n = 0; start < lastUtc; ++n) {
      const qint64 stop = start + (20 + (n * 7 + c) % 5 * 10) * 60;
      xml += "<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(stop) + "\" channel=\"ch" +
             QByteArray::number(c) + ".example\"><title>Programme " + QByteArray::number(n) +
             " of a title long enough to be cut</title><desc>About it.</desc></programme>\n";
      start = stop;
      ++programmes;
    }
  }
  return xml + "</tv>\n";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/guide");
  qint64 generated = 0;
  const QByteArray xml = generatedGuide(localDay(QDate::currentDate().addDays(-1)).startUtc, generated);
  QFile file(dir.path() + QStringLiteral("/guide.xml"));
  if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) return 1;
  file.close();
  const GuideImportResult imported = importGuide(file.fileName(), folder);
  if (!imported.error.isEmpty()) {
    std::fprintf(stderr, "import: %s\n", qPrintable(imported.error));
    return 1;
  }

  // The favourites: catalogue channels named as the guide names them, matched by name.
  CatalogueModel model;
  resetModel(model);
  for (int c = 0; c < kChannels; ++c) {
    Channel channel;
    channel.id = c + 1;
    channel.category = kGroupTv;
    channel.name = "Channel " + QByteArray::number(c);
    channel.url = "http://127.0.0.1/" + QByteArray::number(c);
    channel.favorited = 1;
    model.catalogue.channels.push_back(channel);
  }

  QElapsedTimer timer;
  timer.start();
  ProgrammeGuide guide(folder, dir.path() + QStringLiteral("/choices.dat"));
  const double guideOpenMs = msSince(timer);

  int played = 0;
  GuideViewContext context{guide, model, [&played](int32_t) { ++played; }, nullptr};
  timer.restart();
  GuideGridDialog dialog(
      context, [&model] { return guideCandidates(model, 0); }, nullptr);
  dialog.resize(1100, 640);
  dialog.reload();
  dialog.show();
  GuideGrid* grid = dialog.grid();
  QImage frame(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&frame);
    grid->paintViewport(painter);
  }
  const double openMs = msSince(timer);
  size_t shown = 0;
  for (const GuideGridRow& row : grid->rows()) shown += row.programmes.size();

  // Across by a little more than a quarter hour a frame, down by a third of a row.
  std::vector<double> frames;
  frames.reserve(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value() + 67);
    grid->verticalScrollBar()->setValue((grid->verticalScrollBar()->value() + 13) %
                                        (grid->verticalScrollBar()->maximum() + 1));
    timer.restart();
    QPainter painter(&frame);
    grid->paintViewport(painter);
    painter.end();
    frames.push_back(msSince(timer));
  }
  const double worst = *std::max_element(frames.begin(), frames.end());
  const double median = medianOf(frames);

  std::printf("guide: %d channels, %lld programmes generated, %lld imported\n", kChannels,
              static_cast<long long>(generated), static_cast<long long>(imported.programmes));
  std::printf("guide open (store and channel index): %.1f ms\n", guideOpenMs);
  std::printf(
      "grid open: %zu channels, %zu programmes of the week, first frame painted: %.1f ms (target < 300 ms: %s)\n",
      grid->rows().size(), shown, openMs, openMs < 300 ? "met" : "MISSED");
  std::printf("scrolling, one %dx%d frame (%d frames): median %.2f ms, worst %.2f ms; budget %.1f ms: %s\n",
              frame.width(), frame.height(), kFrames, median, worst, kFrameBudgetMs,
              worst < kFrameBudgetMs ? "met" : (median < kFrameBudgetMs ? "median met, worst MISSED" : "MISSED"));
  return grid->rows().size() == static_cast<size_t>(kChannels) ? 0 : 1;
}
