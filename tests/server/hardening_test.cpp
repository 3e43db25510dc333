// The reference service against hostile and slow clients on loopback: ranges, oversized and
// slow request heads, bodies nobody asked for, many connections from one address, slow
// readers, a front's client address and UNIX socket, and stopping with clients connected.

#include "catalogue_file.h"
#include "deploy_harness.h"
#include "http_server.h"
#include "media_folder.h"
#include "raw_client.h"
#include "service_fixture.h"

#include "catalogue_generate.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string makeBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 + i / 251);
  return bytes;
}

void writeFileBytes(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), qint64(bytes.size()));
}

std::string rawGet(int port, const std::string& target, const std::string& extraHeaders = {}) {
  RawClient c(port);
  c.send("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + extraHeaders + "\r\n");
  return c.readUntilClosed();
}

TEST(ServiceRanges, ClampsMergesAndRefusesRangesAndNeverSendsMoreThanTheFile) {
  RunningService service;
  const std::string bytes = makeBytes(65536);
  writeFileBytes(service.dir() + "/media/tone.wav", bytes);
  std::string hundred = "bytes=0-65535";
  for (int i = 1; i < 100; ++i) hundred += ",0-65535";

  const struct {
    std::string range;
    int status;
    std::string contentRange;
    size_t first, length;
  } cases[] = {
      {"bytes=99999999-", 416, "bytes */65536", 0, 0},
      {"bytes=-0", 416, "bytes */65536", 0, 0},
      {"bytes=65536-65537", 416, "bytes */65536", 0, 0},
      {"bytes=0-99999999", 206, "bytes 0-65535/65536", 0, 65536},
      {"bytes=1000-1999", 206, "bytes 1000-1999/65536", 1000, 1000},
      {"bytes=-100", 206, "bytes 65436-65535/65536", 65436, 100},
      {"bytes=-99999999", 206, "bytes 0-65535/65536", 0, 65536},
      {hundred, 206, "bytes 0-65535/65536", 0, 65536},
      {"bytes=10-19, 15-29, 99999999-", 206, "bytes 10-29/65536", 10, 20},
      {"bytes=20-10", 200, "", 0, 65536},  // not a valid range: ignored
      {"items=0-10", 200, "", 0, 65536},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range.substr(0, 60));
    const std::string reply = rawGet(service.port(), "/media/tone.wav", "Range: " + c.range + "\r\n");
    EXPECT_EQ(statusOf(reply), c.status);
    EXPECT_EQ(headerOf(reply, "Content-Range"), c.contentRange);
    EXPECT_EQ(headerOf(reply, "Content-Length"), std::to_string(c.length));
    EXPECT_EQ(bodyOf(reply), bytes.substr(c.first, c.length));
  }

  // The catalogue is one framed reply: a range is no part of it.
  QFile catalogue(service.cataloguePath());
  ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
  const std::string file = catalogue.readAll().toStdString();
  for (const char* range : {"bytes=99999999-", "bytes=0-10", "bytes=-0"}) {
    const std::string reply = rawGet(service.port(), "/service/get.php?key=k", std::string("Range: ") + range + "\r\n");
    EXPECT_EQ(statusOf(reply), 200) << range;
    EXPECT_EQ(unframe(bodyOf(reply)).payload, file) << range;
  }
}

