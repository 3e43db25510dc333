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

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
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

// A load generator light enough not to take the CPU from the servers it measures (the
// machine may have two cores for client, nginx and service together): one thread drives
// every keep-alive connection with epoll, sends a fixed request, reads each reply into a
// fixed buffer and keeps only its status, length and latency.
class LoadGenerator {
 public:
  LoadGenerator(int port, std::string path, size_t expectBytes, int connections)
      : port_(port), expect_(expectBytes), connections_(size_t(connections)) {
    request_ = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  }

  // Runs for `period`; adds the good replies' latencies to `latencies`. Returns their count.
  size_t run(std::chrono::milliseconds period, std::vector<double>& latencies) {
    const int ep = ::epoll_create1(EPOLL_CLOEXEC);
    for (Conn& c : connections_) open(ep, c);
    size_t good = 0;
    std::vector<char> buffer(256 * 1024);
    epoll_event events[64];
    const auto end = Clock::now() + period;
    while (Clock::now() < end) {
      const int n = ::epoll_wait(ep, events, 64, 50);
      for (int i = 0; i < n; ++i) {
        Conn& c = connections_[events[i].data.u64];
        if (!readReplies(c, buffer, latencies, good)) reopen(ep, c);
      }
    }
    for (Conn& c : connections_) close(c);
    ::close(ep);
    return good;
  }

 private:
  struct Conn {
    int fd = -1;
    Clock::time_point sent;
    std::string head;  // the reply head read so far
    bool inBody = false;
    size_t bodyLeft = 0;
    int status = 0;
    size_t length = 0;
    bool closeAfter = false;
  };

  void open(int ep, Conn& c) {
    c = Conn{};
    c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(c.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return close(c);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = uint64_t(&c - connections_.data());
    ::epoll_ctl(ep, EPOLL_CTL_ADD, c.fd, &e);
    send(c);
  }
  void close(Conn& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
  }
  void reopen(int ep, Conn& c) {
    close(c);
    open(ep, c);
  }
  void send(Conn& c) {
    c.sent = Clock::now();
    // A request this small goes out whole on a connection that has no reply pending.
    if (::send(c.fd, request_.data(), request_.size(), MSG_NOSIGNAL) != ssize_t(request_.size())) close(c);
  }

  // Reads what is there; false when the connection must be opened again.
  bool readReplies(Conn& c, std::vector<char>& buffer, std::vector<double>& latencies, size_t& good) {
    for (;;) {
      if (c.inBody) {
        if (!discardBody(c)) return false;
        if (c.bodyLeft > 0) return true;  // the rest has not arrived yet
        if (!finishReply(c, latencies, good)) return false;
        continue;
      }
      const ssize_t got = ::recv(c.fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got == 0) return false;
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      c.head.append(buffer.data(), size_t(got));
      const size_t end = c.head.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      // Body bytes that came with the head.
      const size_t extra = c.head.size() - (end + 4);
      c.head.resize(end + 2);
      if (!parseHead(c)) return false;
      if (extra > c.length) return false;  // nothing is pipelined here
      c.inBody = true;
      c.bodyLeft = c.length - extra;
    }
  }

  // A whole reply arrived: counts it and sends the next request. False when the connection
  // must be opened again.
  bool finishReply(Conn& c, std::vector<double>& latencies, size_t& good) {
    if (c.status == 200 && (expect_ == 0 || c.length == expect_)) {
      ++good;
      latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.sent).count());
    }
    if (c.closeAfter) return false;
    c.head.clear();
    c.inBody = false;
    send(c);
    return c.fd >= 0;
  }

  // The rest of a body is dropped in the kernel (MSG_TRUNC on TCP), not copied out: for
  // the catalogue this copy would otherwise be most of the client's work. False when the
  // connection ended.
  static bool discardBody(Conn& c) {
    while (c.bodyLeft > 0) {
      const ssize_t got = ::recv(c.fd, nullptr, c.bodyLeft, MSG_TRUNC | MSG_DONTWAIT);
      if (got == 0) return false;
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      c.bodyLeft -= size_t(got);
    }
    return true;
  }

  static bool parseHead(Conn& c) {
    if (c.head.compare(0, 9, "HTTP/1.1 ") != 0) return false;
    c.status = std::atoi(c.head.c_str() + 9);
    std::string lower = c.head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    const size_t length = lower.find("\r\ncontent-length:");
    if (length == std::string::npos) return false;  // every reply measured here has one
    c.length = size_t(std::strtoull(lower.c_str() + length + 17, nullptr, 10));
    c.closeAfter = lower.find("\r\nconnection: close") != std::string::npos;
    return true;
  }

  int port_;
  size_t expect_;
  std::string request_;
  std::vector<Conn> connections_;
};

