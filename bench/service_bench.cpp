// The reference service under load on loopback, reported as ratios measured in this run:
//   notices/s through the service (SQLite, 16 keep-alive connections) vs the store alone;
//   notices/s through the nginx front (to the service's UNIX socket, as deployed on one
//   machine) vs straight to the service, the service doing the same work for both;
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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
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

// Request ids of the form the front makes them (deploy/tellvane-front.conf): the time in
// milliseconds, the process, a connection number, the request's number on that connection and
// the host. The store's index takes them in about the order they come, as it takes the front's.
class RequestIds {
 public:
  RequestIds() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    suffix_ = "-" + std::to_string(::getpid()) + "-";
    host_ = host;
  }
  // The id of the request-th request on connection `connection`.
  std::string make(uint64_t connection, uint64_t request) const {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    char time[32];
    std::snprintf(time, sizeof time, "%lld.%03lld", static_cast<long long>(ms / 1000),
                  static_cast<long long>(ms % 1000));
    std::string id = time + suffix_ + std::to_string(connection) + "-" + std::to_string(request) + "-" + host_;
    id.resize(std::min<size_t>(id.size(), 64));
    return id;
  }
  // A connection number no other connection of this process has had.
  static uint64_t nextConnection() {
    static std::atomic<uint64_t> last{0};
    return ++last;
  }

 private:
  std::string suffix_, host_;
};

// A load generator light enough not to take the CPU from the servers it measures (the
// machine may have two cores for client, nginx and service together): one thread drives
// every keep-alive connection with epoll, sends one small request, reads each reply into a
// fixed buffer and keeps only its status, length and latency. Connections stay open from one
// run to the next, so short rounds measure requests, not connection set-up.
class LoadGenerator {
 public:
  // withRequestId: every request carries a fresh X-Request-Id of the form the front makes, so
  // the service records it as it records a notice from the front.
  LoadGenerator(int port, const std::string& path, size_t expectBytes, int connections, bool withRequestId = false)
      : port_(port), epoll_(::epoll_create1(EPOLL_CLOEXEC)), connections_(size_t(connections)) {
    setRequest(path, expectBytes, withRequestId);
  }
  ~LoadGenerator() {
    for (Conn& c : connections_) close(c);
    ::close(epoll_);
  }
  LoadGenerator(const LoadGenerator&) = delete;
  LoadGenerator& operator=(const LoadGenerator&) = delete;

