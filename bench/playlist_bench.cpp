// Playlist import, measured in one run:
//   - the window's share of importing 2,000 entries into a 1,000,000-channel catalogue (the
//     snapshot, the append, the sort, the list rebuild and the userdef.dat write; reading, parsing
//     and the duplicate search run on another thread and are reported beside it);
//   - a whole import of a 100,000-entry list with full attributes (read, parse, duplicates,
//     append) next to VLC opening the same file: `cvlc -I dummy` given the list, whose first
//     entry is vlc://quit, so VLC reads the whole list into its playlist and quits; VLC's start
//     (the same command with a one-entry list) is taken off. Target: VLC / ours at least 5.
// VLC's time is skipped (reported as -1) when cvlc is not installed (Debian: vlc-bin, vlc-plugin-base).

#include "browse/filter_engine.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/playlist_file.h"
#include "catalogue/user_files.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"
#include "bench_figures.h"
#include "editor/playlist_exchange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// As after start-up: loaded and sorted by name, the sort's state kept as the program keeps it.
std::unique_ptr<CatalogueModel> loadedModel(int count, SortState& startUp) {
  auto model = std::make_unique<CatalogueModel>();
  resetModel(*model);
  QByteArray data = packCatalogue(generateCatalogueEntries(count, 1));
  const CatalogueLoadResult result = loadCatalogueData(*model, data, CatalogueKeys{});
  if (result.error || model->catalogue.channels.size() != static_cast<size_t>(count)) {
    std::fprintf(stderr, "the generated catalogue does not load\n");
    std::abort();
  }
  sortChannels(model->catalogue, count - 1, 0, startUp);
  return model;
}

// A list as provider lists are: every entry with guide id, name, logo, group, and some with headers.
QByteArray providerList(int entries, int firstNumber, bool quitFirst) {
  QByteArray out = "#EXTM3U x-tvg-url=\"http://guide.example/epg.xml.gz\"\n";
  if (quitFirst) out += "#EXTINF:-1,quit\nvlc://quit\n";
  for (int i = 0; i < entries; ++i) {
    const QByteArray n = QByteArray::number(firstNumber + i);
    out += "#EXTINF:-1 tvg-id=\"channel" + n + ".example\" tvg-name=\"Channel " + n +
           "\" tvg-logo=\"https://logos.example.org/images/channels/logo-" + n +
           ".png\" tvg-country=\"DE\" tvg-language=\"German\" group-title=\"Group " + QByteArray::number(i % 40) +
           "\",Channel " + n + " HD\n";
    if (i % 10 == 0) out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0\n#EXTVLCOPT:http-referrer=https://site.example/\n";
    out += "http://streams.example.net:8080/live/user/pass/" + n + ".ts\n";
  }
  return out;
}

double msSince(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Wall time of cvlc reading the list and quitting; -1 when cvlc cannot run. VLC refuses to run
// as root, so under root it runs as nobody (the lists then lie in a folder anyone may read).
double vlcMs(const QString& path, const QString& home) {
  const QString cvlc = QStandardPaths::findExecutable(QStringLiteral("cvlc"));
  if (cvlc.isEmpty()) return -1;
  QStringList arguments{QStringLiteral("-I"), QStringLiteral("dummy"), QStringLiteral("--no-video"),
                        QStringLiteral("--aout=dummy"), path};
  QString program = cvlc;
  if (::geteuid() == 0) {
    program = QStringLiteral("setpriv");
    arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), cvlc} +
                arguments;
  }
  QProcess vlc;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home);
  vlc.setProcessEnvironment(environment);
  vlc.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer timer;
  timer.start();
  vlc.start(program, arguments);
  if (!vlc.waitForFinished(300000) || vlc.exitCode() != 0) return -1;
  return msSince(timer);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup);
  const int kRuns = qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 5;

  // 2,000 entries into a 1,000,000-channel catalogue.
  {
    const QString path = dir.filePath(QStringLiteral("two-thousand.m3u"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(providerList(2000, 5000000, false)) < 0) return 1;
    file.close();
    std::vector<double> window, worker;
    for (int run = 0; run < kRuns; ++run) {
      SortState sort;
      std::unique_ptr<CatalogueModel> model = loadedModel(1000000, sort);
      QElapsedTimer timer;
      timer.start();
      const ImportSnapshot snapshot = importSnapshotOf(model->catalogue);
      double blocked = msSince(timer);
      timer.restart();
      const PlaylistReadResult read = readPlaylistFile(path);
      PreparedImport prepared = prepareImport(snapshot, read.entries, kGroupTv, read.skipped);
      worker.push_back(msSince(timer));
      timer.restart();
      const PlaylistImportResult result = applyImport(*model, std::move(prepared));
      const double applied = msSince(timer);
      sort.descending = !sort.descending;
      sortChannels(model->catalogue, static_cast<int32_t>(model->catalogue.channels.size()) - 1, 0, sort);
      const double sorted = msSince(timer);
      buildVisibleIndex(*model);
      const double listed = msSince(timer);
      QString error;
      if (result.added != 2000 || !writeUserChannels(*model, dir.path(), &error)) return 1;
      std::printf("  run %d: snapshot %.1f, append %.1f, sort %.1f, list %.1f, userdef.dat %.1f ms\n", run + 1, blocked,
                  applied, sorted - applied, listed - sorted, msSince(timer) - listed);
      blocked += msSince(timer);
      window.push_back(blocked);
    }
    std::printf("import 2,000 entries into 1,000,000 channels: window blocked %.1f ms (median of %d), "
                "work on the import thread %.1f ms\n",
                medianOf(window), kRuns, medianOf(worker));
  }

  // 100,000 entries, whole import next to VLC opening the same list.
  {
    const QString ours = dir.filePath(QStringLiteral("hundred-thousand.m3u"));
    const QString forVlc = dir.filePath(QStringLiteral("hundred-thousand-vlc.m3u"));
    const QString oneForVlc = dir.filePath(QStringLiteral("one-vlc.m3u"));
    const std::pair<QString, QByteArray> files[] = {{ours, providerList(100000, 0, false)},
                                                    {forVlc, providerList(100000, 0, true)},
                                                    {oneForVlc, providerList(1, 0, true)}};
    for (const auto& [path, bytes] : files) {
      QFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) return 1;
      file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    }
    std::vector<double> tellvane, vlcList, vlcStart;
    for (int run = 0; run < kRuns; ++run) {
      CatalogueModel model;
      resetModel(model);
      QElapsedTimer timer;
      timer.start();
      const ImportSnapshot snapshot = importSnapshotOf(model.catalogue);
      const PlaylistReadResult read = readPlaylistFile(ours);
      const PlaylistImportResult result =
          applyImport(model, prepareImport(snapshot, read.entries, kGroupTv, read.skipped));
      tellvane.push_back(msSince(timer));
      if (result.added != 100000) {
        std::fprintf(stderr, "imported %d of 100,000\n", result.added);
        return 1;
      }
      vlcList.push_back(vlcMs(forVlc, dir.path()));
      vlcStart.push_back(vlcMs(oneForVlc, dir.path()));
    }
    const double ourMs = medianOf(tellvane);
    const double vlcRead = medianOf(vlcList) - medianOf(vlcStart);
    std::printf("import 100,000 entries: tellvane %.1f ms, VLC %.1f ms (%.1f ms with its start of %.1f ms), "
                "VLC / tellvane %.1fx (target at least 5x)\n",
                ourMs, vlcRead, medianOf(vlcList), medianOf(vlcStart), vlcRead / ourMs);
  }
  return 0;
}
