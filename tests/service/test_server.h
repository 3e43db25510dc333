#pragma once

// A real HTTP server on 127.0.0.1 for the service tests (cpp-httplib), running on its own
// thread. Register handlers on http() before start(); every request is recorded as received.

#include <httplib.h>

#include <QByteArray>
#include <QString>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TestServer {
 public:
  struct Seen {
    std::string path;
    std::string target;  // path and query exactly as sent
    std::string userAgent;
    httplib::Params params;  // the query as the server decodes it
    int port = 0;
  };

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  httplib::Server& http() { return server_; }
  void start();
  void stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  QString address() const;
  std::vector<Seen> seen() const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
};

// A port on 127.0.0.1 with nobody listening.
int closedPort();

// The download reply: u16 code, i32 total length (the real one unless given), payload.
QByteArray framedReply(uint16_t code, const QByteArray& payload, std::optional<int32_t> total = std::nullopt);
