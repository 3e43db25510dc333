// Start to "Playing" for a WAV served on loopback, through our player layer (the player's
// Start button, mpv's events drained on the GUI thread, status texts) next to bare libmpv's
// loadfile -> PLAYBACK_RESTART on a handle of its own, same stream, same run. Target: <= 1.2x.
// BM_Paired times the two back to back in every iteration (alternating which goes first);
// the median per-pair ratio and the ratio of the totals are printed last. The two separate
// blocks run one after the other and drift with the machine's load. BM_SelectWhilePlaying
// times the selection of another row while a stream plays (no waiting on mpv). BM_MetafilePaired
// times a start through an ASX metafile against the stream itself (target: at most 50 ms added).

#include "../tests/player/loopback_media.h"
#include "player/mpv_library.h"
#include "player/mpv_player.h"
#include "player/player.h"
#include "player/player_version.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Fixture {
  LoopbackMediaServer server;
  std::string url;
  std::string asxUrl;
  std::unique_ptr<Player> player;
  const MpvApi* api = nullptr;
  mpv_handle* bare = nullptr;
};

Fixture* fixture = nullptr;

void exitWithError(const char* what) {
  std::fprintf(stderr, "player_bench: %s\n", what);
  std::exit(1);
}

MpvPlayer& mpvEngine() { return *static_cast<MpvPlayer*>(fixture->player->engine()); }

void waitUntil(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!done()) {
    QCoreApplication::processEvents();
    if (Clock::now() > deadline) exitWithError("timed out");
    QThread::usleep(200);
  }
}

double ourStartToPlaying(const std::string& url) {
  Fixture& f = *fixture;
  f.player->load(QString::fromStdString(url));  // what selecting the row does
  const auto start = Clock::now();
  f.player->startOrStop();
  while (!mpvEngine().status().contains(QLatin1String("Playing")))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  f.player->startOrStop();  // stop; wait until mpv is idle again (untimed)
  waitUntil([] { return mpvEngine().engineProperty("idle-active") == QLatin1String("yes"); });
  return seconds;
}

mpv_event_id waitBareEvent(mpv_event_id wanted) {
  for (;;) {
    const mpv_event* event = fixture->api->wait_event(fixture->bare, 10);
    if (event->event_id == MPV_EVENT_NONE) exitWithError("bare libmpv timed out");
    if (event->event_id == wanted) return wanted;
    if (event->event_id == MPV_EVENT_END_FILE && wanted == MPV_EVENT_PLAYBACK_RESTART)
      exitWithError("bare libmpv could not play the stream");
  }
}

double bareLoadToRestart() {
  Fixture& f = *fixture;
  const char* load[] = {"loadfile", f.url.c_str(), "replace", nullptr};
  const auto start = Clock::now();
  f.api->command_async(f.bare, 0, load);
  waitBareEvent(MPV_EVENT_PLAYBACK_RESTART);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const char* stop[] = {"stop", nullptr};
  f.api->command_async(f.bare, 0, stop);
  waitBareEvent(MPV_EVENT_END_FILE);
  waitUntil([&f] {
    char* idle = f.api->get_property_string(f.bare, "idle-active");
    const bool yes = idle && std::string(idle) == "yes";
    f.api->free(idle);
    return yes;
  });
  return seconds;
}

double ourStartToPlaying() { return ourStartToPlaying(fixture->url); }

void BM_OurLayer_StartToPlaying(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(ourStartToPlaying());
}

// The same stream reached through an ASX metafile (served as video/x-ms-asf) against the stream
// itself, back to back in every iteration: what reading the metafile adds to a start.
std::vector<double> metafileAddedMs;
double metafileTotal = 0, directTotal = 0;

void BM_MetafilePaired(benchmark::State& state) {
  bool metafileFirst = true;
  for (auto _ : state) {
    double metafile, direct;
    if (metafileFirst) {
      metafile = ourStartToPlaying(fixture->asxUrl);
      direct = ourStartToPlaying();
    } else {
      direct = ourStartToPlaying();
      metafile = ourStartToPlaying(fixture->asxUrl);
    }
    metafileFirst = !metafileFirst;
    metafileAddedMs.push_back((metafile - direct) * 1000);
    metafileTotal += metafile;
    directTotal += direct;
    state.SetIterationTime(metafile + direct);
  }
}

void BM_BareLibmpv_LoadfileToRestart(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(bareLoadToRestart());
}

