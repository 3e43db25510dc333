/*
 * Serves HTTP/1.1 over non-blocking sockets. One epoll loop thread owns the connections, and a
 * pool of workers runs the handler. A connection goes from reading to handling to writing, then
 * back to reading or on to closed. A parsed request is either answered on the loop, when
 * options_.answerOnLoop picks it, or queued in jobs_. Workers put each result in done_ and wake
 * the loop through the eventfd. Workers never touch connections_, so results are matched by
 * connection id and are only logged if the connection has gone. stop() lets in-flight replies
 * finish for up to a second.
 */
#include "http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// These epoll data values tell the two listeners and the eventfd apart from connection ids.
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = ~uint64_t(0);
constexpr uint64_t kFrontListenId = ~uint64_t(1);
// This is the epoll_wait timeout and also the sweep period, so deadlines and stopping are checked
// even when no events arrive.
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr auto kStopGrace = std::chrono::milliseconds(1000);
// A recv that fills a whole chunk is taken to mean that more data may be waiting.
constexpr size_t kReadChunk = 16 * 1024;

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Splits on commas and trims spaces and tabs. For example, "Keep-Alive, Upgrade" contains
// "keep-alive". An empty list checks one empty item.
bool containsTokenNoCase(std::string_view list, std::string_view token) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view item = list.substr(start, comma - start);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (equalsNoCase(item, token)) return true;
    start = comma + 1;
  }
  return false;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "/a%20b" becomes "/a b". A '%' that is not followed by two hex digits is kept as it is, and '+'
// is not decoded.
std::string decodePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size() && hexValue(path[i + 1]) >= 0 && hexValue(path[i + 2]) >= 0) {
      out += char(hexValue(path[i + 1]) * 16 + hexValue(path[i + 2]));
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

std::string addressText(const sockaddr_storage& addr) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&addr)->sin_addr, text, sizeof text);
  else if (addr.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_addr, text, sizeof text);
  return text;
}

// An address a front may name: digits, hex letters, dots and colons only.
bool looksLikeAddress(std::string_view text) {
  // The check covers characters and length only. Nothing is parsed, so a text made only of hex
  // letters passes.
  if (text.empty() || text.size() > 45) return false;
  for (char c : text)
    if (!(hexValue(c) >= 0 || c == '.' || c == ':')) return false;
  return true;
}

// A trailing '\r' is stripped as well, but a leading one is not.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Matches names without regard to case. The first matching field wins.
const std::string* HttpRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (equalsNoCase(key, name)) return &value;
  return nullptr;
}

// Any status not listed gets "Unknown" as its reason phrase.
std::string_view httpReason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
  }
  return "Unknown";
}

// All ranges are merged into one span, from the lowest start to the highest end. For a size of
// 1000, "bytes=0-99,500-" gives 0..999 and "bytes=-200" gives 800..999. "bytes=2000-" gives
// unsatisfiable, and malformed text gives the default answer.
RangeAnswer answerRange(std::string_view header, uint64_t size) {
  header = trim(header);
  if (header.size() < 6 || !equalsNoCase(header.substr(0, 6), "bytes=")) return {};
  std::string_view rangeList = header.substr(6);
  bool any = false;
  uint64_t first = 0, last = 0;
  auto number = [](std::string_view text, uint64_t* out) {
    // Capping the length at 19 digits keeps any value inside uint64_t, so from_chars cannot
    // overflow.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
      if (c < '0' || c > '9') return false;
    std::from_chars(text.data(), text.data() + text.size(), *out);
    return true;
  };
  while (true) {
    const size_t comma = rangeList.find(',');
    const std::string_view oneRange = trim(rangeList.substr(0, comma));
    const size_t dash = oneRange.find('-');
    if (dash == std::string_view::npos) return {};
    const std::string_view a = oneRange.substr(0, dash), b = oneRange.substr(dash + 1);
    uint64_t from = 0, to = 0;
    bool satisfiable = false;
    if (a.empty()) {  // the last n bytes
      uint64_t n = 0;
      if (!number(b, &n)) return {};
      if (n > 0 && size > 0) {
        // A suffix longer than the file covers the whole file: "-5000" on 1000 bytes gives 0..999.
        from = size - std::min(n, size);
        to = size - 1;
        satisfiable = true;
      }
    } else {
      if (!number(a, &from)) return {};
      if (b.empty()) {
        to = size ? size - 1 : 0;
      } else {
        if (!number(b, &to) || to < from) return {};
        // An end past the file is clipped to its last byte, so "0-5000" on 1000 bytes gives
        // 0..999.
        to = std::min(to, size ? size - 1 : 0);
      }
      // A start at or past the size is skipped, but it does not fail the whole header.
      satisfiable = from < size;
    }
    if (satisfiable) {
      first = any ? std::min(first, from) : from;
      last = any ? std::max(last, to) : to;
      any = true;
    }
    if (comma == std::string_view::npos) break;
    rangeList = rangeList.substr(comma + 1);
  }
  // The header was well formed, but no range fell inside the file.
  if (!any) return {RangeAnswer::kUnsatisfiable, 0, 0};
  return {RangeAnswer::kPart, first, last};
}