  // What the next runs send, on the same connections; expectBytes: the length of a good reply (0: any).
  void setRequest(const std::string& path, size_t expectBytes, bool withRequestId) {
    expect_ = expectBytes;
    withRequestId_ = withRequestId;
    request_ = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!withRequestId_) request_ += "\r\n";
  }

  // Sends until every connection has had a reply, then for `period`, and counts the good
  // replies that arrive within the period (their latencies go to `latencies`): every
  // connection is busy by then, so the count does not depend on how long the first replies
  // take. Replies still owed at the end are awaited, uncounted, so the next run (of either
  // side of a comparison) starts with nothing in flight.
  size_t run(std::chrono::milliseconds period, std::vector<double>& latencies) {
    good_ = 0;
    replies_ = 0;
    latencies_ = &latencies;
    active_ = true;
    period_ = period;
    begin_ = end_ = Clock::time_point::max();
    unanswered_ = connections_.size();
    for (Conn& c : connections_) {
      c.answered = false;
      c.fd < 0 ? open(c) : send(c);
    }
    const auto giveUp = Clock::now() + std::chrono::seconds(2) + period;
    while (Clock::now() < std::min(end_, giveUp)) poll();
    active_ = false;
    const auto drained = Clock::now() + std::chrono::seconds(1);
    auto owed = [&] {
      return std::any_of(connections_.begin(), connections_.end(), [](const Conn& c) { return c.waiting; });
    };
    while (owed() && Clock::now() < drained) poll();
    for (Conn& c : connections_)
      if (c.waiting) close(c);
    return good_;
  }
  // Every reply the last run received, the awaited ones included: the requests its servers
  // did the work of.
  size_t replies() const { return replies_; }

 private:
  struct Conn {
    int fd = -1;
    bool waiting = false;   // a request is out and its reply not yet whole
    bool answered = false;  // a reply came in this run
    Clock::time_point sent;
    uint64_t number = 0;    // as the front numbers its client connections
    uint64_t requests = 0;  // sent on it
    std::string head;       // the reply head read so far
    bool inBody = false;
    size_t bodyLeft = 0;
    int status = 0;
    size_t length = 0;
    bool closeAfter = false;
  };

  void poll() {
    epoll_event events[64];
    const int n = ::epoll_wait(epoll_, events, 64, 20);
    for (int i = 0; i < n; ++i) {
      Conn& c = connections_[events[i].data.u64];
      if (c.fd >= 0 && !readReplies(c)) reopen(c);
    }
  }

  // Connects and, during a run, sends the first request.
  void open(Conn& c) {
    c = Conn{};
    c.number = RequestIds::nextConnection();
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
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &e);
    if (active_) send(c);
  }
  void close(Conn& c) {
    if (c.fd >= 0) ::close(c.fd);  // closing also takes it out of the epoll set
    c.fd = -1;
    c.waiting = false;
  }
  void reopen(Conn& c) {
    close(c);
    open(c);
  }
  void send(Conn& c) {
    const std::string* request = &request_;
    ++c.requests;
    if (withRequestId_) {
      withId_.assign(request_).append("X-Request-Id: ").append(ids_.make(c.number, c.requests)).append("\r\n\r\n");
      request = &withId_;
    }
    c.sent = Clock::now();
    c.waiting = true;
    // A request this small goes out whole on a connection that has no reply pending.
    if (::send(c.fd, request->data(), request->size(), MSG_NOSIGNAL) != ssize_t(request->size())) close(c);
  }

  // Reads what is there; false when the connection must be opened again.
  bool readReplies(Conn& c) {
    for (;;) {
      if (c.inBody) {
        if (!discardBody(c)) return false;
        if (c.bodyLeft > 0) return true;  // the rest has not arrived yet
        if (!finishReply(c)) return false;
        if (!c.waiting) return true;
        continue;
      }
      const ssize_t got = ::recv(c.fd, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
      if (got == 0) return false;
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
      c.head.append(buffer_.data(), size_t(got));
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

  // A whole reply arrived: during a run, counts it and sends the next request. False when the
  // connection must be opened again.
  bool finishReply(Conn& c) {
    c.waiting = false;
    ++replies_;
    const auto now = Clock::now();
    if (!c.answered) {
      c.answered = true;
      if (--unanswered_ == 0) {
        begin_ = now;
        end_ = now + period_;
      }
    }
    if (now >= begin_ && now < end_ && c.status == 200 && (expect_ == 0 || c.length == expect_)) {
      ++good_;
      latencies_->push_back(std::chrono::duration<double, std::milli>(now - c.sent).count());
    }
    if (c.closeAfter) return false;
    c.head.clear();
    c.inBody = false;
    if (!active_) return true;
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
  size_t expect_ = 0;
  bool withRequestId_ = false;
  int epoll_;
  RequestIds ids_;
  std::string request_;  // without its request id and final empty line when it has one
  std::string withId_;
  std::vector<Conn> connections_;
  // Heads only: a larger read would copy the start of every catalogue out of the kernel and
  // into the head, work the servers measured here do not cause.
  std::vector<char> buffer_ = std::vector<char>(4096);
  bool active_ = false;  // sending: a run before its end
  std::chrono::milliseconds period_{0};
  Clock::time_point begin_, end_;  // of the period counted
  size_t unanswered_ = 0;          // connections still waiting for their first reply of the run
  size_t good_ = 0, replies_ = 0;
  std::vector<double>* latencies_ = nullptr;
};

Load summarise(size_t count, std::vector<double>& latencies, double seconds) {
  std::sort(latencies.begin(), latencies.end());
  Load out;
  out.perSecond = double(count) / seconds;
  out.p99Ms =
      latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, size_t(double(latencies.size()) * 0.99))];
  return out;
}

// kConnections keep-alive clients sending `path` for kRun; good replies per second and p99.
Load httpLoad(int port, const std::string& path, bool withRequestId = false) {
  std::vector<double> latencies;
  LoadGenerator load(port, path, 0, kConnections, withRequestId);
  const size_t good = load.run(kRun, latencies);
  return summarise(good, latencies, std::chrono::duration<double>(kRun).count());
}

// One side of a comparison: a server, a path, the reply length a good reply has (0: any),
// and whether the client sends request ids.
struct Side {
  int port;
  std::string path;
  size_t expectBytes;
  bool withRequestId = false;
};

// CPU time used so far by this process (the client and the in-process service), seconds.
double selfCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// CPU time used so far by the processes of a group (nginx's master and workers), seconds;
// from the scheduler's nanosecond counts, as the tick counts are too coarse for short rounds.
double groupCpuSeconds(pid_t group) {
  if (group <= 0) return 0;
  double total = 0;
  QDir proc(QStringLiteral("/proc"));
  for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t pid = pid_t(name.toInt(&number));
    if (!number || ::getpgid(pid) != group) continue;
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) total += stat.readLine().split(' ').value(0).toDouble() * 1e-9;
  }
  return total;
}

