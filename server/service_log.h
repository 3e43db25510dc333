#pragma once

// The service's log: one line per event, to standard error or to a sink. The lines of the
// requests a round of the event loop answered are held and written together when the round
// ends, so a busy service makes one write per round rather than one per request.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

class ServiceLog {
 public:
  using Sink = std::function<void(std::string_view line)>;
  // An empty sink writes to standard error.
  explicit ServiceLog(Sink sink);
  ServiceLog(const ServiceLog&) = delete;
  ServiceLog& operator=(const ServiceLog&) = delete;

  // Written at once; any thread.
  void write(std::string_view line);
  // Held until flush(); the event loop's thread only, which also calls flush().
  void hold(std::string_view line);
  void flush();

 private:
  void emit(std::string_view lines);

  Sink sink_;
  std::mutex writeMutex_;  // a write never splits another's lines
  std::string held_;       // whole lines, each ending in '\n'
};