// The state of one connection. Only the loop thread reads or changes it.
struct HttpServer::Connection {
  enum class State { kReading, kHandling, kWriting, kClosed };
  uint64_t id = 0;
  int fd = -1;
  std::string peer;
  bool front = false;
  State state = State::kReading;
  bool headStarted = false;
  // Readiness reported while a request was handled or a reply written (the events are
  // edge-triggered, so it is not reported again): read once the reply is out.
  bool readPending = false;
  // Its meaning depends on the state: the time for a request head, the idle keep-alive time, or
  // the allowed write stall.
  Clock::time_point deadline;
  // Counts the requests dispatched on this connection, checked against maxRequestsPerConnection.
  int requests = 0;
  // Bytes read but not yet parsed. They may already hold the next pipelined request.
  std::string in;

  // The reply being written.
  std::shared_ptr<HttpRequest> request;
  std::unique_ptr<HttpResponse> response;
  double handlerMs = 0;
  std::string head;
  // Points into response, either its shared buffer at its offset or its own body. It is valid only
  // while response is held.
  const char* body = nullptr;
  size_t bodyLength = 0;
  // One count covers both parts: bytes below head.size() are head, and the rest are body.
  size_t sent = 0;  // of head then body
  bool closeAfter = false;
  bool failed = false;
  bool watchingOut = false;  // writable readiness is asked for (a reply waits for room)
};

HttpServer::HttpServer(HttpServerOptions options, Handler handler, Logger logger)
    : options_(std::move(options)), handler_(std::move(handler)), logger_(std::move(logger)) {}

// stop() joins every thread first, so the descriptors are closed while nothing uses them.
HttpServer::~HttpServer() {
  stop();
  closeListeners();
  for (int fd : {epollFd_, wakeFd_})
    if (fd >= 0) ::close(fd);
}

bool HttpServer::listenFrontSocket(std::string* error) {
  const std::string& path = options_.frontSocket;
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) {
    if (error) *error = "front socket path empty or too long: " + path;
    return false;
  }
  // a is zeroed and the path is shorter than sun_path, so a terminating NUL remains.
  path.copy(a.sun_path, path.size());
  // A socket file left by a service that died is replaced; one that still answers is in use.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    // If a connect to the old file succeeds, a running service owns it. If it fails, the file is
    // left over and is removed.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool live = S_ISSOCK(st.st_mode) && ::connect(probe, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(probe);
    if (!S_ISSOCK(st.st_mode) || live) {
      if (error) *error = path + (live ? " is in use by another service" : " exists and is not a socket");
      return false;
    }
    ::unlink(path.c_str());
  }
  frontListenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Whoever may write the file may speak as the front: owner and group only, set before
  // listen() so no connection is taken under a wider mode.
  const bool bound = frontListenFd_ >= 0 && ::bind(frontListenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                     ::chmod(path.c_str(), 0660) == 0 && ::lstat(path.c_str(), &st) == 0 &&
                     ::listen(frontListenFd_, 1024) == 0;
  if (!bound) {
    if (error) *error = "cannot listen on " + path + ": " + std::strerror(errno);
    return false;
  }
  // The inode is kept so that closeListeners removes only the socket file this server made.
  frontSocketInode_ = st.st_ino;
  return true;
}

