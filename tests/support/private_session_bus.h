#pragma once

// A session bus daemon of the test's own, so D-Bus tests never reach the desktop's bus.

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class PrivateSessionBus {
 public:
  ~PrivateSessionBus() { stop(); }

  static QString daemonProgram() { return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")); }

  // Starts the daemon and returns its address; empty when it did not start within 10 s.
  QString start() {
    daemon_.start(daemonProgram(), {"--session", "--nofork", "--print-address=1"});
    if (!daemon_.waitForStarted()) return {};
    const QDeadlineTimer deadline(10000);
    while (!daemon_.canReadLine() && !deadline.hasExpired()) daemon_.waitForReadyRead(100);
    return QString::fromUtf8(daemon_.readLine()).trimmed();
  }

  void stop() {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }

 private:
  QProcess daemon_;
};