TEST(ServiceHeads, RefusesOversizedHeadsAndBodiesBeforeReadingThem) {
  RunningService service;
  const std::string line = "GET /service/rate.php?rating=4&id=10 HTTP/1.1\r\nHost: x\r\n";
  const struct {
    std::string name;
    std::string head;
    int status;
  } cases[] = {
      {"request line", "GET /?" + std::string(9000, 'a') + " HTTP/1.1\r\n", 414},
      {"request line without its end", "GET /" + std::string(20000, 'a'), 414},
      {"one long header", line + "X-Long: " + std::string(20000, 'h') + "\r\n\r\n", 431},
      {"many headers",
       line +
           [] {
             std::string many;
             for (int i = 0; i < 100; ++i) many += "X-H" + std::to_string(i) + ": v\r\n";
             return many;
           }() +
           "\r\n",
       431},
      {"header lines without end",
       line +
           [] {
             std::string many;
             for (int i = 0; i < 2000; ++i) many += "X: " + std::string(30, 'v') + "\r\n";
             return many;
           }(),
       431},
      {"chunked body announced", "POST /service/rate.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
       405},
      {"chunked body on GET", line + "Transfer-Encoding: chunked\r\n\r\n", 413},
      {"64 MiB body announced", "PUT /service/new2.php HTTP/1.1\r\nHost: x\r\nContent-Length: 67108864\r\n\r\n", 405},
      {"64 MiB body on GET", line + "Content-Length: 67108864\r\n\r\n", 413},
      {"not HTTP", "HELLO\r\n\r\n", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RawClient client(service.port());
    ASSERT_TRUE(client.send(c.head));
    // The reply comes and the connection closes without the body (or the rest) being sent.
    const std::string reply = client.readUntilClosed(3s);
    EXPECT_EQ(statusOf(reply), c.status);
    EXPECT_EQ(headerOf(reply, "Connection"), "close");
  }
  EXPECT_EQ(service.rowCounts(), (std::array<int64_t, 4>{0, 0, 0, 0}));
}

TEST(ServiceHeads, AHeadThatTricklesInIsCutOffAtItsDeadline) {
  ServiceOptions options;
  options.headDeadline = 600ms;
  RunningService service(smallSource(), options);
  RawClient client(service.port());
  const std::string head = "GET /service/rate.php?rating=4&id=10 HTTP/1.1\r\nHost: x\r\nX-Slow: ";
  std::string reply;
  const auto start = std::chrono::steady_clock::now();
  // One byte every 100 ms: each read is quick, the head as a whole is not.
  for (size_t i = 0; i < 100 && reply.empty(); ++i) {
    client.send(std::string(1, head[i % head.size()]));
    reply = client.readAtLeast(1, 100ms);
  }
  reply += client.readUntilClosed(2s);
  EXPECT_EQ(statusOf(reply), 408);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_EQ(service.rowCounts()[0], 0);
}

TEST(ServiceConnections, CapsConnectionsPerAddressAndServesOthersWhileSlowClientsHoldTheirs) {
  ServiceOptions options;
  options.threads = 2;
  options.maxConnectionsPerAddress = 40;
  RunningService service(generateCatalogueSource(20000, 3), options);

  // 36 clients that send a head a byte at a time, and 4 downloads of a large catalogue that
  // read nothing: 40 connections from one address, more than there are workers.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 36; ++i) {
    slow.push_back(std::make_unique<RawClient>(service.port()));
    slow.back()->send("G");
  }
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawClient>(service.port()));
    slow.back()->send("GET /service/get.php?key=k HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  for (auto& c : slow) ASSERT_TRUE(c->connected());
  std::this_thread::sleep_for(200ms);
  for (auto& c : slow) c->send("E");

  // The 41st from that address is turned away; the one connection it gets is closed at once.
  RawClient extra(service.port());
  const std::string refused = extra.readUntilClosed(3s);
  EXPECT_EQ(statusOf(refused), 503);

  // Another address is served at once, several times over, pipelined on one connection.
  RawClient other(service.port(), "127.0.0.2");
  ASSERT_TRUE(other.connected());
  ASSERT_TRUE(
      other.send("GET /service/rate.php?rating=4&id=10 HTTP/1.1\r\nHost: x\r\n\r\n"
                 "GET /service/flag.php?flag=ok&id=11 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  const std::string replies = other.readUntilClosed(3s);
  EXPECT_EQ(statusOf(replies), 200);
  EXPECT_NE(replies.find("HTTP/1.1 200", 12), std::string::npos) << replies;
  EXPECT_EQ(service.rowCounts()[0], 1);
  EXPECT_EQ(service.rowCounts()[1], 1);

  // When they leave, the address gets its places back: it holds 40 connections at once again.
  // (The service sees each close a moment later, so a refusal until then is retried.)
  slow.clear();
  std::vector<std::unique_ptr<RawClient>> back;
  for (const auto until = std::chrono::steady_clock::now() + 5s;
       back.size() < 40 && std::chrono::steady_clock::now() < until;) {
    auto c = std::make_unique<RawClient>(service.port());
    c->send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    if (statusOf(c->readAtLeast(12, 2s)) == 200)
      back.push_back(std::move(c));
    else
      std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(back.size(), 40u);
}

// A reply larger than the socket holds goes out in parts as a reader that waits makes room,
// over TCP and over the front's UNIX socket, and the connection then answers its next request.
TEST(ServiceConnections, ALargeReplyToAReaderThatWaitsArrivesWholeAndTheConnectionGoesOn) {
  QTemporaryDir dir;
  ServiceOptions options;
  options.frontSocket = dir.path().toStdString() + "/front.sock";
  RunningService service(generateCatalogueSource(50000, 5), options);
  QFile file(service.cataloguePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string framed = frameReply(kReplyCatalogue, file.readAll().toStdString());

  RawClient tcp(service.port());
  RawClient unix(RawClient::UnixSocket{options.frontSocket});
  for (RawClient* c : {&tcp, &unix}) {
    ASSERT_TRUE(c->connected());
    c->send(
        "GET /service/get.php?key=k HTTP/1.1\r\nHost: x\r\n\r\n"
        "GET /service/rate.php?rating=4&id=10 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    std::this_thread::sleep_for(300ms);  // the service fills the socket meanwhile
    const std::string replies = c->readUntilClosed();
    EXPECT_EQ(statusOf(replies), 200);
    const size_t body = replies.find("\r\n\r\n") + 4;
    ASSERT_GE(replies.size(), body + framed.size());
    EXPECT_TRUE(replies.compare(body, framed.size(), framed) == 0);
    const std::string next = replies.substr(body + framed.size());
    EXPECT_EQ(statusOf(next), 200) << next.substr(0, 200);
    EXPECT_EQ(bodyOf(next), "OK\n");
  }
  EXPECT_EQ(service.rowCounts()[0], 2);
}

// Catalogue requests are answered on the service's own loop: hundreds pipelined on one
// connection all get their replies, in order and whole, and the connection closes when asked.
TEST(ServiceConnections, ManyPipelinedCatalogueRequestsAreAnsweredInOrder) {
  RunningService service(smallSource());
  RawClient client(service.port());
  ASSERT_TRUE(client.connected());
  constexpr int kRequests = 300;
  std::string requests;
  for (int i = 0; i < kRequests; ++i)
    requests += "GET /service/get.php?key=k" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n" +
                (i + 1 == kRequests ? "Connection: close\r\n" : "") + "\r\n";
  ASSERT_TRUE(client.send(requests));
  const std::string replies = client.readUntilClosed(10s);
  int count = 0;
  for (size_t at = 0; at < replies.size(); ++count) {
    ASSERT_EQ(replies.compare(at, 9, "HTTP/1.1 "), 0) << "reply " << count;
    const size_t headEnd = replies.find("\r\n\r\n", at);
    const size_t length = replies.find("Content-Length: ", at);
    ASSERT_TRUE(headEnd != std::string::npos && length < headEnd);
    at = headEnd + 4 + std::stoul(replies.substr(length + 16));
    ASSERT_LE(at, replies.size());
  }
  EXPECT_EQ(count, kRequests);
}

// A front on the same machine reaches the service over a UNIX socket; X-Real-IP names the
// client only on the socket and from the trusted address.
TEST(ServiceFront, TakesTheClientFromTheFrontOnlyAndServesItsUnixSocket) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/front.sock";
  ServiceOptions options;
  options.frontSocket = path;
  options.trustedFront = "127.0.0.2";
  auto service = std::make_unique<RunningService>(smallSource(), options);
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0660u);

  const std::string notice = "GET /service/rate.php?rating=4&id=10 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
  struct Case {
    std::unique_ptr<RawClient> client;
    std::string realIp;
    std::string loggedClient;
  };
  Case cases[] = {
      {std::make_unique<RawClient>(RawClient::UnixSocket{path}), "203.0.113.7", "203.0.113.7"},
      {std::make_unique<RawClient>(service->port(), "127.0.0.2"), "203.0.113.8", "203.0.113.8"},
      {std::make_unique<RawClient>(service->port(), "127.0.0.1"), "203.0.113.9", "127.0.0.1"},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(c.client->connected());
    c.client->send(notice + "X-Real-IP: " + c.realIp + "\r\n\r\n");
    const std::string reply = c.client->readUntilClosed();
    EXPECT_EQ(statusOf(reply), 200) << reply;
    EXPECT_EQ(bodyOf(reply), "OK\n");
  }
  const auto lines = service->logLinesOnce(4);
  for (const Case& c : cases) {
    const std::string logged = " " + c.loggedClient + " GET /service/rate.php 200";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(logged) != std::string::npos;
    })) << logged;
  }
  EXPECT_EQ(service->rowCounts()[0], 3);

  // A second service does not take over a socket in use, nor a file that is not a socket; a
  // socket left by one that died is replaced; the file goes with the service that made it.
  auto startOn = [](const std::string& socketPath, std::string* error) {
    QTemporaryDir data;
    ServiceOptions other;
    other.port = 0;
    other.dataDir = data.path().toStdString();
    other.frontSocket = socketPath;
    other.logSink = [](std::string_view) {};
    ReferenceService second(other);
    return second.start(error);
  };
  std::string error;
  EXPECT_FALSE(startOn(path, &error));
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
  service.reset();
  EXPECT_NE(::lstat(path.c_str(), &st), 0);

  const std::string plain = dir.path().toStdString() + "/plain";
  writeFileBytes(QString::fromStdString(plain), "x");
  EXPECT_FALSE(startOn(plain, &error));
  EXPECT_NE(error.find("not a socket"), std::string::npos) << error;

  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  path.copy(a.sun_path, path.size());
  ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::close(stale);
  EXPECT_TRUE(startOn(path, &error)) << error;
  EXPECT_NE(::lstat(path.c_str(), &st), 0);
}