void HttpServer::closeListeners() {
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
  if (frontListenFd_ < 0) return;
  ::close(frontListenFd_);
  frontListenFd_ = -1;
  struct stat st {};
  // A socket file that another service has put in its place since then is left alone.
  if (::lstat(options_.frontSocket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == frontSocketInode_)
    ::unlink(options_.frontSocket.c_str());
}

bool HttpServer::start(std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_NUMERICHOST makes sure no name lookup happens, and only the first result is bound.
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(options_.port);
  if (getaddrinfo(options_.address.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
    if (error) *error = "not a numeric address: " + options_.address;
    return false;
  }
  listenFd_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const bool bound =
      listenFd_ >= 0 && ::bind(listenFd_, found->ai_addr, found->ai_addrlen) == 0 && ::listen(listenFd_, 1024) == 0;
  freeaddrinfo(found);
  if (!bound) {
    if (error) *error = "cannot listen on " + options_.address + ":" + port + ": " + std::strerror(errno);
    return false;
  }
  sockaddr_storage local{};
  socklen_t len = sizeof local;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&local), &len);
  // Reads back the bound port. This differs from options_.port when that was 0 and the kernel
  // picked one.
  port_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                            : reinterpret_cast<sockaddr_in*>(&local)->sin_port);

  // Stay below the descriptor limit so accept() never fails for want of one.
  rlimit limit{};
  // With a limit of 1024 descriptors, maxConnections is capped at 960. Limits of 128 or less, or
  // no limit, are left as they are.
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur > 128)
    options_.maxConnections = std::min<size_t>(options_.maxConnections, size_t(limit.rlim_cur) - 64);

  epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epollFd_ < 0 || wakeFd_ < 0) {
    if (error) *error = std::string("cannot set up the event loop: ") + std::strerror(errno);
    return false;
  }
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = kListenId;
  ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &ev);
  ev.data.u64 = kWakeId;
  ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &ev);
  if (!options_.frontSocket.empty()) {
    if (!listenFrontSocket(error)) return false;
    ev.data.u64 = kFrontListenId;
    ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, frontListenFd_, &ev);
  }

  stopping_ = false;
  // Starts at least one worker, even when options_.workers is zero or negative.
  for (int i = 0; i < std::max(1, options_.workers); ++i) workers_.emplace_back([this] { workerLoop(); });
  loopThread_ = std::thread([this] { loop(); });
  // started_ is set last. If start failed, stop() does nothing and wait() returns at once.
  std::lock_guard lock(stopMutex_);
  started_ = true;
  return true;
}

