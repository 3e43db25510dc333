#include "player/player_version.h"

#include "player/mpv_library.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <optional>

static_assert(kMinimumPlayerApiVersion == kMinimumMpvClientApi);

namespace {

// The check started by startPlayerCheck and not collected yet.
struct ChildCheck {
  QString library;
  pid_t child = -1;
  int answer = -1;  // read end of the pipe the child writes its version into
};
ChildCheck pendingCheck;

bool singleThreaded() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("Threads:")) return line.mid(8).trimmed() == "1";
  return false;
}

// The child's answer; nullopt when it ended without one (killed, or the library crashed it).
std::optional<unsigned long> collectChildCheck(ChildCheck& check) {
  unsigned long version = 0;
  size_t got = 0;
  while (got < sizeof version) {
    const ssize_t n = ::read(check.answer, reinterpret_cast<char*>(&version) + got, sizeof version - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(check.answer);
  // Reaped here; an error only means someone else reaped it.
  while (::waitpid(check.child, nullptr, 0) < 0 && errno == EINTR) {
  }
  check = {};
  if (got != sizeof version) return std::nullopt;
  return version;
}

}  // namespace

void startPlayerCheck(const QString& library) {
  if (pendingCheck.child > 0 || !singleThreaded()) return;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const unsigned long version = probeMpvClientApi(library);
    size_t written = 0;
    while (written < sizeof version) {
      const ssize_t n = ::write(pipe[1], reinterpret_cast<const char*>(&version) + written, sizeof version - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    ::_exit(0);  // nothing of the parent's (exit handlers, buffers) runs twice
  }
  ::close(pipe[1]);
  if (child < 0) {
    ::close(pipe[0]);
    return;
  }
  pendingCheck = {library, child, pipe[0]};
}

unsigned long playerApiVersion(const QString& library) {
  if (pendingCheck.child > 0 && pendingCheck.library == library) {
    // Without an answer the check runs here, as it would without a child.
    if (const std::optional<unsigned long> version = collectChildCheck(pendingCheck)) return *version;
  }
  return probeMpvClientApi(library);
}
