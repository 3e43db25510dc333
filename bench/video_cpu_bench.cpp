// CPU while playing a 720p H.264 stream, through our player in a window (mpv's software
// renderer, and its OpenGL renderer), next to the mpv program on the same stream, window size
// and machine, in one run. Each pass samples the process's CPU time (all threads) for 20 s,
// starting 2 s after the start. Target: ours <= 1.2x mpv where there is no hardware OpenGL.
// Needs an X server (run under xvfb-run), ffmpeg and, for the comparison, the mpv program.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/video_cpu_bench

#include "../tests/player/loopback_media.h"
#include "player/mpv_player.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int kWarmUpMs = 2000;
constexpr int kSampleMs = 20000;
constexpr int kWidth = 960;
constexpr int kHeight = 540;

std::string* streamUrl = nullptr;
std::map<std::string, double> cpuShare;  // pass name -> share of one core

void exitWithError(const char* what) {
  std::fprintf(stderr, "video_cpu_bench: %s\n", what);
  std::exit(1);
}

// utime + stime of a process, in seconds.
double processCpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // Fields after the command name in parentheses (which may hold spaces).
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the event loop (sleeping while there is nothing to do) for ms.
void spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// CPU share of pid over the sample window, the event loop running meanwhile.
double sampleCpu(qint64 pid) {
  spin(kWarmUpMs);
  const double before = processCpuSeconds(pid);
  QElapsedTimer wall;
  wall.start();
  spin(kSampleMs);
  const double after = processCpuSeconds(pid);
  if (before < 0 || after < 0) exitWithError("cannot read the process's CPU time");
  return (after - before) / (wall.elapsed() / 1000.0);
}

void runOurs(benchmark::State& state, VideoRenderer renderer, const char* name) {
  for (auto _ : state) {
    QMainWindow window;
    auto* panel = new QFrame(&window);
    window.setCentralWidget(panel);
    window.resize(kWidth, kHeight);
    window.show();
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.videoRenderer = renderer;
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options);
    if (!player) exitWithError("libmpv did not start");
    player->attachVideo(panel);
    player->setUrl(QString::fromStdString(*streamUrl));
    player->play();
    const double share = sampleCpu(QCoreApplication::applicationPid());
    if (player->status() != QLatin1String("Playing")) exitWithError("our player is not playing");
    if (!player->videoWidget()) exitWithError("no video surface");
    cpuShare[name] = share;
    state.counters["cpu_of_a_core"] = share;
    // A cheap pass that drops frames would not be cheap at all.
    state.counters["frames_dropped"] = player->engineProperty("frame-drop-count").toDouble() +
                                       player->engineProperty("decoder-frame-drop-count").toDouble();
    state.SetIterationTime(share);
  }
}

void runMpv(benchmark::State& state, const QStringList& extra, const char* name) {
  const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
  if (mpv.isEmpty()) {
    state.SkipWithError("the mpv program is not installed");
    return;
  }
  for (auto _ : state) {
    QProcess process;
    QStringList args = {QStringLiteral("--no-config"), QStringLiteral("--ao=null"),
                        QStringLiteral("--geometry=%1x%2").arg(kWidth).arg(kHeight), QStringLiteral("--ytdl=no"),
                        QStringLiteral("--really-quiet")};
    args << extra << QString::fromStdString(*streamUrl);
    process.start(mpv, args);
    if (!process.waitForStarted()) exitWithError("mpv did not start");
    const double share = sampleCpu(process.processId());
    if (process.state() != QProcess::Running) exitWithError("mpv ended before the sample was taken");
    process.kill();
    process.waitForFinished();
    cpuShare[name] = share;
    state.counters["cpu_of_a_core"] = share;
    state.SetIterationTime(share);
  }
}

void BM_Ours_SoftwareRenderer(benchmark::State& s) { runOurs(s, VideoRenderer::Software, "ours_sw"); }
void BM_Ours_OpenGLRenderer(benchmark::State& s) { runOurs(s, VideoRenderer::OpenGL, "ours_gl"); }
void BM_Ours_Auto(benchmark::State& s) { runOurs(s, VideoRenderer::Auto, "ours_auto"); }
void BM_Mpv_DefaultOutput(benchmark::State& s) { runMpv(s, {}, "mpv"); }
void BM_Mpv_X11Output(benchmark::State& s) { runMpv(s, {QStringLiteral("--vo=x11")}, "mpv_x11"); }

// One iteration each: a pass is 22 s of playback. The "time" is the share of a core.
BENCHMARK(BM_Ours_Auto)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Mpv_DefaultOutput)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Mpv_X11Output)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Ours_SoftwareRenderer)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Ours_OpenGLRenderer)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) exitWithError("needs an X server (run under xvfb-run)");
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("720p.ts"));
  // 30 s of 1280x720 at 30 frames per second, H.264, in MPEG-TS (streams without an index).
  const int made = QProcess::execute(
      QStringLiteral("ffmpeg"),
      {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
       QStringLiteral("-i"), QStringLiteral("testsrc2=size=1280x720:rate=30"), QStringLiteral("-t"),
       QStringLiteral("30"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
       QStringLiteral("veryfast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-f"),
       QStringLiteral("mpegts"), file});
  QFile media(file);
  if (made != 0 || !media.open(QIODevice::ReadOnly)) exitWithError("ffmpeg could not make the 720p stream");
  LoopbackMediaServer server;
  server.serve("/720p.ts", media.readAll().toStdString(), "video/mp2t");
  std::string url = server.url("/720p.ts");
  streamUrl = &url;

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  auto ratio = [](const char* ours, const char* theirs) {
    if (!cpuShare.count(ours) || !cpuShare.count(theirs) || cpuShare[theirs] <= 0) return;
    std::printf("%-10s %5.1f%% of a core / %-8s %5.1f%% = %.2fx\n", ours, 100 * cpuShare[ours], theirs,
                100 * cpuShare[theirs], cpuShare[ours] / cpuShare[theirs]);
  };
  std::printf("\nCPU while playing 720p H.264 (target: ours <= 1.2x mpv without hardware OpenGL)\n");
  for (const char* ours : {"ours_auto", "ours_sw", "ours_gl"})
    for (const char* theirs : {"mpv", "mpv_x11"}) ratio(ours, theirs);
  return 0;
}
