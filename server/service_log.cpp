/*
 * Turns log lines into output: write emits one line at once, hold gathers lines for flush to emit
 * together, and emit serializes all output, either to stderr or as one sink call per line.
 */
#include "service_log.h"

#include <cstdio>

ServiceLog::ServiceLog(Sink sink) : sink_(std::move(sink)) {}

void ServiceLog::write(std::string_view line) {
  std::string text(line);
  text += '\n';
  emit(text);
}

void ServiceLog::hold(std::string_view line) {
  held_.append(line);
  held_ += '\n';
}

void ServiceLog::flush() {
  if (held_.empty()) return;
  emit(held_);
  held_.clear();
}

void ServiceLog::emit(std::string_view lines) {
  std::lock_guard lock(writeMutex_);
  if (!sink_) {
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    std::fflush(stderr);
    return;
  }
  // The sink takes one line per call, without its line end.
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    sink_(lines.substr(0, end));
    // A final piece without a line end is passed whole and ends the loop.
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
}
