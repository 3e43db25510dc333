#pragma once

// A live stream server on 127.0.0.1 for player tests: it plays out a body in a loop at a fixed
// byte rate, the way an internet radio server does, and can misbehave on request: drop every
// listener, go offline (404) and come back, stop sending, or send ICY metadata titles that change
// while it runs. With a certificate it speaks TLS. Plain POSIX sockets, one thread per listener,
// so a test controls exactly when bytes flow and when a connection ends.

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Runs a command and returns what it printed on standard output ("" when it failed).
inline std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    if (::pclose(pipe) != 0) out.clear();
  }
  return out;
}

// An MP3 tone of the given length at 32 kbit/s, made by ffmpeg ("" when ffmpeg is missing).
inline std::string makeMp3(int seconds, int frequency = 440) {
  return commandOutput("ffmpeg -v error -f lavfi -i sine=frequency=" + std::to_string(frequency) +
                       ":sample_rate=22050 -t " + std::to_string(seconds) + " -ac 1 -c:a libmp3lame -b:a 32k -f mp3 -");
}

// A self-signed certificate and key for 127.0.0.1 in folder (made by the openssl command);
// false when it could not be made.
inline bool makeSelfSignedCertificate(const std::string& folder) {
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
      folder + "/key.pem -out " + folder + "/cert.pem 2>/dev/null && echo ok";
  return commandOutput(command) == "ok\n";
}

class LiveStreamServer {
 public:
  struct Options {
    std::string body;  // played out in a loop
    std::string contentType = "audio/mpeg";
    int bytesPerSecond = 16000;   // 0: as fast as the socket takes it
    int icyMetaInterval = 0;      // > 0: send ICY metadata every this many body bytes when asked
    std::string certificateFile;  // with keyFile: serve TLS
    std::string keyFile;
  };

  explicit LiveStreamServer(Options options) : options_(std::move(options)) {
    if (!options_.certificateFile.empty()) {
      tls_ = SSL_CTX_new(TLS_server_method());
      if (SSL_CTX_use_certificate_chain_file(tls_, options_.certificateFile.c_str()) != 1 ||
          SSL_CTX_use_PrivateKey_file(tls_, options_.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(tls_);
        tls_ = nullptr;
      }
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 64);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LiveStreamServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    dropListeners();
    std::unique_lock lock(mutex_);
    for (auto& t : threads_) {
      lock.unlock();
      t.join();
      lock.lock();
    }
    if (tls_) SSL_CTX_free(tls_);
  }
  LiveStreamServer(const LiveStreamServer&) = delete;
  LiveStreamServer& operator=(const LiveStreamServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path = "/stream") const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
  }
  bool tlsReady() const { return tls_ != nullptr; }