// The first caller does the shutdown. Callers that come while it runs wait on stoppedCv_ until it
// is done.
void HttpServer::stop() {
  std::unique_lock lock(stopMutex_);
  if (!started_ || stopped_) return;
  if (stopRequested_) {
    stoppedCv_.wait(lock, [this] { return stopped_; });
    return;
  }
  stopRequested_ = true;
  lock.unlock();

  stopping_ = true;
  const uint64_t one = 1;
  // The eventfd wakes the loop at once, so it does not wait out its epoll timeout.
  [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  // The loop is joined before the workers are stopped, because while draining it waits for the
  // replies that workers produce.
  loopThread_.join();
  {
    std::lock_guard jobsLock(jobsMutex_);
    workersStop_ = true;
    // Jobs not yet taken are dropped, since their connections are already closed.
    jobs_.clear();
  }
  jobsReady_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();

  lock.lock();
  stopped_ = true;
  stoppedCv_.notify_all();
}

void HttpServer::wait() {
  std::unique_lock lock(stopMutex_);
  stoppedCv_.wait(lock, [this] { return stopped_ || !started_; });
}

void HttpServer::workerLoop() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsReady_.wait(lock, [this] { return workersStop_ || !jobs_.empty(); });
      // The stop flag is checked before a job is taken, so jobs still queued are abandoned.
      if (workersStop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Done done = answer(job.connectionId, std::move(job.request));
    bool wake;
    {
      std::lock_guard lock(doneMutex_);
      // The loop takes the whole queue once woken: only the first reply since it last did
      // needs to wake it.
      wake = done_.empty();
      done_.push_back(std::move(done));
    }
    if (wake) {
      const uint64_t one = 1;
      [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    }
  }
}

// Runs the handler and times it. A std::exception replaces whatever was built with a 500 reply and
// a note for the log.
HttpServer::Done HttpServer::answer(uint64_t connectionId, std::shared_ptr<HttpRequest> request) {
  auto response = std::make_unique<HttpResponse>();
  const auto started = Clock::now();
  try {
    handler_(*request, *response);
  } catch (const std::exception& e) {
    *response = HttpResponse{};
    response->status = 500;
    response->setContent("internal error\n", "text/plain");
    response->note = std::string("handler failed: ") + e.what();
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  return Done{connectionId, std::move(request), std::move(response), ms};
}

// Adds the connection with data set to its id, so an event for a removed connection finds nothing
// and is skipped.
void HttpServer::watch(Connection& c) {
  // Once for the connection's life, edge-triggered: no epoll_ctl per request. The loop reads
  // until a short read (or remembers readPending) and writes until EAGAIN, so an edge is
  // never needed twice. Room to write is asked for only while a reply waits for it: a UNIX
  // socket reports room every time its peer reads, which would wake the loop once per reply.
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  ev.data.u64 = c.id;
  ::epoll_ctl(epollFd_, EPOLL_CTL_ADD, c.fd, &ev);
}

void HttpServer::watchOut(Connection& c, bool on) {
  // Skipping a call when nothing changes saves an epoll_ctl on every reply that goes out at once.
  if (c.watchingOut == on) return;
  c.watchingOut = on;
  // Modifying re-checks readiness, so room made since the last write is still reported.
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP | EPOLLET | (on ? EPOLLOUT : 0u);
  ev.data.u64 = c.id;
  ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, c.fd, &ev);
}

void HttpServer::loop() {
  std::vector<epoll_event> events(256);
  auto lastSweep = Clock::now();
  bool draining = false;
  Clock::time_point giveUp;
  while (true) {
    // n is -1 on EINTR, and then the loop only runs the checks below.
    const int n = ::epoll_wait(epollFd_, events.data(), int(events.size()), int(kTick.count()));
    for (int i = 0; i < n; ++i) {
      const uint64_t id = events[size_t(i)].data.u64;
      const uint32_t what = events[size_t(i)].events;
      if (id == kListenId || id == kFrontListenId) {
        // While draining, the listeners are no longer served; closeListeners has already taken
        // them out.
        if (!draining) acceptAll(id == kListenId ? listenFd_ : frontListenFd_, id == kFrontListenId);
        continue;
      }
      if (id == kWakeId) {
        uint64_t count;
        // Reading resets the eventfd counter, however many workers wrote to it.
        [[maybe_unused]] ssize_t r = ::read(wakeFd_, &count, sizeof count);
        collectDone();
        continue;
      }
      const auto it = connections_.find(id);
      if (it == connections_.end()) continue;
      Connection& c = *it->second;
      // A hangup or error also counts as readable, so the following recv sees the close.
      const bool readable = what & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR);
      if (c.state == Connection::State::kReading) {
        if (readable) onReadable(c);
      } else if (c.state != Connection::State::kClosed) {
        // Remembered, because an edge-triggered socket will not report this readiness again.
        if (readable) c.readPending = true;
        if (c.state == Connection::State::kWriting && (what & (EPOLLOUT | EPOLLHUP | EPOLLERR))) writeSome(c);
      }
    }
    // Sent here rather than where they were answered: a reply that goes out at once reads the
    // connection's next pipelined request, which may be answered on the loop again.
    while (!answeredOnLoop_.empty()) {
      Done done = std::move(answeredOnLoop_.front());
      answeredOnLoop_.pop_front();
      deliver(done);
    }
    const auto now = Clock::now();
    if (now - lastSweep >= kTick) {
      lastSweep = now;
      sweepDeadlines();
    }
    // Closed connections are removed here, once nothing above can still refer to them; only
    // those, so that many idle connections cost nothing per wake-up.
    for (const uint64_t id : closed_) {
      const auto it = connections_.find(id);
      if (it == connections_.end()) continue;
      ::close(it->second->fd);
      auto count = perAddress_.find(it->second->peer);
      if (count != perAddress_.end() && --count->second == 0) perAddress_.erase(count);
      connections_.erase(it);
    }
    closed_.clear();
    if (options_.afterEvents) options_.afterEvents();

    // Draining starts once: accepting stops, and the grace deadline is set from now.
    if (stopping_ && !draining) {
      draining = true;
      giveUp = now + kStopGrace;
      closeListeners();  // closing also takes them out of the epoll set
    }
    if (draining) {
      // Requests being handled get their replies; connections waiting for a request go now.
      bool busy = inFlight_ > 0;
      for (auto& [id, c] : connections_) {
        // closeConnection sets the state to kClosed, so the check below skips those connections.
        if (c->state == Connection::State::kReading) closeConnection(id);
        if (c->state == Connection::State::kWriting || c->state == Connection::State::kHandling) {
          c->closeAfter = true;
          busy = true;
        }
      }
      // The loop ends when no request is with a worker and no reply is being written, or after
      // kStopGrace.
      if (!busy || Clock::now() >= giveUp) break;
    }
  }
  for (auto& [id, c] : connections_) ::close(c->fd);
  connections_.clear();
  closed_.clear();
  perAddress_.clear();
  if (options_.afterEvents) options_.afterEvents();
}

