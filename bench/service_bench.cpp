// The reference service under load on loopback, reported as ratios measured in this run:
//   notices/s through the service (SQLite, 16 keep-alive connections) vs the store alone;
//   notices/s through the nginx front vs straight to the service;
//   catalogue downloads through the front vs nginx sending the same file with no service;
//   p99 notice latency with 32 slow clients connected vs without them.
// nginx parts are left out (and said so) where nginx is not installed.

#include "catalogue_file.h"
#include "catalogue_generate.h"
#include "deploy_harness.h"
#include "raw_client.h"
#include "service_fixture.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRun = std::chrono::milliseconds(1500);
constexpr int kConnections = 16;

std::map<std::string, double> gResults;

struct Load {
  double perSecond = 0;
  double p99Ms = 0;
};

// kConnections keep-alive clients sending `path` for kRun; requests per second and p99.
Load HttpLoad(int port, const std::string& path, size_t expectBytes = 0, int connections = kConnections) {
  std::atomic<bool> stop{false};
  std::vector<std::vector<double>> latencies(static_cast<size_t>(connections));
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int i = 0; i < connections; ++i) {
    threads.emplace_back([&, i] {
      httplib::Client c("127.0.0.1", port);
      c.set_keep_alive(true);
      c.set_url_encode(false);
      while (!stop) {
        const auto t0 = Clock::now();
        auto r = c.Get(path);
        if (!r || r->status != 200 || (expectBytes && r->body.size() != expectBytes)) continue;
        latencies[size_t(i)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      }
    });
  }
  std::this_thread::sleep_for(kRun);
  stop = true;
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  Load out;
  out.perSecond = double(all.size()) / seconds;
  out.p99Ms = all.empty() ? 0 : all[std::min(all.size() - 1, size_t(double(all.size()) * 0.99))];
  return out;
}

void BM_StoreInProcess(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir dir;
    std::string error;
    auto store = NoticeStore::Open(dir.path().toStdString() + "/n.sqlite", NoticeStore::Mode::kReadWrite, &error);
    std::atomic<bool> stop{false};
    std::atomic<int64_t> done{0};
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int i = 0; i < kConnections; ++i)
      threads.emplace_back([&] {
        while (!stop)
          if (store->record(RatingNotice{10, 4}, 0) == NoticeStore::Outcome::kStored) ++done;
      });
    std::this_thread::sleep_for(kRun);
    stop = true;
    for (auto& t : threads) t.join();
    gResults["store"] = double(done) / std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["notices_per_s"] = gResults["store"];
  }
}

// Everything the HTTP comparisons share: one service (SQLite) and, when nginx runs, the front.
struct Setup {
  QTemporaryDir temp;
  std::unique_ptr<RunningService> service;
  std::unique_ptr<NginxFront> front;
  std::string framed;
  std::string whyNoFront;

  Setup() {
    ServiceOptions options;
    options.ratePerSecond = 1e9;
    options.rateBurst = 1e9;
    options.maxConnectionsPerAddress = 0;
    options.trustedFront = "127.0.0.1";
    const std::string dir = temp.path().toStdString();
    ::chmod(dir.c_str(), 0755);
    ::mkdir((dir + "/framed").c_str(), 0755);
    ::mkdir((dir + "/media").c_str(), 0755);
    ::mkdir((dir + "/front").c_str(), 0755);
    options.framedDir = dir + "/framed";
    options.catalogueRedirect = "/_framed/";
    service = std::make_unique<RunningService>(GenerateCatalogueSource(100000, 4), options);
    QFile file(service->cataloguePath());
    file.open(QIODevice::ReadOnly);
    framed = FrameReply(kReplyCatalogue, file.readAll().toStdString());
    std::ofstream(dir + "/media/catalogue.bin", std::ios::binary) << framed;
    FrontSettings settings;
    settings.templatePath = TELLVANE_SOURCE_DIR "/deploy/tellvane-front.conf";
    settings.dir = dir + "/front";
    settings.servicePorts = {service->port()};
    settings.framedDir = dir + "/framed";
    settings.mediaDir = dir + "/media";
    front = std::make_unique<NginxFront>();
    if (!front->start(settings, &whyNoFront)) front.reset();
  }
};
Setup* gSetup = nullptr;