// Selecting another row while a stream plays: the call that loads the new address (and ends
// the playing stream) must return at once, whatever mpv is doing.
void BM_SelectWhilePlaying(benchmark::State& state) {
  Fixture& f = *fixture;
  const QString other = QString::fromStdString(f.url) + QStringLiteral("?other");
  for (auto _ : state) {
    f.player->load(QString::fromStdString(f.url));
    f.player->startOrStop();
    while (!mpvEngine().status().contains(QLatin1String("Playing")))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto start = Clock::now();
    f.player->load(other);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    waitUntil([] { return mpvEngine().engineProperty("idle-active") == QLatin1String("yes"); });
  }
}

std::vector<double> pairedRatios;
double pairedOurs = 0, pairedBare = 0;

void BM_Paired(benchmark::State& state) {
  bool oursFirst = true;
  for (auto _ : state) {
    double ours, bare;
    if (oursFirst) {
      ours = ourStartToPlaying();
      bare = bareLoadToRestart();
    } else {
      bare = bareLoadToRestart();
      ours = ourStartToPlaying();
    }
    oursFirst = !oursFirst;
    pairedRatios.push_back(ours / bare);
    pairedOurs += ours;
    pairedBare += bare;
    state.SetIterationTime(ours + bare);
  }
}

BENCHMARK(BM_OurLayer_StartToPlaying)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_BareLibmpv_LoadfileToRestart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_SelectWhilePlaying)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_Paired)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_MetafilePaired)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  // No window is shown: audio only, as in the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);

  Fixture f;
  fixture = &f;
  f.server.serve("/radio.wav", makeWav(120), "audio/wav");
  f.url = f.server.url("/radio.wav");
  f.server.serve("/radio.asx",
                 "<ASX version=\"3.0\"><Entry><Title>Radio</Title><Ref href=\"" + f.url + "\"/></Entry></ASX>",
                 "video/x-ms-asf");
  f.asxUrl = f.server.url("/radio.asx");
  MpvPlayerOptions options;
  options.audioOutput = QStringLiteral("null");
  if (playerApiVersion(kDefaultPlayerLibrary) < kMinimumPlayerApiVersion) exitWithError("no usable libmpv");
  f.player = std::make_unique<Player>([options] { return MpvPlayer::create(options); });
  // The engine is made by the first selection, before Start is pressed: a one-off cost of that
  // click, outside every Start-to-Playing time below.
  const auto selectStart = Clock::now();
  f.player->load(QString::fromStdString(f.url));
  const double firstSelection = std::chrono::duration<double>(Clock::now() - selectStart).count();
  if (!f.player->engine()) exitWithError("the first selection made no engine");

  // The bare handle gets the options that matter for a load, as ours has them.
  f.api = loadMpvApi(kDefaultPlayerLibrary);
  f.bare = f.api->create();
  for (const auto& [name, value] : {std::pair{"vo", "null"},
                                    {"ao", "null"},
                                    {"ytdl", "no"},
                                    {"idle", "yes"},
                                    {"audio-fallback-to-null", "yes"},
                                    {"network-timeout", "20"},
                                    {"load-scripts", "no"}})
    f.api->set_option_string(f.bare, name, value);
  if (f.api->initialize(f.bare) < 0) exitWithError("bare libmpv did not start");

  for (int i = 0; i < 5; ++i) {  // warm both up: first loads initialise FFmpeg's demuxers
    ourStartToPlaying();
    bareLoadToRestart();
  }
  benchmark::RunSpecifiedBenchmarks();

  if (!pairedRatios.empty()) {
    std::sort(pairedRatios.begin(), pairedRatios.end());
    std::printf(
        "\nStart to Playing, our layer / bare libmpv over %zu paired runs (target <= 1.2x):\n"
        "  median of the per-pair ratios %.3fx, ratio of the totals %.3fx\n",
        pairedRatios.size(), pairedRatios[pairedRatios.size() / 2], pairedOurs / pairedBare);
  }
  if (!metafileAddedMs.empty()) {
    std::sort(metafileAddedMs.begin(), metafileAddedMs.end());
    std::printf(
        "\nStart to Playing through an ASX metafile / the stream directly over %zu paired runs (target: at most\n"
        "50 ms added): median added %.1f ms, ratio of the totals %.3fx\n",
        metafileAddedMs.size(), metafileAddedMs[metafileAddedMs.size() / 2], metafileTotal / directTotal);
  }
  std::printf("First selection, which loads libmpv and starts the engine: %.1f ms\n", firstSelection * 1000);
  f.player.reset();
  f.api->terminate_destroy(f.bare);
  benchmark::Shutdown();
  return 0;
}