  // The title sent in the next ICY metadata block (StreamTitle='...').
  void setTitle(const std::string& title) {
    std::lock_guard lock(mutex_);
    title_ = title;
    ++titleVersion_;
  }
  // Offline: new requests get 404, as an Icecast mount without its source does.
  void setOnline(bool online) { online_ = online; }
  // Closes every listener's connection at once (a dropped source).
  void dropListeners() {
    std::lock_guard lock(mutex_);
    for (int fd : active_) ::shutdown(fd, SHUT_RDWR);
  }
  // While stalled, connections stay open but no byte is sent.
  void setStalled(bool stalled) { stalled_ = stalled; }
  // Requests answered so far (each connection with a request counts once).
  int requestCount() const { return requests_; }
  // Listeners that are connected right now.
  int listenerCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(active_.size());
  }

 private:
  // One connection's transport: plain socket or TLS over it.
  struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    ~Connection() {
      if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
      }
    }
    bool send(const char* data, size_t size) {
      while (size > 0) {
        const ssize_t n = ssl ? SSL_write(ssl, data, static_cast<int>(size)) : ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
      }
      return true;
    }
    ssize_t receive(char* data, size_t size) {
      return ssl ? SSL_read(ssl, data, static_cast<int>(size)) : ::recv(fd, data, size, 0);
    }
  };

  void acceptLoop() {
    while (!stopping_) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) {
        if (stopping_) return;
        continue;
      }
      std::lock_guard lock(mutex_);
      active_.push_back(fd);
      threads_.emplace_back([this, fd] { serve(fd); });
    }
  }

  void serve(int fd) {
    {
      Connection connection;
      connection.fd = fd;
      if (tls_) {
        connection.ssl = SSL_new(tls_);
        SSL_set_fd(connection.ssl, fd);
        if (SSL_accept(connection.ssl) != 1) {
          SSL_free(connection.ssl);
          connection.ssl = nullptr;
          finish(fd);
          return;
        }
      }
      std::string head;
      char buffer[4096];
      while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        const ssize_t n = connection.receive(buffer, sizeof buffer);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
      }
      if (head.find("\r\n\r\n") != std::string::npos) {
        ++requests_;
        playOut(connection, head);
      }
    }
    finish(fd);
  }

  void playOut(Connection& connection, const std::string& head) {
    if (!online_) {
      const std::string reply =
          "HTTP/1.0 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\nnot found";
      connection.send(reply.data(), reply.size());
      return;
    }
    std::string lowered = head;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool icy = options_.icyMetaInterval > 0 && lowered.find("icy-metadata: 1") != std::string::npos;
    std::string reply = "HTTP/1.0 200 OK\r\nContent-Type: " + options_.contentType + "\r\nicy-name: Loopback Radio\r\n";
    if (icy) reply += "icy-metaint: " + std::to_string(options_.icyMetaInterval) + "\r\n";
    reply += "\r\n";
    if (!connection.send(reply.data(), reply.size()) || options_.body.empty()) return;

    const auto start = std::chrono::steady_clock::now();
    size_t sent = 0;       // body bytes sent on this connection
    size_t offset = 0;     // position in the looped body
    size_t sinceMeta = 0;  // body bytes since the last metadata block
    int sentTitleVersion = -1;
    const size_t chunk = 1024;
    while (!stopping_) {
      if (stalled_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (closedByPeerOrDrop(connection.fd)) return;
        continue;
      }
      if (options_.bytesPerSecond > 0) {
        const auto due =
            start + std::chrono::microseconds(static_cast<int64_t>(sent) * 1000000 / options_.bytesPerSecond);
        if (due > std::chrono::steady_clock::now()) {
          std::this_thread::sleep_until(
              std::min(due, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
          if (closedByPeerOrDrop(connection.fd)) return;
          continue;
        }
      }
      size_t n = std::min(chunk, options_.body.size() - offset);
      if (icy) n = std::min(n, static_cast<size_t>(options_.icyMetaInterval) - sinceMeta);
      if (!connection.send(options_.body.data() + offset, n)) return;
      sent += n;
      offset = (offset + n) % options_.body.size();
      if (icy && (sinceMeta += n) == static_cast<size_t>(options_.icyMetaInterval)) {
        sinceMeta = 0;
        const std::string block = metadataBlock(sentTitleVersion);
        if (!connection.send(block.data(), block.size())) return;
      }
    }
  }

  // The metadata block after each interval: the title once per change, else an empty block.
  std::string metadataBlock(int& sentVersion) {
    std::lock_guard lock(mutex_);
    std::string block(1, '\0');
    if (sentVersion != titleVersion_) {
      sentVersion = titleVersion_;
      std::string text = "StreamTitle='" + title_ + "';";
      const size_t blocks = (text.size() + 15) / 16;
      text.resize(blocks * 16, '\0');
      block = std::string(1, static_cast<char>(blocks)) + text;
    }
    return block;
  }

  static bool closedByPeerOrDrop(int fd) {
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
  }

  void finish(int fd) {
    std::lock_guard lock(mutex_);
    active_.erase(std::remove(active_.begin(), active_.end(), fd), active_.end());
    ::close(fd);
  }

  Options options_;
  SSL_CTX* tls_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<int> active_;
  std::vector<std::thread> threads_;
  std::string title_;
  int titleVersion_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> online_{true};
  std::atomic<bool> stalled_{false};
  std::atomic<int> requests_{0};
};

// A radio stream: 32 kbit/s played out in real time, with ICY titles every metaInterval bytes
// (0: none).
inline LiveStreamServer::Options radioStreamOptions(const std::string& body, int metaInterval) {
  LiveStreamServer::Options options;
  options.body = body;
  options.bytesPerSecond = 4000;
  options.icyMetaInterval = metaInterval;
  return options;
}