// Accepts until accept4 fails, usually with EAGAIN, which empties the listener's queue.
void HttpServer::acceptAll(int listenFd, bool front) {
  while (true) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;  // EAGAIN, or a transient error: the next readiness retries
    const int yes = 1;
    // Head and body go out in one writev, but without this every keep-alive reply waits for
    // the client's delayed acknowledgement.
    if (!front) ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_unique<Connection>();
    c->id = nextId_++;
    c->fd = fd;
    c->peer = front ? "unix" : addressText(addr);
    // Connections on the unix socket, or from trustedFront, may set the client address through
    // X-Real-IP. They are also exempt from the per-address limit.
    c->front = front || (!options_.trustedFront.empty() && c->peer == options_.trustedFront);
    c->deadline = Clock::now() + options_.headDeadline;
    // The count covers refused connections too. It is only lowered when the loop removes a closed
    // connection.
    size_t& fromPeer = perAddress_[c->peer];
    ++fromPeer;
    Connection& ref = *c;
    connections_.emplace(ref.id, std::move(c));
    watch(ref);  // before a refusal too: its reply may have to wait for the socket to drain
    const bool overAddress =
        !ref.front && options_.maxConnectionsPerAddress > 0 && fromPeer > options_.maxConnectionsPerAddress;
    // With maxConnectionsPerAddress at 4, a fifth connection from the same address gets a 503 and
    // is closed after the reply.
    if (overAddress || connections_.size() > options_.maxConnections)
      refuse(ref, 503, overAddress ? "too many connections from this address" : "too many connections");
  }
}

void HttpServer::onReadable(Connection& c) {
  // Reading stops at a limit of maxRequestLine plus maxHeaderBytes plus 32 KiB, so a client cannot
  // make the buffer grow without bound.
  const size_t cap = options_.maxRequestLine + options_.maxHeaderBytes + 2 * kReadChunk;
  char chunk[kReadChunk];
  c.readPending = false;
  while (true) {
    if (c.in.size() >= cap) {
      c.readPending = true;  // more may be waiting, and no new edge will say so
      break;
    }
    const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      c.in.append(chunk, size_t(n));
      // A read shorter than the chunk means the socket is empty, which saves one recv that would
      // only return EAGAIN.
      if (size_t(n) < sizeof chunk) break;
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n < 0 && errno == EINTR) continue;
    // Closed by the peer (or failed): a whole request already read is still answered.
    parseHeads(c);
    if (c.state == Connection::State::kReading)
      closeConnection(c.id);
    else
      c.closeAfter = true;
    return;
  }
  parseHeads(c);
}

