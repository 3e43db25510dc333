#pragma once

// The service's HTTP/1.1 server. One event-loop thread owns every connection: it reads
// request heads under size caps and a deadline, and writes replies without blocking, so a
// slow or idle client costs a socket and a buffer, never a thread. Complete requests go to a
// small pool of workers that only run the handler. No route of the service takes a body, so
// a request that announces one is refused before any of it is read.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  std::string target;  // raw bytes as sent, query included
  std::string path;    // the target up to "?", percent-decoded
  std::string version;
  HttpHeaders headers;
  std::string peer;    // the TCP peer
  std::string client;  // the client address: the peer, or what a trusted front says

  // The first header of that name (case-insensitive), or null.
  const std::string* header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  HttpHeaders headers;
  std::string contentType = "text/plain";
  std::string body;
  // When set, the reply body is shared->substr(offset, length) instead of body: a large
  // file goes out without a copy per request.
  std::shared_ptr<const std::string> shared;
  size_t offset = 0;
  size_t length = 0;
  std::string note;  // extra words for the log line

  void setContent(std::string text, std::string type) {
    body = std::move(text);
    contentType = std::move(type);
    shared.reset();
  }
  void setShared(std::shared_ptr<const std::string> bytes, size_t from, size_t count, std::string type) {
    shared = std::move(bytes);
    offset = from;
    length = count;
    contentType = std::move(type);
    body.clear();
  }
  size_t bodySize() const { return shared ? length : body.size(); }
};

struct HttpServerOptions {
  std::string address = "127.0.0.1";
  int port = 0;  // 0 picks a free port
  int workers = 4;
  size_t maxRequestLine = 8192 + 16;              // longer: 414
  size_t maxHeaderBytes = 16 * 1024;              // all header lines together; more: 431
  size_t maxHeaderCount = 64;                     // more: 431
  std::chrono::milliseconds headDeadline{10000};  // from the first byte of a head to its end
  std::chrono::milliseconds idleTimeout{5000};    // keep-alive wait for the next request
  std::chrono::milliseconds writeStall{30000};    // a reply that makes no progress this long is dropped
  int maxRequestsPerConnection = 1000;
  size_t maxConnections = 4096;
  size_t maxConnectionsPerAddress = 32;  // 0: no cap
  // Connections from this address are a front (a proxy): no per-address cap, and the client
  // address is read from its X-Real-IP header. Empty: every peer is a client.
  std::string trustedFront;
  // A UNIX socket path listened on besides the address, for a front on the same machine: a
  // hop cheaper than loopback TCP. Every connection on it is the front's. Made owner and
  // group only; the file is removed when the server stops. Empty: none.
  std::string frontSocket;
  // Requests the handler answers in microseconds without waiting on a store or a peer: answered
  // on the loop thread, which saves the two thread switches of handing them to a worker and
  // back. Empty: every request goes to a worker.
  std::function<bool(const HttpRequest&)> answerOnLoop;
  // Called on the loop thread after each round of events, once the replies it could send are
  // out, and when the loop ends: the request log writes the round's lines at once.
  std::function<void()> afterEvents;
};

class HttpServer {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
  // Called once per request after its reply has been sent (or dropped), on the loop thread.
  using Logger = std::function<void(const HttpRequest&, const HttpResponse&, double handlerMs)>;

  HttpServer(HttpServerOptions options, Handler handler, Logger logger);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and starts the loop and the workers. False with error set when it cannot listen.
  bool start(std::string* error);
  // Stops taking connections, lets handlers already running finish and send their replies
  // (for at most about a second), closes every connection and joins all threads. Safe to
  // call from several threads and more than once.
  void stop();
  // Blocks until stop() has completed.
  void wait();
  int port() const { return port_; }

 private:
  struct Connection;
  struct Job {
    uint64_t connectionId;
    std::shared_ptr<HttpRequest> request;
  };
  struct Done {
    uint64_t connectionId;
    std::shared_ptr<HttpRequest> request;
    std::unique_ptr<HttpResponse> response;
    double handlerMs;
  };

  void loop();
  void workerLoop();
  // The handler's reply to request (a 500 when it throws), and how long it took.
  Done answer(uint64_t connectionId, std::shared_ptr<HttpRequest> request);
  // Starts sending a reply, if its connection still waits for it.
  void deliver(Done& done);
  bool listenFrontSocket(std::string* error);
  void closeListeners();
  void acceptAll(int listenFd, bool front);
  void onReadable(Connection& c);
  void parseHeads(Connection& c);
  void dispatch(Connection& c, std::shared_ptr<HttpRequest> request);
  void refuse(Connection& c, int status, std::string_view reason, std::shared_ptr<HttpRequest> request = nullptr);
  void startReply(Connection& c, std::shared_ptr<HttpRequest> request, std::unique_ptr<HttpResponse> response,
                  double handlerMs, bool keepAlive);
  void writeSome(Connection& c);
  void finishReply(Connection& c);
  void closeConnection(uint64_t id);
  void collectDone();
  void sweepDeadlines();
  void watch(Connection& c);
  void watchOut(Connection& c, bool on);

  HttpServerOptions options_;
  Handler handler_;
  Logger logger_;
  int listenFd_ = -1;
  int frontListenFd_ = -1;
  ino_t frontSocketInode_ = 0;  // so that stopping removes only the file this server made
  int epollFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;

  std::thread loopThread_;
  std::vector<std::thread> workers_;

  std::mutex jobsMutex_;
  std::condition_variable jobsReady_;
  std::deque<Job> jobs_;
  bool workersStop_ = false;

  std::mutex doneMutex_;
  std::deque<Done> done_;
  std::deque<Done> answeredOnLoop_;  // loop thread only: sent after the events at hand

  // Loop-thread state.
  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections_;
  std::vector<uint64_t> closed_;  // marked closed since the loop last removed connections
  std::unordered_map<std::string, size_t> perAddress_;
  uint64_t nextId_ = 1;
  size_t inFlight_ = 0;

  std::mutex stopMutex_;
  std::condition_variable stoppedCv_;
  std::atomic<bool> stopping_{false};
  bool stopRequested_ = false;
  bool stopped_ = false;
  bool started_ = false;
};

// How a Range header applies to a body of `size` bytes.
struct RangeAnswer {
  enum Kind { kWhole, kPart, kUnsatisfiable } kind = kWhole;
  uint64_t first = 0;  // kPart: first and last byte, inclusive
  uint64_t last = 0;
};
// Syntax errors and other units give kWhole (the header is ignored). Ends past the body are
// clamped; several ranges are answered with the one range that covers them all, so a reply
// is never longer than the body.
RangeAnswer answerRange(std::string_view header, uint64_t size);

std::string_view httpReason(int status);