TEST(ServiceNoticeIds, KeepsHashInNamesAndRecordsARetriedRequestOnce) {
  RunningService service;
  const std::string submission =
      "/service/new2.php?&group=1&name=Channel #1&url=http://s/x#live&bitrate=64&type=1&homepage=&country=1"
      "&genre=1&comment=c";
  auto send = [&](const std::string& target, const std::string& id) {
    std::string spaced = target;
    for (size_t p; (p = spaced.find(' ')) != std::string::npos;) spaced.replace(p, 1, "%20");
    return statusOf(rawGet(service.port(), spaced, id.empty() ? "" : "X-Request-Id: " + id + "\r\n"));
  };
  EXPECT_EQ(send(submission, "a1b2-c3"), 200);
  EXPECT_EQ(send(submission, "a1b2-c3"), 200);  // the retry: answered, not stored again
  EXPECT_EQ(send("/service/rate.php?rating=3&id=10", "r-1"), 200);
  EXPECT_EQ(send("/service/rate.php?rating=3&id=10", "r-1"), 200);
  EXPECT_EQ(send("/service/rate.php?rating=3&id=10", ""), 200);
  EXPECT_EQ(send("/service/rate.php?rating=3&id=10", ""), 200);  // no id: each one counts
  EXPECT_EQ(send("/service/rate.php?rating=3&id=10", "bad id!"), 400);
  EXPECT_EQ(service.rowCounts(), (std::array<int64_t, 4>{3, 0, 0, 1}));

  std::string error;
  const auto rows = service.openStore()->submissions(&error);
  ASSERT_TRUE(rows) << error;
  EXPECT_EQ(rows->at(0).notice.name, "Channel #1");
  EXPECT_EQ(rows->at(0).notice.url, "http://s/x#live");
  const auto ids = service.openStore()->requestIdCounts(&error);
  ASSERT_TRUE(ids) << error;
  EXPECT_EQ(*ids, (std::map<std::string, int64_t>{{"a1b2-c3", 1}, {"r-1", 1}}));
}

