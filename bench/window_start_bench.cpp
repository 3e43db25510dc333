// Start to usable list of the real program, end to end, against the floor of its catalogue.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" window_start_bench [PATH_TO_TELLVANE]
//
// Each run starts the program in a fresh process on a catalogue of 0, 212,000 or 1,000,000
// generated channels, in data folders of its own, and polls the screen every 10 ms until it has
// not changed for two seconds: the list is usable at the last change. The start of the empty
// catalogue is what a program needs before any catalogue work, so the ratio is
//   (start with N channels - start with none) / floor(N),
// where the floor is decrypt + inflate of the same file in a process of its own
// (catalogue_bench --fresh-child floor). The window's peak RSS (VmHWM once settled) is put
// against the floor's as well. Targets: time at most 2x the floor at both sizes, peak RSS at
// 1M at most 2.5x the floor's. Medians of five runs; empty starts, floors and starts alternate.

#include "bench_figures.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kPollMs = 10;
constexpr int kSettledMs = 2000;
constexpr int kTimeoutMs = 90000;
// A text cursor blinking, or a clock, is not the list arriving.
constexpr int kLeastChangedPixels = 400;

// CPU time the process has used, in ms (clock ticks of /proc/PID/stat).
double processCpuMs(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Whether at least `least` pixels differ. The poll runs beside the program it watches, so it
// skips equal rows with one memcmp and stops counting once it knows: its own CPU time would
// otherwise slow the start it measures.
bool pixelsChanged(const QImage& a, const QImage& b, int least) {
  if (a.size() != b.size() || a.format() != b.format()) return true;
  const size_t rowBytes = static_cast<size_t>(a.width()) * sizeof(QRgb);
  int changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(p, q, rowBytes) == 0) continue;
    for (int x = 0; x < a.width(); ++x) changed += p[x] != q[x] ? 1 : 0;
    if (changed >= least) return true;
  }
  return false;
}

struct StartRun {
  double usableMs = 0;
  double peakMiB = 0;
};

// Starts the program on catalogue (none: an empty one) and waits until the screen settles.
std::optional<StartRun> startProgram(const QString& program, const QString& catalogue) {
  QTemporaryDir home;
  if (!home.isValid()) return std::nullopt;
  const QString data = home.filePath(QStringLiteral("data"));
  QDir().mkpath(data + QStringLiteral("/Tellvane"));
  QDir().mkpath(home.filePath(QStringLiteral("config")));
  QDir().mkpath(home.filePath(QStringLiteral("run")));
  QFile::setPermissions(home.filePath(QStringLiteral("run")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!QFile::copy(catalogue, data + QStringLiteral("/Tellvane/channels.dat"))) return std::nullopt;

  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage before = screen->grabWindow(0).toImage();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), data);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  child.start(program, {});
  if (!child.waitForStarted(10000)) return std::nullopt;

  QImage last = before;
  qint64 lastChange = -1;
  qint64 idleSince = -1;  // no CPU used in the last poll
  double cpu = 0;
  while (clock.elapsed() < kTimeoutMs) {
    QThread::msleep(kPollMs);
    const QImage now = screen->grabWindow(0).toImage();
    const qint64 at = clock.elapsed();
    if (pixelsChanged(now, last, kLeastChangedPixels)) {
      lastChange = at;
      last = now;
    }
    const double used = processCpuMs(child.processId());
    if (used > cpu + 20) {  // working (a tick or two of noise aside)
      cpu = used;
      idleSince = -1;
    } else if (idleSince < 0) {
      idleSince = at;
    }
    if (lastChange >= 0 && at - lastChange >= kSettledMs && idleSince >= 0 && at - idleSince >= kSettledMs) break;
  }
  StartRun run{static_cast<double>(lastChange), static_cast<double>(peakRssKiB(child.processId())) / 1024.0};
  child.terminate();
  if (!child.waitForFinished(20000)) child.kill();
  child.waitForFinished(5000);
  if (lastChange < 0 || clock.elapsed() >= kTimeoutMs) return std::nullopt;
  return run;
}

struct FloorRun {
  double ms = 0;
  double peakMiB = 0;
};

std::optional<FloorRun> runFloor(const QString& catalogueBench, const QString& catalogue) {
  QProcess child;
  child.start(catalogueBench, {QStringLiteral("--fresh-child"), QStringLiteral("floor"), catalogue});
  if (!child.waitForFinished(120000) || child.exitCode() != 0) return std::nullopt;
  const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
  if (parts.size() != 3) return std::nullopt;
  return FloorRun{parts[0].toDouble(), parts[1].toDouble() / 1024.0};
}

bool writeCatalogueFile(const QString& path, int channels) {
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(packCatalogue(generateCatalogueEntries(channels, 7))) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString here = QCoreApplication::applicationDirPath();
  const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : here + QStringLiteral("/../src/app/tellvane");
  const QString catalogueBench = here + QStringLiteral("/catalogue_bench");
  QTemporaryDir dir;
  const QString empty = dir.filePath(QStringLiteral("channels-0.dat"));
  if (!dir.isValid() || !writeCatalogueFile(empty, 0)) return 1;

  std::printf("start to usable list of the real window (median of %d; screen polled every %d ms)\n", kRuns, kPollMs);
  for (int channels : {212000, 1000000}) {
    const QString path = dir.filePath(QStringLiteral("channels-%1.dat").arg(channels));
    if (!writeCatalogueFile(path, channels)) return 1;
    // The empty start is taken beside each floor and start, not once ahead of them: the machine's
    // state (caches, other load) drifts over the minutes of a run and would fall on one side only.
    std::vector<double> emptyMs, startMs, startPeak, floorMs, floorPeak;
    for (int run = 0; run < kRuns; ++run) {
      const auto none = startProgram(program, empty);
      const auto floor = runFloor(catalogueBench, path);
      const auto start = startProgram(program, path);
      if (!none || !floor || !start) return std::fprintf(stderr, "a run failed at %d channels\n", channels), 1;
      emptyMs.push_back(none->usableMs);
      floorMs.push_back(floor->ms);
      floorPeak.push_back(floor->peakMiB);
      startMs.push_back(start->usableMs);
      startPeak.push_back(start->peakMiB);
    }
    const double base = medianOf(emptyMs), sm = medianOf(startMs), fm = medianOf(floorMs), sp = medianOf(startPeak),
                 fp = medianOf(floorPeak);
    std::printf(
        "  %7d channels: start %.0f ms, above the empty start (%.0f ms) %.0f ms / floor %.0f ms = %.2fx "
        "(target <= 2.0); peak RSS %.0f MiB / %.0f MiB = %.2fx%s\n",
        channels, sm, base, sm - base, fm, (sm - base) / fm, sp, fp, sp / fp,
        channels == 1000000 ? " (target <= 2.5)" : "");
    std::fflush(stdout);
  }
  return 0;
}