void HttpServer::parseHeads(Connection& c) {
  if (c.state != Connection::State::kReading || c.in.empty()) return;
  if (!c.headStarted) {
    c.headStarted = true;
    // The first request keeps the deadline set at accept, or an earlier one. A later request on
    // the same connection gets a fresh headDeadline.
    c.deadline = std::min(c.deadline, Clock::now() + options_.headDeadline);
    if (c.requests > 0) c.deadline = Clock::now() + options_.headDeadline;
  }
  const size_t lineEnd = c.in.find('\n');
  if (lineEnd == std::string::npos) {
    // A line with no LF yet is refused only once it is already longer than the limit.
    if (c.in.size() > options_.maxRequestLine) refuse(c, 414, "request line too long");
    return;
  }
  if (lineEnd > options_.maxRequestLine) return refuse(c, 414, "request line too long");
  // The head ends at the first empty line.
  size_t headEnd = std::string::npos, bodyStart = 0;
  // Looks after each LF for a following "\n" or "\r\n". In "GET / HTTP/1.1\r\nHost: x\r\n\r\n",
  // headEnd points at the final "\r\n" and bodyStart just past it.
  for (size_t pos = lineEnd; pos != std::string::npos && pos + 1 < c.in.size(); pos = c.in.find('\n', pos + 1)) {
    if (c.in[pos + 1] == '\n') {
      headEnd = pos + 1;
      bodyStart = pos + 2;
      break;
    }
    if (c.in[pos + 1] == '\r' && pos + 2 < c.in.size() && c.in[pos + 2] == '\n') {
      headEnd = pos + 1;
      bodyStart = pos + 3;
      break;
    }
    // Scanning stops once it passes maxHeaderBytes, and the size check below then refuses the
    // request.
    if (pos - lineEnd > options_.maxHeaderBytes) break;
  }
  if (headEnd == std::string::npos) {
    if (c.in.size() - lineEnd > options_.maxHeaderBytes) refuse(c, 431, "header fields too large");
    return;
  }
  if (headEnd - lineEnd > options_.maxHeaderBytes + 1) return refuse(c, 431, "header fields too large");

  auto request = std::make_shared<HttpRequest>();
  request->peer = c.peer;
  request->client = c.peer;
  std::string_view line(c.in.data(), lineEnd);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t firstSpace = line.find(' ');
  const size_t lastSpace = line.rfind(' ');
  // Needs two separate spaces with a non-empty target between them, so "GET  HTTP/1.1" is refused.
  if (firstSpace == std::string_view::npos || lastSpace <= firstSpace + 1) return refuse(c, 400, "bad request line");
  request->method = std::string(line.substr(0, firstSpace));
  // The raw target: the program sends some bytes unescaped (a second "?", "#", 8-bit text).
  request->target = std::string(line.substr(firstSpace + 1, lastSpace - firstSpace - 1));
  request->version = std::string(line.substr(lastSpace + 1));
  // The path is the decoded part of the target before its first '?'. target keeps the raw bytes
  // for the handler.
  request->path = decodePath(std::string_view(request->target).substr(0, request->target.find('?')));
  if (request->version != "HTTP/1.1" && request->version != "HTTP/1.0")
    return refuse(c, 400, "unsupported protocol version", request);

  std::string_view fields(c.in.data() + lineEnd + 1, headEnd - lineEnd - 1);
  while (!fields.empty()) {
    const size_t eol = fields.find('\n');
    std::string_view field = fields.substr(0, eol);
    fields = eol == std::string_view::npos ? std::string_view() : fields.substr(eol + 1);
    if (!field.empty() && field.back() == '\r') field.remove_suffix(1);
    if (field.empty()) continue;
    const size_t colon = field.find(':');
    // A field that starts with a space or tab, which is an obsolete line continuation, is refused.
    if (colon == std::string_view::npos || colon == 0 || field[0] == ' ' || field[0] == '\t')
      return refuse(c, 400, "malformed header field", request);
    if (request->headers.size() >= options_.maxHeaderCount) return refuse(c, 431, "too many header fields", request);
    request->headers.emplace_back(std::string(field.substr(0, colon)), std::string(trim(field.substr(colon + 1))));
  }
  // Any bytes left after the head are the start of the next pipelined request.
  c.in.erase(0, bodyStart);

  // No route takes a body: one announced is refused unread, and the connection closed.
  const bool takesNone = request->method == "GET" || request->method == "HEAD";
  // GET and HEAD get 413, and other methods get 405. refuse never keeps the connection alive, so
  // the unread body is never parsed as a request.
  if (request->header("Transfer-Encoding")) return refuse(c, takesNone ? 413 : 405, "request body refused", request);
  if (const std::string* length = request->header("Content-Length")) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(length->data(), length->data() + length->size(), value);
    if (ec != std::errc() || end != length->data() + length->size())
      return refuse(c, 400, "bad Content-Length", request);
    // A Content-Length of 0 is accepted, but any larger value is refused.
    if (value > 0) return refuse(c, takesNone ? 413 : 405, "request body refused", request);
  }
  if (c.front) {
    const std::string* real = request->header("X-Real-IP");
    // Only a front may set the client address. Text that does not look like an address is ignored.
    if (real && looksLikeAddress(*real)) request->client = *real;
  }
  dispatch(c, std::move(request));
}