struct Comparison {
  Load a, b;                   // over all measured rounds
  std::vector<double> ratios;  // a's rate / b's rate, one per pair of rounds, sorted
  double median() const { return ratios.empty() ? 0 : ratios[ratios.size() / 2]; }
  // Microseconds of CPU per reply: this process, and the group `other` (nginx).
  double selfUsA = 0, selfUsB = 0, otherUsA = 0, otherUsB = 0;
};

// Both sides with the same client and the same number of connections, in short rounds taken
// in pairs, alternating which side goes first (a b, b a, a b ...), so whatever else runs on
// the machine falls on both alike; the ratio is taken per pair and its median reported. A
// round of each side first warms connections, caches and nginx's upstream pool unmeasured.
// Each side gets `total` measured in all, in `pairs` rounds: odd, so the median is one pair's
// ratio; more pairs of shorter rounds follow the machine's other load more closely, fewer
// longer ones suit long replies. `other`: a process group (nginx) whose CPU is counted too.
Comparison compareSides(const Side& a, const Side& b, int pairs, std::chrono::milliseconds total, pid_t other = 0) {
  const auto round = total / pairs;
  // Two sides on one server take turns on the same connections: nginx gives each connection
  // to one of its workers, and two sets of connections would be split between them differently.
  LoadGenerator loadA(a.port, a.path, a.expectBytes, kConnections, a.withRequestId);
  std::unique_ptr<LoadGenerator> ownB;
  if (b.port != a.port)
    ownB = std::make_unique<LoadGenerator>(b.port, b.path, b.expectBytes, kConnections, b.withRequestId);
  LoadGenerator& loadB = ownB ? *ownB : loadA;
  struct Tally {
    std::vector<double> latencies;
    size_t good = 0, replies = 0;
    double seconds = 0, self = 0, other = 0;
  } tallyA, tallyB;
  auto measure = [&](LoadGenerator& load, const Side& side, Tally& tally) {
    if (!ownB) load.setRequest(side.path, side.expectBytes, side.withRequestId);
    // The /proc scan stays outside the CPU times measured.
    const double other0 = groupCpuSeconds(other);
    const double self0 = selfCpuSeconds();
    const size_t good = load.run(round, tally.latencies);
    tally.self += selfCpuSeconds() - self0;
    tally.other += groupCpuSeconds(other) - other0;
    const double seconds = std::chrono::duration<double>(round).count();
    tally.good += good;
    tally.replies += load.replies();
    tally.seconds += seconds;
    return double(good) / seconds;
  };
  {
    Tally warm;
    measure(loadA, a, warm);
    measure(loadB, b, warm);
  }
  Comparison out;
  for (int i = 0; i < pairs; ++i) {
    double rateA, rateB;
    if (i % 2 == 0) {
      rateA = measure(loadA, a, tallyA);
      rateB = measure(loadB, b, tallyB);
    } else {
      rateB = measure(loadB, b, tallyB);
      rateA = measure(loadA, a, tallyA);
    }
    if (rateB > 0) out.ratios.push_back(rateA / rateB);
  }
  std::sort(out.ratios.begin(), out.ratios.end());
  out.a = summarise(tallyA.good, tallyA.latencies, tallyA.seconds);
  out.b = summarise(tallyB.good, tallyB.latencies, tallyB.seconds);
  auto perReply = [](double seconds, size_t replies) { return replies ? seconds * 1e6 / double(replies) : 0; };
  out.selfUsA = perReply(tallyA.self, tallyA.replies);
  out.selfUsB = perReply(tallyB.self, tallyB.replies);
  out.otherUsA = perReply(tallyA.other, tallyA.replies);
  out.otherUsB = perReply(tallyB.other, tallyB.replies);
  return out;
}