Load Summarise(size_t count, std::vector<double>& latencies, double seconds) {
  std::sort(latencies.begin(), latencies.end());
  Load out;
  out.perSecond = double(count) / seconds;
  out.p99Ms =
      latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, size_t(double(latencies.size()) * 0.99))];
  return out;
}

// kConnections keep-alive clients sending `path` for kRun; good replies per second and p99.
Load HttpLoad(int port, const std::string& path) {
  std::vector<double> latencies;
  LoadGenerator load(port, path, 0, kConnections);
  const auto start = Clock::now();
  const size_t good = load.run(kRun, latencies);
  return Summarise(good, latencies, std::chrono::duration<double>(Clock::now() - start).count());
}

// One side of a comparison: a server, a path and the reply length a good reply has (0: any).
struct Side {
  int port;
  std::string path;
  size_t expectBytes;
};

// Both sides with the same client and the same number of connections, in short rounds taken
// in turn (a b b a a b ...), so whatever else runs on the machine falls on both alike. Each
// side gets kRun in all.
std::pair<Load, Load> Compare(const Side& a, const Side& b) {
  constexpr int kRounds = 6;
  const auto round = kRun / kRounds;
  LoadGenerator loadA(a.port, a.path, a.expectBytes, kConnections);
  LoadGenerator loadB(b.port, b.path, b.expectBytes, kConnections);
  std::vector<double> latenciesA, latenciesB;
  size_t goodA = 0, goodB = 0;
  double secondsA = 0, secondsB = 0;
  auto measure = [&](LoadGenerator& load, std::vector<double>& latencies, size_t& good, double& seconds) {
    const auto start = Clock::now();
    good += load.run(round, latencies);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (int i = 0; i < kRounds; ++i) {
    if ((i + 1) / 2 % 2 == 0) {
      measure(loadA, latenciesA, goodA, secondsA);
      measure(loadB, latenciesB, goodB, secondsB);
    } else {
      measure(loadB, latenciesB, goodB, secondsB);
      measure(loadA, latenciesA, goodA, secondsA);
    }
  }
  return {Summarise(goodA, latenciesA, secondsA), Summarise(goodB, latenciesB, secondsB)};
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
    // nginx alone sends the very file the front sends for get.php (a second name for it), so
    // the two sides of the download ratio read the same bytes from the same pages.
    const auto redirect = service->get("/service/get.php?key=bench");
    const auto name = redirect.headers.find("X-Accel-Redirect");
    if (name == redirect.headers.end() ||
        ::link((dir + "/framed/" + name->second.substr(options.catalogueRedirect.size())).c_str(),
               (dir + "/media/catalogue.bin").c_str()) != 0)
      std::fprintf(stderr, "cannot give the framed catalogue a name under media/\n");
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

void BM_NoticesThroughFrontVsDirect(benchmark::State& state) {
  if (!gSetup->front) {
    gResults["direct"] = HttpLoad(gSetup->service->port(), kNotice).perSecond;
    return state.SkipWithError(gSetup->whyNoFront.c_str());
  }
  for (auto _ : state) {
    const auto [front, direct] =
        Compare({gSetup->front->httpPort(), kNotice, 0}, {gSetup->service->port(), kNotice, 0});
    gResults["front"] = front.perSecond;
    gResults["direct"] = direct.perSecond;
  }
  state.counters["front_per_s"] = gResults["front"];
  state.counters["direct_per_s"] = gResults["direct"];
}

// The catalogue through get.php (the service answers, nginx sends the framed file) against
// nginx sending the same bytes from a plain file location.
void BM_DownloadsThroughFrontVsNginxAlone(benchmark::State& state) {
  if (!gSetup->front) return state.SkipWithError(gSetup->whyNoFront.c_str());
  const size_t size = gSetup->framed.size();
  for (auto _ : state) {
    const auto [front, alone] = Compare({gSetup->front->httpPort(), "/service/get.php?key=bench", size},
                                        {gSetup->front->httpPort(), "/media/catalogue.bin", size});
    gResults["download_front"] = front.perSecond;
    gResults["download_nginx"] = alone.perSecond;
  }
  state.counters["front_per_s"] = gResults["download_front"];
  state.counters["alone_per_s"] = gResults["download_nginx"];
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
BENCHMARK(BM_NoticesThroughFrontVsDirect)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadsThroughFrontVsNginxAlone)->Iterations(1)->Unit(benchmark::kMillisecond);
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
