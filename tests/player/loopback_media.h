#pragma once

// Media made in memory and served from a real HTTP server on 127.0.0.1 (cpp-httplib, on its
// own thread). Bodies go out with Content-Length; cpp-httplib answers Range requests itself.
// A path can be guarded as referrer-protected servers do: 403 unless the request carries the
// headers it wants. Every request is kept with its headers. Shared by the player tests and the
// player benchmark.

#include <httplib.h>

#include <QTcpServer>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A mono 16-bit PCM WAV with a 440 Hz tone.
inline std::string makeWav(int seconds, int rate = 8000) {
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataBytes = samples * 2;
  std::string wav(44 + dataBytes, '\0');
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
  std::memcpy(&wav[0], "RIFF", 4);
  put32(4, 36 + dataBytes);
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, static_cast<uint32_t>(rate));
  put32(28, static_cast<uint32_t>(rate * 2));
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&wav[36], "data", 4);
  put32(40, dataBytes);
  for (uint32_t i = 0; i < samples; ++i) {
    const auto sample = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));
    std::memcpy(&wav[44 + 2 * i], &sample, 2);
  }
  return wav;
}

// A raw YUV4MPEG2 video (4:2:0) of one solid colour, given as Y, Cb, Cr.
inline std::string makeY4m(int seconds, int width, int height, uint8_t y, uint8_t cb, uint8_t cr, int fps = 25) {
  std::string video = "YUV4MPEG2 W" + std::to_string(width) + " H" + std::to_string(height) + " F" +
                      std::to_string(fps) + ":1 Ip A1:1 C420jpeg\n";
  std::string frame = "FRAME\n";
  frame.append(static_cast<size_t>(width * height), static_cast<char>(y));
  frame.append(static_cast<size_t>(width * height / 4), static_cast<char>(cb));
  frame.append(static_cast<size_t>(width * height / 4), static_cast<char>(cr));
  for (int i = 0; i < seconds * fps; ++i) video += frame;
  return video;
}

class LoopbackMediaServer {
 public:
  LoopbackMediaServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back({request.target, request.headers});
      if (const auto guard = guards_.find(request.path); guard != guards_.end()) {
        for (const auto& [name, value] : guard->second) {
          if (request.get_header_value(name.c_str()) == value && request.get_header_value_count(name.c_str()) == 1)
            continue;
          response.status = 403;
          response.set_content("forbidden", "text/plain");
          return;
        }
      }
      const auto it = bodies_.find(request.path);
      if (it == bodies_.end()) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
      }
      response.set_content(it->second.first, it->second.second.c_str());
    });
    // As real servers do: without it every second request on a kept-alive connection waits
    // about 40 ms for the delayed acknowledgement.
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The socket already listens after bind; connections queue until the loop accepts them.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackMediaServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackMediaServer(const LoopbackMediaServer&) = delete;
  LoopbackMediaServer& operator=(const LoopbackMediaServer&) = delete;

  void serve(const std::string& path, std::string body, std::string mime) {
    std::lock_guard lock(mutex_);
    bodies_[path] = {std::move(body), std::move(mime)};
  }
  // Requests for path are refused (403) unless each of headers comes exactly once, with exactly
  // its value.
  void requireHeaders(const std::string& path, httplib::Headers headers) {
    std::lock_guard lock(mutex_);
    guards_[path] = std::move(headers);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Every request target received, in order, that starts with prefix.
  std::vector<std::string> requests(const std::string& prefix = "") {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const auto& [target, headers] : requests_)
      if (target.rfind(prefix, 0) == 0) found.push_back(target);
    return found;
  }
  // The headers of every request received, in order, whose target starts with prefix.
  std::vector<httplib::Headers> requestHeaders(const std::string& prefix = "") {
    std::lock_guard lock(mutex_);
    std::vector<httplib::Headers> found;
    for (const auto& [target, headers] : requests_)
      if (target.rfind(prefix, 0) == 0) found.push_back(headers);
    return found;
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::map<std::string, std::pair<std::string, std::string>> bodies_;
  std::map<std::string, httplib::Headers> guards_;
  std::vector<std::pair<std::string, httplib::Headers>> requests_;
  int port_ = 0;
  std::thread thread_;
};

// A loopback port nobody listens on: bound once to learn a free number, then closed.
inline quint16 closedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}
