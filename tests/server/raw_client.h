#pragma once

// A plain TCP client for the service tests that must send what an HTTP library would not
// (oversized heads, bodies it never sends, bytes one at a time, several requests at once).

#include <chrono>
#include <string>

class RawClient {
 public:
  // Connects to 127.0.0.1:port from `from` (any loopback address). Check connected().
  RawClient(int port, const std::string& from = "127.0.0.1");
  // Connects to the UNIX socket at path.
  struct UnixSocket {
    std::string path;
  };
  explicit RawClient(const UnixSocket& socket);
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return fd_ >= 0; }
  bool send(const std::string& bytes);
  // Everything the server sends until it closes the connection or `wait` passes.
  std::string readUntilClosed(std::chrono::milliseconds wait = std::chrono::seconds(5));
  // Reads until at least n bytes arrived, or `wait` passes.
  std::string readAtLeast(size_t n, std::chrono::milliseconds wait = std::chrono::seconds(5));
  // True when the server closed the connection.
  bool closedByServer(std::chrono::milliseconds wait = std::chrono::seconds(5));
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  bool closed_ = false;
};

// The status code of the first reply in bytes, or 0.
int statusOf(const std::string& reply);
// The value of a header of the first reply, or empty.
std::string headerOf(const std::string& reply, const std::string& name);
// The body of the first reply (everything after its head).
std::string bodyOf(const std::string& reply);