TEST(ServiceMediaCache, DropsTheLeastRecentlyServedFilesBeyondItsSize) {
  QTemporaryDir dir;
  const std::string a = makeBytes(4000), b = makeBytes(4001), c = makeBytes(4002);
  writeFileBytes(dir.path() + "/a.wav", a);
  writeFileBytes(dir.path() + "/b.wav", b);
  writeFileBytes(dir.path() + "/c.wav", c);
  MediaFolder folder(dir.path().toStdString(), 10000);
  EXPECT_EQ(*folder.get("a.wav").bytes, a);
  EXPECT_EQ(*folder.get("b.wav").bytes, b);
  EXPECT_EQ(folder.cachedBytes(), 8001u);
  EXPECT_EQ(*folder.get("c.wav").bytes, c);  // a goes
  EXPECT_EQ(folder.cachedBytes(), 8003u);
  QFile::remove(dir.path() + "/b.wav");
  EXPECT_FALSE(folder.get("b.wav").bytes);  // a removed file is no longer served
  EXPECT_EQ(folder.cachedBytes(), 4002u);
}

// The service program, stopped by SIGTERM while clients hold connections of every kind.
TEST(ServiceProgram, EndsWithinTwoSecondsOfSigtermWithClientsConnectedEveryTime) {
  QTemporaryDir dir;
  writeCatalogueFile(dir.path() + "/channels.dat", generateCatalogueSource(20000, 5));
  for (int cycle = 0; cycle < 10; ++cycle) {
    SCOPED_TRACE(cycle);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(pipeFds[1], 2);
      const std::string data = dir.path().toStdString();
      ::execl(TELLVANE_SERVICE_BIN, TELLVANE_SERVICE_BIN, "--port", "0", "--data", data.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The first log line names the port.
    std::string log;
    char buf[512];
    while (log.find('\n') == std::string::npos) {
      const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
      if (n <= 0) break;
      log.append(buf, size_t(n));
    }
    const size_t at = log.find("127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << log;
    const int port = std::atoi(log.c_str() + at + 10);

    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 8; ++i) {
      clients.push_back(std::make_unique<RawClient>(port));
      clients.back()->send(i % 2 ? "GET /serv" : "GET /service/get.php?key=k HTTP/1.1\r\nHost: x\r\n\r\n");
    }
    RawClient idle(port);  // a keep-alive connection between requests
    idle.send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    idle.readAtLeast(1);
    std::this_thread::sleep_for(50ms);

    const auto start = std::chrono::steady_clock::now();
    ::kill(pid, SIGTERM);
    int status = -1;
    pid_t done = 0;
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() - start < 5s)
      std::this_thread::sleep_for(5ms);
    const auto took = std::chrono::steady_clock::now() - start;
    if (done == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    ::close(pipeFds[0]);
    ASSERT_EQ(done, pid) << "still running 5 s after SIGTERM";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(took, 2s);
  }
}

// The request lines of one round of the event loop go out in one write: each still arrives
// whole, once, and none is left unwritten when the service stops.
TEST(ServiceProgram, WritesEveryRequestLineWholeToStandardError) {
  QTemporaryDir dir;
  const std::string data = dir.path().toStdString();
  writeCatalogueFile(dir.path() + "/channels.dat", generateCatalogueSource(200, 5));
  ServiceInstance service;
  std::string error;
  ASSERT_TRUE(service.start(TELLVANE_SERVICE_BIN, {"--data", data}, data + "/service.log", &error)) << error;

  // Pipelined requests on connections from several addresses (each within its rate), so that
  // one round answers many.
  constexpr int kClients = 6, kEach = 60;
  std::string requests;
  for (int i = 0; i < kEach; ++i) requests += "GET /?n=" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n\r\n";
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.push_back(std::make_unique<RawClient>(service.port(), "127.0.0." + std::to_string(c + 2)));
    ASSERT_TRUE(clients.back()->connected());
    clients.back()->send(requests);
  }
  for (auto& client : clients) {
    std::string replies;
    size_t count = 0;
    for (int tries = 0; tries < 100 && count < kEach; ++tries) {
      replies += client->readAtLeast(1, 100ms);
      count = 0;
      for (size_t at = replies.find("HTTP/1.1 200 "); at != std::string::npos;
           at = replies.find("HTTP/1.1 200 ", at + 1))
        ++count;
    }
    EXPECT_EQ(count, size_t(kEach));
  }
  service.process().signal(SIGTERM);
  EXPECT_EQ(service.process().waitForExit(), 0);

  QFile file(dir.path() + "/service.log");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string log = file.readAll().toStdString();
  const std::regex requestLine(R"(\S+Z 127\.0\.0\.([2-7]) GET / 200 \d+ B \d+\.\d ms)");
  std::map<std::string, int> perClient;
  size_t start = log.find('\n') + 1;  // after the line that names the port
  while (start < log.size()) {
    const size_t end = log.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "a line without its end: " << log.substr(start);
    const std::string line = log.substr(start, end - start);
    std::smatch match;
    if (std::regex_match(line, match, requestLine))
      ++perClient[match[1]];
    else
      ADD_FAILURE() << "not a whole request line: " << line;
    start = end + 1;
  }
  EXPECT_EQ(perClient.size(), size_t(kClients));
  for (const auto& [client, lines] : perClient) EXPECT_EQ(lines, kEach) << "127.0.0." << client;
}

}  // namespace