// Median ratios and their spread, by name.
std::map<std::string, std::vector<double>> gRatios;

void BM_StoreInProcess(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir dir;
    std::string error;
    auto store = NoticeStore::Open(dir.path().toStdString() + "/n.sqlite", NoticeStore::Mode::kReadWrite, &error);
    std::atomic<bool> stop{false};
    std::atomic<int64_t> done{0};
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    // Each notice with a request id of its own, as the service records one from the front
    // (and, in this benchmark, from the client straight to it).
    for (int i = 0; i < kConnections; ++i)
      threads.emplace_back([&] {
        const RequestIds ids;
        const uint64_t connection = RequestIds::nextConnection();
        for (uint64_t request = 1; !stop; ++request)
          if (store->record(RatingNotice{10, 4}, 0, ids.make(connection, request)) == NoticeStore::Outcome::kStored)
            ++done;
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
    // nginx reaches the instance on its own machine as the deployment does: over a UNIX socket.
    options.frontSocket = dir + "/service.sock";
    ::chmod(dir.c_str(), 0755);
    ::mkdir((dir + "/framed").c_str(), 0755);
    ::mkdir((dir + "/media").c_str(), 0755);
    ::mkdir((dir + "/front").c_str(), 0755);
    options.framedDir = dir + "/framed";
    options.catalogueRedirect = "/_framed/";
    service = std::make_unique<RunningService>(generateCatalogueSource(100000, 4), options);
    QFile file(service->cataloguePath());
    file.open(QIODevice::ReadOnly);
    framed = frameReply(kReplyCatalogue, file.readAll().toStdString());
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
    settings.serviceSockets = {options.frontSocket};
    settings.framedDir = dir + "/framed";
    settings.mediaDir = dir + "/media";
    front = std::make_unique<NginxFront>();
    if (!front->start(settings, &whyNoFront)) front.reset();
  }
};
Setup* gSetup = nullptr;

const std::string kNotice = "/service/rate.php?rating=4&id=10";

// The client sends no request id to nginx, which adds one of its own to each notice; straight
// to the service the client sends one of the same form, so the service does the same work
// (a row with a unique request id) on both sides and the ratio is what the front costs.
void BM_NoticesThroughFrontVsDirect(benchmark::State& state) {
  if (!gSetup->front) {
    gResults["direct"] = httpLoad(gSetup->service->port(), kNotice, true).perSecond;
    return state.SkipWithError(gSetup->whyNoFront.c_str());
  }
  for (auto _ : state) {
    const Comparison c = compareSides({gSetup->front->httpPort(), kNotice, 0, false},
                                      {gSetup->service->port(), kNotice, 0, true}, 51, 2 * kRun, gSetup->front->pid());
    gResults["front"] = c.a.perSecond;
    gResults["direct"] = c.b.perSecond;
    gRatios["front/direct"] = c.ratios;
    state.counters["front_per_s"] = c.a.perSecond;
    state.counters["direct_per_s"] = c.b.perSecond;
    // Where the time goes: CPU per notice of this process (client and service) and of nginx.
    state.counters["direct_cpu_us"] = c.selfUsB;
    state.counters["front_cpu_us"] = c.selfUsA;
    state.counters["nginx_cpu_us"] = c.otherUsA;
  }
}

// The catalogue through get.php (the service answers, nginx sends the framed file) against
// nginx sending the same bytes from a plain file location.
void BM_DownloadsThroughFrontVsNginxAlone(benchmark::State& state) {
  if (!gSetup->front) return state.SkipWithError(gSetup->whyNoFront.c_str());
  const size_t size = gSetup->framed.size();
  for (auto _ : state) {
    const Comparison c =
        compareSides({gSetup->front->httpPort(), "/service/get.php?key=bench", size},
                     {gSetup->front->httpPort(), "/media/catalogue.bin", size}, 11, 2 * kRun, gSetup->front->pid());
    gRatios["download"] = c.ratios;
    state.counters["front_per_s"] = c.a.perSecond;
    state.counters["alone_per_s"] = c.b.perSecond;
    // CPU per download: this process (client and service) and nginx, each way.
    state.counters["front_cpu_us"] = c.selfUsA;
    state.counters["front_nginx_cpu_us"] = c.otherUsA;
    state.counters["alone_cpu_us"] = c.selfUsB;
    state.counters["alone_nginx_cpu_us"] = c.otherUsB;
  }
}

void BM_NoticeLatencyQuiet(benchmark::State& state) {
  for (auto _ : state) gResults["p99_quiet"] = httpLoad(gSetup->service->port(), kNotice).p99Ms;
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
    gResults["p99_slow"] = httpLoad(gSetup->service->port(), kNotice).p99Ms;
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

void reportRatio(const char* text, const char* a, const char* b, double target, bool atMost) {
  if (!gResults.count(a) || !gResults.count(b) || gResults[b] == 0) {
    std::printf("%-62s not measured\n", text);
    return;
  }
  const double r = gResults[a] / gResults[b];
  std::printf("%-62s %6.2fx (target %s %.2fx)\n", text, r, atMost ? "<=" : ">=", target);
}

// A ratio taken per pair of rounds: the median, and the lowest and highest pair.
void medianRatio(const char* text, const char* name, double target) {
  const auto found = gRatios.find(name);
  if (found == gRatios.end() || found->second.empty()) {
    std::printf("%-62s not measured\n", text);
    return;
  }
  const std::vector<double>& r = found->second;
  std::printf("%-62s %6.2fx (target >= %.2fx; median of %zu pairs of rounds, %.2f to %.2f)\n", text, r[r.size() / 2],
              target, r.size(), r.front(), r.back());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Setup setup;
  gSetup = &setup;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nRatios measured in this run:\n");
  reportRatio("notices/s through the service (SQLite) / in-process store", "direct", "store", 0.25, false);
  medianRatio("notices/s through nginx / straight to the service", "front/direct", 0.8);
  medianRatio("catalogue downloads through nginx / nginx sending the file", "download", 0.9);
  reportRatio("p99 notice latency with 32 slow clients / without", "p99_slow", "p99_quiet", 2.0, true);
  gSetup = nullptr;
  benchmark::Shutdown();
  return 0;
}