void HttpServer::dispatch(Connection& c, std::shared_ptr<HttpRequest> request) {
  c.state = Connection::State::kHandling;
  ++c.requests;
  // Requests answered on the loop are not counted in inFlight_. Their replies are sent after the
  // current event batch.
  if (options_.answerOnLoop && options_.answerOnLoop(*request)) {
    answeredOnLoop_.push_back(answer(c.id, std::move(request)));
    return;
  }
  ++inFlight_;
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back(Job{c.id, std::move(request)});
  }
  jobsReady_.notify_one();
}

// Builds the reply with keepAlive false, so the connection always closes afterwards. Before a
// request line is parsed, a stub request carries the peer for the log.
void HttpServer::refuse(Connection& c, int status, std::string_view reason, std::shared_ptr<HttpRequest> request) {
  if (!request) {
    request = std::make_shared<HttpRequest>();
    request->peer = request->client = c.peer;
  }
  auto response = std::make_unique<HttpResponse>();
  response->status = status;
  response->setContent(std::string(reason) + "\n", "text/plain");
  response->note = "refused: " + std::string(reason);
  // A 405 reply names the methods that are allowed.
  if (status == 405) response->headers.emplace_back("Allow", "GET, HEAD");
  startReply(c, std::move(request), std::move(response), 0, false);
}

void HttpServer::collectDone() {
  std::deque<Done> done;
  {
    std::lock_guard lock(doneMutex_);
    // The queue is swapped under the lock, so the replies are delivered without holding it.
    done.swap(done_);
  }
  for (Done& d : done) {
    --inFlight_;
    deliver(d);
  }
}

void HttpServer::deliver(Done& d) {
  const auto it = connections_.find(d.connectionId);
  // If the connection has closed or is no longer waiting, the reply is only logged.
  if (it == connections_.end() || it->second->state != Connection::State::kHandling) {
    if (logger_) logger_(*d.request, *d.response, d.handlerMs);
    return;
  }
  Connection& c = *it->second;
  const HttpRequest& r = *d.request;
  const std::string* connection = r.header("Connection");
  // HTTP/1.1 keeps the connection unless "close" is sent. HTTP/1.0 keeps it only when "keep-alive"
  // is sent.
  bool keepAlive = r.version == "HTTP/1.1" ? !(connection && containsTokenNoCase(*connection, "close"))
                                           : (connection && containsTokenNoCase(*connection, "keep-alive"));
  // Keep-alive also ends at the request limit, while stopping, or when the peer closed while the
  // request was being handled.
  keepAlive = keepAlive && c.requests < options_.maxRequestsPerConnection && !stopping_ && !c.closeAfter;
  startReply(c, std::move(d.request), std::move(d.response), d.handlerMs, keepAlive);
}

