// The list's Now column at 1,000,000 channels: data(DisplayRole) of the Now cells of a screenful
// (40 rows) as a repaint asks for them, through the window's own provider (ProgrammeGuide), over a
// generated guide of 20,000 channels x 24 hourly programmes around now (480,000 programmes) whose
// display names are names the catalogue's channels carry, so that most rows have a guide channel:
//   - a screen never shown before (each channel matched to the guide, then its now and next).
//     Target: within 5 ms. The matching's share is measured on a screen of its own;
//   - the same screen after its programmes ended (matches kept, now and next asked again);
//   - the same screen repainted while its programmes run (the cells the model keeps).
// Also printed: how long the program's start takes to open this guide (ProgrammeGuide made).
// RUNS (default 20) sets how many screens are measured; medians are printed.

#include "bench_figures.h"
#include "browse/channel_table_model.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/text_codec.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "guide/guide_import.h"
#include "guide/programme_guide.h"

#include <zlib.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kChannels = 1000000;
constexpr int kGuideChannels = 20000;
constexpr int kHours = 24;
constexpr int kScreenRows = 40;

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

QByteArray xmltvTime(qint64 utc) {
  return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss +0000")).toLatin1();
}

// Guide channel i is named after the list channel at position i * 50, with a German id.
void writeGuide(const QString& path, const CatalogueModel& model, qint64 firstStart) {
  gzFile out = gzopen(QFile::encodeName(path).constData(), "wb1");
  auto put = [&](const QByteArray& bytes) { gzwrite(out, bytes.constData(), static_cast<unsigned>(bytes.size())); };
  put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"list_now_bench\">\n");
  for (int i = 0; i < kGuideChannels; ++i) {
    const QByteArray name =
        decodeText(model.catalogue.channels[static_cast<size_t>(i) * 50].name).toHtmlEscaped().toUtf8();
    put("<channel id=\"g" + QByteArray::number(i) + ".de\"><display-name>" + name + "</display-name></channel>\n");
  }
  for (int i = 0; i < kGuideChannels; ++i)
    for (int h = 0; h < kHours; ++h) {
      const qint64 start = firstStart + h * 3600;
      put("<programme start=\"" + xmltvTime(start) + "\" stop=\"" + xmltvTime(start + 3600) + "\" channel=\"g" +
          QByteArray::number(i) + ".de\"><title>Programme " + QByteArray::number(i) + '/' + QByteArray::number(h) +
          "</title></programme>\n");
    }
  put("</tv>\n");
  gzclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 20;

  CatalogueModel model;
  resetModel(model);
  QByteArray data = packCatalogue(generateCatalogueEntries(kChannels, 1));
  const CatalogueLoadResult loaded = loadCatalogueData(model, data, CatalogueKeys{});
  if (!loaded.archiveOpened || loaded.error || model.catalogue.channels.size() != size_t(kChannels)) {
    std::fprintf(stderr, "the generated catalogue does not load\n");
    return 1;
  }
  model.visibleIndex.resize(kChannels);
  for (int i = 0; i < kChannels; ++i) model.visibleIndex[size_t(i)] = i;

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("guide.xml.gz"));
  const QString folder = dir.filePath(QStringLiteral("guide"));
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  writeGuide(file, model, now - now % 3600 - (kHours / 2) * 3600);
  QElapsedTimer timer;
  timer.start();
  const GuideImportResult imported = importGuide(file, folder);
  if (!imported.error.isEmpty()) {
    std::fprintf(stderr, "import: %s\n", qPrintable(imported.error));
    return 1;
  }
  std::printf("guide: %lld channels, %lld programmes, imported in %.1f s\n", static_cast<long long>(imported.channels),
              static_cast<long long>(imported.programmes), msSince(timer) / 1000);

  timer.restart();
  ProgrammeGuide guide(folder, dir.filePath(QStringLiteral("choices.dat")));
  std::printf("ProgrammeGuide made (the guide opened, its channels indexed for matching): %.1f ms\n", msSince(timer));

  // The provider the window sets (shell/now_column.cpp).
  ChannelTableModel list(model);
  list.setNowProvider([&guide, &model](const std::vector<int32_t>& positions, qint64 atUtc) {
    const std::vector<NowAndNext> found = guide.nowAndNext(model, positions, atUtc);
    std::vector<ChannelTableModel::NowTitle> titles(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
      if (found[i].now)
        titles[i] = {found[i].now->title, found[i].now->stopUtc};
      else
        titles[i] = {QString(), found[i].next ? found[i].next->startUtc : ChannelTableModel::kNowForever};
    }
    return titles;
  });
  list.setRowCount(kChannels);

  std::vector<double> fresh, ended, kept, matching;
  int withTitle = 0;
  for (int run = 0; run < runs; ++run) {
    // A screen never asked for: somewhere new in the list each run.
    const int first = 1000 + run * (kChannels / (runs + 1));
    auto paint = [&] {
      int titled = 0;
      for (int row = first; row < first + kScreenRows; ++row)
        if (!list.data(list.index(row, ChannelTableModel::kNow), Qt::DisplayRole).toString().isEmpty()) ++titled;
      return titled;
    };
    timer.restart();
    withTitle += paint();
    fresh.push_back(msSince(timer));
    // The matching's share, on a screen of its own just below (never asked for either).
    timer.restart();
    for (int row = first + kScreenRows; row < first + 2 * kScreenRows; ++row)
      guide.guideChannelOf(model, model.catalogue.channels[static_cast<size_t>(model.visibleIndex[size_t(row)])]);
    matching.push_back(msSince(timer));
    list.refreshNow();  // as when the screen's programmes end: every cell asks again
    timer.restart();
    paint();
    ended.push_back(msSince(timer));
    timer.restart();
    paint();
    kept.push_back(msSince(timer));
  }
  std::printf("rows with a programme now: %d of %d\n", withTitle, runs * kScreenRows);
  std::printf("Now column, a screen of %d rows at 1M (median of %d):\n", kScreenRows, runs);
  std::printf("  never shown before: %.3f ms (target within 5 ms)\n", medianOf(fresh));
  std::printf("    matching alone, for such a screen: %.3f ms\n", medianOf(matching));
  std::printf("  after its programmes ended: %.3f ms\n", medianOf(ended));
  std::printf("  repainted, programmes running: %.3f ms\n", medianOf(kept));
  return 0;
}
