#include "desktop/unix_signal_notifier.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// [0] is read by the event loop, [1] written by the handler.
int g_pipe[2] = {-1, -1};

void writeSignalNumber(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // A full pipe means a number is already waiting; dropping this one loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

UnixSignalNotifier::UnixSignalNotifier(const QList<int>& signalNumbers, QObject* parent) : QObject(parent) {
  if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) {
    std::fprintf(stderr, "tellvane: cannot watch for termination signals: %s\n", std::strerror(errno));
    return;
  }
  ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
  ::fcntl(g_pipe[0], F_SETFL, ::fcntl(g_pipe[0], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &UnixSignalNotifier::drain);

  struct sigaction action {};
  action.sa_handler = writeSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : signalNumbers) {
    // A signal the program was started with ignored stays ignored: SIGHUP under nohup, SIGINT
    // of a command a shell started in the background.
    struct sigaction inherited {};
    if (::sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    if (::sigaction(signalNumber, &action, nullptr) == 0) signals_ << signalNumber;
  }
}

UnixSignalNotifier::~UnixSignalNotifier() {
  if (!notifier_) return;
  for (int signalNumber : signals_) std::signal(signalNumber, SIG_DFL);
  delete notifier_;
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

void UnixSignalNotifier::drain() {
  unsigned char byte = 0;
  while (::read(g_pipe[0], &byte, 1) == 1) emit received(byte);
}