void HttpServer::startReply(Connection& c, std::shared_ptr<HttpRequest> request, std::unique_ptr<HttpResponse> response,
                            double handlerMs, bool keepAlive) {
  const HttpResponse& r = *response;
  const bool head = request->method == "HEAD";
  std::string text;
  text.reserve(256);
  text += "HTTP/1.1 ";
  text += std::to_string(r.status);
  text += ' ';
  text += httpReason(r.status);
  text += "\r\nContent-Type: ";
  text += r.contentType;
  text += "\r\nContent-Length: ";
  // Content-Length states the full body size even for HEAD, which then sends no body.
  text += std::to_string(r.bodySize());
  text += keepAlive ? "\r\nConnection: keep-alive\r\n" : "\r\nConnection: close\r\n";
  for (const auto& [name, value] : r.headers) {
    text += name;
    text += ": ";
    text += value;
    text += "\r\n";
  }
  text += "\r\n";
  c.head = std::move(text);
  // The response object moves into the connection, which keeps this pointer valid until
  // finishReply.
  c.body = head ? nullptr : (r.shared ? r.shared->data() + r.offset : r.body.data());
  c.bodyLength = head ? 0 : r.bodySize();
  c.sent = 0;
  c.closeAfter = !keepAlive;
  c.failed = false;
  c.request = std::move(request);
  c.response = std::move(response);
  c.handlerMs = handlerMs;
  c.state = Connection::State::kWriting;
  c.deadline = Clock::now() + options_.writeStall;
  writeSome(c);
}

// Sends head and body together with one sendmsg. With a 120-byte head and a 1000-byte body, a send
// of 500 leaves sent at 500, which is 380 body bytes.
void HttpServer::writeSome(Connection& c) {
  while (true) {
    iovec parts[2];
    int count = 0;
    if (c.sent < c.head.size()) parts[count++] = {c.head.data() + c.sent, c.head.size() - c.sent};
    const size_t bodySent = c.sent > c.head.size() ? c.sent - c.head.size() : 0;
    if (bodySent < c.bodyLength) parts[count++] = {const_cast<char*>(c.body) + bodySent, c.bodyLength - bodySent};
    if (count == 0) return finishReply(c);
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = size_t(count);
    const ssize_t n = ::sendmsg(c.fd, &message, MSG_NOSIGNAL);
    if (n > 0) {
      c.sent += size_t(n);
      // Each bit of progress moves the deadline, so a slow client that keeps reading is not cut
      // off.
      c.deadline = Clock::now() + options_.writeStall;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // On EAGAIN the socket is watched for room to write, and the next EPOLLOUT continues from
    // sent.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return watchOut(c, true);  // the next EPOLLOUT resumes
    // Any other send error ends the reply as cut off, and the connection closes.
    c.failed = true;
    c.closeAfter = true;
    return finishReply(c);
  }
}

void HttpServer::finishReply(Connection& c) {
  if (c.failed) c.response->note += c.response->note.empty() ? "reply cut off" : "; reply cut off";
  if (logger_) logger_(*c.request, *c.response, c.handlerMs);
  c.request.reset();
  c.response.reset();
  c.head.clear();
  c.body = nullptr;
  if (c.closeAfter) {
    // Tell the peer we are done before closing, so a client still sending its (refused)
    // body reads the reply instead of a reset.
    ::shutdown(c.fd, SHUT_WR);
    return closeConnection(c.id);
  }
  watchOut(c, false);
  c.state = Connection::State::kReading;
  c.headStarted = false;
  // An idle connection that reaches this deadline is closed without a reply.
  c.deadline = Clock::now() + options_.idleTimeout;
  // A pipelined request may be buffered already, or more (or the peer's close) arrived meanwhile.
  if (c.readPending)
    onReadable(c);
  else
    parseHeads(c);
}

// Only marks the connection. The loop closes the descriptor after the event batch, and a second
// call does nothing.
void HttpServer::closeConnection(uint64_t id) {
  const auto it = connections_.find(id);
  if (it == connections_.end()) return;
  Connection& c = *it->second;
  if (c.state == Connection::State::kClosed) return;
  c.state = Connection::State::kClosed;  // the loop closes the descriptor, which also unwatches it
  closed_.push_back(id);
}

// A head that was started but not finished gets a 408, and an idle connection is closed. A reply
// stalled past writeStall is cut off. Requests being handled have no deadline.
void HttpServer::sweepDeadlines() {
  const auto now = Clock::now();
  for (auto& [id, c] : connections_) {
    if (now < c->deadline) continue;
    if (c->state == Connection::State::kReading) {
      if (c->headStarted)
        refuse(*c, 408, "request head not received in time");
      else
        closeConnection(id);
    } else if (c->state == Connection::State::kWriting) {
      c->failed = true;
      c->closeAfter = true;
      finishReply(*c);
    }
  }
}
