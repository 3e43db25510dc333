#pragma once

// A Wayland compositor of the test's own: weston's headless backend with its CPU renderer, on a
// socket in a temporary runtime folder. Started before the application object, which then
// connects to it as a native Wayland client; stopped (with its helper clients) at the end.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

class HeadlessWeston {
 public:
  static constexpr char kSocket[] = "tellvane-test";

  ~HeadlessWeston() { stop(); }

  // Starts weston with an output of the given size and points this process at it
  // (XDG_RUNTIME_DIR, WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland). Returns why it could not start,
  // or an empty text.
  QString start(int width = 1280, int height = 1024) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (program.isEmpty()) return QStringLiteral("weston is not installed");
    if (!runtime_.isValid()) return QStringLiteral("no temporary folder");
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray folder = QFile::encodeName(runtime_.path());
    const QByteArray log = folder + "/weston.log";
    const QByteArray args[] = {QFile::encodeName(program),
                               "--backend=headless-backend.so",
                               "--use-pixman",
                               QByteArray("--socket=") + kSocket,
                               "--idle-time=0",
                               "--width=" + QByteArray::number(width),
                               "--height=" + QByteArray::number(height),
                               "--log=" + log};
    pid_ = fork();
    if (pid_ < 0) return QStringLiteral("fork failed");
    if (pid_ == 0) {
      setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("DISPLAY");
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      const char* argv[std::size(args) + 1] = {};
      for (size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].constData();
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    const QString socket = runtime_.filePath(QString::fromLatin1(kSocket));
    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(socket)) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return QStringLiteral("weston ended at start: ") + QString::fromLocal8Bit(tail(log));
      }
      if (deadline.hasExpired()) {
        stop();
        return QStringLiteral("weston made no socket within 10 s: ") + QString::fromLocal8Bit(tail(log));
      }
      QThread::msleep(20);
    }
    qputenv("XDG_RUNTIME_DIR", folder);
    qputenv("WAYLAND_DISPLAY", kSocket);
    qputenv("QT_QPA_PLATFORM", "wayland");
    return {};
  }

  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const QDeadlineTimer deadline(5000);
    while (waitpid(pid_, nullptr, WNOHANG) != pid_) {
      if (deadline.hasExpired()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        break;
      }
      QThread::msleep(20);
    }
    pid_ = -1;
  }

 private:
  static QByteArray tail(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().right(600);
  }

  QTemporaryDir runtime_;
  pid_t pid_ = -1;
};