const std::string kNotice = "/service/rate.php?rating=4&id=10";

void BM_NoticesDirect(benchmark::State& state) {
  for (auto _ : state) gResults["direct"] = HttpLoad(gSetup->service->port(), kNotice).perSecond;
  state.counters["notices_per_s"] = gResults["direct"];
}

void BM_NoticesThroughFront(benchmark::State& state) {
  if (!gSetup->front) return state.SkipWithError(gSetup->whyNoFront.c_str());
  for (auto _ : state) gResults["front"] = HttpLoad(gSetup->front->httpPort(), kNotice).perSecond;
  state.counters["notices_per_s"] = gResults["front"];
}

void BM_DownloadsThroughFront(benchmark::State& state) {
  if (!gSetup->front) return state.SkipWithError(gSetup->whyNoFront.c_str());
  for (auto _ : state)
    gResults["download_front"] =
        HttpLoad(gSetup->front->httpPort(), "/service/get.php?key=bench", gSetup->framed.size(), 8).perSecond;
  state.counters["downloads_per_s"] = gResults["download_front"];
}

void BM_DownloadsNginxAlone(benchmark::State& state) {
  if (!gSetup->front) return state.SkipWithError(gSetup->whyNoFront.c_str());
  for (auto _ : state)
    gResults["download_nginx"] =
        HttpLoad(gSetup->front->httpPort(), "/media/catalogue.bin", gSetup->framed.size(), 8).perSecond;
  state.counters["downloads_per_s"] = gResults["download_nginx"];
}

void BM_NoticeLatencyQuiet(benchmark::State& state) {
  for (auto _ : state) gResults["p99_quiet"] = HttpLoad(gSetup->service->port(), kNotice).p99Ms;
  state.counters["p99_ms"] = gResults["p99_quiet"];
}

// 32 slow clients, each from an address of its own: 16 send a request head a byte at a
// time, 16 ask for the catalogue and read none of it.
void BM_NoticeLatencyWithSlowClients(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 32; ++i) {
      slow.push_back(std::make_unique<RawClient>(gSetup->service->port(), "127.0.0." + std::to_string(2 + i)));
      slow.back()->send(i % 2 ? "G" : "GET /service/get.php?key=slow HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
      while (!stop) {
        for (size_t i = 1; i < slow.size(); i += 2) slow[i]->send("E");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    gResults["p99_slow"] = HttpLoad(gSetup->service->port(), kNotice).p99Ms;
    stop = true;
    trickle.join();
  }
  state.counters["p99_ms"] = gResults["p99_slow"];
}

BENCHMARK(BM_StoreInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticesDirect)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticesThroughFront)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadsThroughFront)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadsNginxAlone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticeLatencyQuiet)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticeLatencyWithSlowClients)->Iterations(1)->Unit(benchmark::kMillisecond);

void Ratio(const char* text, const char* a, const char* b, double target, bool atMost) {
  if (!gResults.count(a) || !gResults.count(b) || gResults[b] == 0) {
    std::printf("%-62s not measured\n", text);
    return;
  }
  const double r = gResults[a] / gResults[b];
  std::printf("%-62s %6.2fx (target %s %.2fx)\n", text, r, atMost ? "<=" : ">=", target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Setup setup;
  gSetup = &setup;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nRatios measured in this run:\n");
  Ratio("notices/s through the service (SQLite) / in-process store", "direct", "store", 0.25, false);
  Ratio("notices/s through nginx / straight to the service", "front", "direct", 0.8, false);
  Ratio("catalogue downloads through nginx / nginx sending the file", "download_front", "download_nginx", 0.9, false);
  Ratio("p99 notice latency with 32 slow clients / without", "p99_slow", "p99_quiet", 2.0, true);
  gSetup = nullptr;
  benchmark::Shutdown();
  return 0;
}
