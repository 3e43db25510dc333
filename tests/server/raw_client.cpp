/*
 * A bare socket client for the service tests. Either constructor opens a TCP or UNIX stream
 * connection; a failure only shows as fd_ being -1, so callers check connected() first. send()
 * loops until every byte is written. readAtLeast() collects bytes until a count, a deadline or the
 * peer's close, and records the close in closed_ for closedByServer(). The free helpers take apart
 * the first HTTP reply in such a byte string.
 */
#include "raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>

RawClient::RawClient(int port, const std::string& from) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  // Binding to `from` before connecting makes the server see that loopback source address, so
  // tests can act as separate clients.
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(uint16_t(port));
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
}

RawClient::RawClient(const UnixSocket& socket) {
  sockaddr_un remote{};
  remote.sun_family = AF_UNIX;
  // At most sizeof - 1 bytes are copied into the zero-filled address, so the path stays
  // terminated. A longer path is cut short.
  socket.path.copy(remote.sun_path, sizeof remote.sun_path - 1);
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawClient::~RawClient() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawClient::send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE that
    // would end the test process.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += size_t(n);
  }
  return true;
}

std::string RawClient::readAtLeast(size_t n, std::chrono::milliseconds wait) {
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // closed_ stays set, so once the peer has closed, later reads return empty at once.
  while (out.size() < n && !closed_) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left is worked out again on each pass, so the whole call never waits much past
    // `wait`.
    if (left.count() <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, int(left.count())) <= 0) break;
    char buf[65536];
    const ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
    // recv returns 0 on an orderly close. An error is also treated as a close.
    if (got <= 0) {
      closed_ = true;
      break;
    }
    out.append(buf, size_t(got));
  }
  return out;
}

// SIZE_MAX is never reached, so only a close or the deadline ends the read.
std::string RawClient::readUntilClosed(std::chrono::milliseconds wait) { return readAtLeast(SIZE_MAX, wait); }

bool RawClient::closedByServer(std::chrono::milliseconds wait) {
  readUntilClosed(wait);
  return closed_;
}

int statusOf(const std::string& reply) {
  // In "HTTP/1.1 200 OK", substr(9, 3) is "200". Twelve bytes are the least that hold the code.
  if (reply.rfind("HTTP/1.", 0) != 0 || reply.size() < 12) return 0;
  return std::atoi(reply.substr(9, 3).c_str());
}

std::string headerOf(const std::string& reply, const std::string& name) {
  const size_t end = reply.find("\r\n\r\n");
  size_t pos = reply.find("\r\n");
  while (pos != std::string::npos && pos < end) {
    const size_t next = reply.find("\r\n", pos + 2);
    const std::string line = reply.substr(pos + 2, next - pos - 2);
    const size_t colon = line.find(':');
    // The colon must sit exactly at name.size(), so "Content" does not match "Content-Length". The
    // name comparison ignores case.
    if (colon != std::string::npos && colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0)
      return line.substr(colon + 2);
    pos = next;
  }
  return {};
}

std::string bodyOf(const std::string& reply) {
  const size_t end = reply.find("\r\n\r\n");
  // With no blank line ending the head, the reply has no body and empty is returned.
  return end == std::string::npos ? std::string() : reply.substr(end + 4);
}
