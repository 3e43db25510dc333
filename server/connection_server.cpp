/*
 * Runs each accepted socket through ConnectionStream, which reads ahead into its own buffer.
 * prepareRequestLine can then rewrite the request line with MendRequestLine before httplib's
 * process_request parses it. The library reads the rest of the request from that same buffer.
 * process_and_close_socket serves keep-alive requests in a loop and records the peer in the
 * thread-local tPeer for CurrentPeer. tPeer is cleared when the socket closes.
 */
#include "connection_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// Each library thread serves one connection at a time, so a thread-local value is that
// connection's peer.
thread_local std::string tPeer;

// Longer request lines are left for the library to refuse (414).
constexpr size_t kMaxRequestLine = CPPHTTPLIB_REQUEST_URI_MAX_LENGTH + 64;

// A timeout of 0 s and 100000 µs becomes 100 ms. A hangup or error also counts as ready, so the
// following read sees the close. After EINTR the wait starts again with the full timeout.
bool WaitFor(int sock, short events, time_t sec, time_t usec) {
  pollfd p{sock, events, 0};
  const int ms = int(sec * 1000 + usec / 1000);
  int rc;
  do {
    rc = ::poll(&p, 1, ms);
  } while (rc < 0 && errno == EINTR);
  return rc > 0 && (p.revents & (events | POLLHUP | POLLERR));
}

// Families other than IPv4 and IPv6 give empty text and leave *port unchanged.
std::string AddressText(const sockaddr_storage& addr, int* port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    *port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    *port = ntohs(a->sin6_port);
  }
  return text;
}

// A connected socket with a read buffer in front, so a request line can be looked at and
// mended before the library parses it.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(int sock, time_t readSec, time_t readUsec, time_t writeSec, time_t writeUsec)
      : sock_(sock), readSec_(readSec), readUsec_(readUsec), writeSec_(writeSec), writeUsec_(writeUsec) {}

  // Bytes that are already buffered make the stream readable without touching the socket.
  bool is_readable() const override { return pos_ < buffer_.size() || WaitFor(sock_, POLLIN, readSec_, readUsec_); }
  bool is_writable() const override { return WaitFor(sock_, POLLOUT, writeSec_, writeUsec_); }

  // When the buffer is empty it is refilled. Both a timeout and an orderly close by the peer give
  // -1.
  ssize_t read(char* ptr, size_t size) override {
    if (pos_ >= buffer_.size() && !fill()) return -1;
    const size_t n = std::min(size, buffer_.size() - pos_);
    std::memcpy(ptr, buffer_.data() + pos_, n);
    pos_ += n;
    return ssize_t(n);
  }

  // This is one send and may be partial. MSG_NOSIGNAL stops a closed peer from raising SIGPIPE.
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
      n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { address(&::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { address(&::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

  // Lets the loop skip its keep-alive wait when a pipelined request is already buffered.
  bool buffered() const { return pos_ < buffer_.size(); }

  // Reads until the buffer holds a whole request line (or too much to be one) and mends it.
  // False when the peer closed or went quiet.
  bool prepareRequestLine() {
    compact();
    while (buffer_.find('\n', pos_) == std::string::npos) {
      // An oversized line is handed on unchanged, so the library can answer it with 414.
      if (buffer_.size() - pos_ > kMaxRequestLine) return true;
      // When the peer closes, leftover bytes with no LF are still handed to the library.
      if (!fill()) return buffer_.size() > pos_;
    }
    // The mended text replaces the unread part of the buffer, including any bytes after the line.
    buffer_ = MendRequestLine(std::string_view(buffer_).substr(pos_));
    pos_ = 0;
    return true;
  }

 private:
  using AddressCall = int (*)(int, sockaddr*, socklen_t*);
  void address(AddressCall call, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    port = -1;
    ip.clear();
    if (call(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) ip = AddressText(addr, &port);
  }

  void compact() {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }

  // Appends what the socket has, waiting at most the read timeout. False on timeout, close
  // or error.
  bool fill() {
    if (!WaitFor(sock_, POLLIN, readSec_, readUsec_)) return false;
    char chunk[4096];
    ssize_t n;
    do {
      n = ::recv(sock_, chunk, sizeof chunk, 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    // When everything has been consumed, the buffer starts over instead of growing.
    if (pos_ >= buffer_.size()) {
      buffer_.clear();
      pos_ = 0;
    }
    buffer_.append(chunk, size_t(n));
    return true;
  }

  int sock_;
  time_t readSec_, readUsec_, writeSec_, writeUsec_;
  std::string buffer_;
  size_t pos_ = 0;
};

}  // namespace

std::string MendRequestLine(std::string_view bytes) {
  const size_t eol = bytes.find('\n');
  const std::string_view line = bytes.substr(0, eol);
  const size_t targetStart = line.find(' ');
  const size_t targetEnd = line.rfind(' ');
  // A line with fewer than two spaces is returned unchanged, and the library then judges it.
  if (targetStart == std::string_view::npos || targetEnd <= targetStart) return std::string(bytes);
  const std::string_view target = line.substr(targetStart + 1, targetEnd - targetStart - 1);
  const size_t query = target.find('?');
  // A target with at most one '?' is returned unchanged.
  if (query == std::string_view::npos || target.find('?', query + 1) == std::string_view::npos)
    return std::string(bytes);
  // This copies everything up to and including the first '?' of the target.
  std::string out(bytes.substr(0, targetStart + 1 + query + 1));
  for (char c : target.substr(query + 1)) {
    if (c == '?')
      out += "%3F";
    else
      out += c;
  }
  // This appends from the last space on: the version, the line end and any following bytes.
  out += bytes.substr(targetEnd);
  return out;
}

const std::string& ConnectionServer::CurrentPeer() { return tPeer; }

// Calls listen again on the library's socket. This fails while no socket is bound.
bool ConnectionServer::widenBacklog(int backlog) {
  const socket_t sock = svr_sock_;
  return sock != INVALID_SOCKET && ::listen(sock, backlog) == 0;
}

bool ConnectionServer::process_and_close_socket(socket_t sock) {
  ConnectionStream stream(sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_);
  int port = 0;
  stream.get_remote_ip_and_port(tPeer, port);

  bool ok = false;
  // left counts down from keep_alive_max_count_. When it reaches 1, process_request is told this
  // is the last request, so that reply closes the connection.
  for (size_t left = keep_alive_max_count_; left > 0; --left) {
    // Between requests, wait for the next one for the keep-alive time, in short slices so a
    // stopping server does not wait for idle connections.
    if (!stream.buffered()) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
      bool ready = false;
      // The wait is polled in 100 ms slices and stops once svr_sock_ is INVALID_SOCKET.
      while (!ready && svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < deadline)
        ready = WaitFor(sock, POLLIN, 0, 100000);
      if (!ready) break;
    }
    if (!stream.prepareRequestLine()) break;
    bool closed = false;
    // closed is set when the reply asked to close the connection. That ends the loop even if
    // requests remain.
    ok = process_request(stream, left == 1, closed, nullptr);
    if (!ok || closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  // Cleared so that a later connection on this thread cannot report this peer.
  tPeer.clear();
  return ok;
}
