#include "desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <cstdio>

Q_LOGGING_CATEGORY(lcSingleInstance, "tellvane.instance", QtWarningMsg)

namespace {

// The same folder reached through a symbolic link or with a trailing "/" is the same folder.
QString canonicalFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (info.exists()) return info.canonicalFilePath();
  // Not made yet (a first run): canonical parent plus the name.
  const QFileInfo parent(info.absolutePath());
  const QString base = parent.exists() ? parent.canonicalFilePath() : parent.absoluteFilePath();
  return QDir::cleanPath(base + QLatin1Char('/') + info.fileName());
}

QString basePath(const QString& dataFolder, const QString& runtimeFolder) {
  const QByteArray hash =
      QCryptographicHash::hash(canonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
  return QDir(runtimeFolder).filePath(QStringLiteral("tellvane-") + QString::fromLatin1(hash));
}

constexpr int kConnectTimeoutMs = 1000;
// The owner listens right after taking the lock; a later copy retries for a while in case it
// started in that gap.
constexpr int kOwnerStartWaitMs = 3000;
// Compositors hand out tokens of a few dozen characters; a line longer than this is no token.
constexpr qsizetype kMaxTokenLength = 1024;

// The token read on a connection, until its raise request arrives.
constexpr char kTokenProperty[] = "tellvaneActivationToken";

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, const QString& runtimeFolder, QObject* parent)
    : QObject(parent), base_(basePath(dataFolder, runtimeFolder)), lock_(base_ + QStringLiteral(".lock")) {
  // Only a dead owner makes the lock stale, never its age: the owner may run for weeks.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
      answer(socket);  // the request may have arrived with the connection
    }
  });
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_.isLocked()) lock_.unlock();
}

SingleInstance::Claim SingleInstance::claim(const QString& activationToken) {
  QDir().mkpath(QFileInfo(base_).absolutePath());
  if (lock_.tryLock(0)) return listen() ? Claim::Owner : Claim::Unguarded;
  if (lock_.error() != QLockFile::LockFailedError) {
    std::fprintf(stderr, "tellvane: cannot make %s; a second copy on the same data folder will not be noticed\n",
                 qPrintable(lockPath()));
    return Claim::Unguarded;
  }
  return askOwnerToRaise(activationToken) ? Claim::RaisedOther : Claim::OtherNotAnswering;
}

bool SingleInstance::listen() {
  // A socket left by a copy that died: the lock is ours now, so nobody listens on it.
  QLocalServer::removeServer(socketPath());
  if (server_.listen(socketPath())) {
    qCInfo(lcSingleInstance, "listening on %s", qPrintable(socketPath()));
    return true;
  }
  std::fprintf(stderr, "tellvane: cannot listen on %s: %s\n", qPrintable(socketPath()),
               qPrintable(server_.errorString()));
  return false;
}

bool SingleInstance::askOwnerToRaise(const QString& activationToken) {
  const QDeadlineTimer deadline(kOwnerStartWaitMs);
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(kConnectTimeoutMs)) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  // A token is printable text without line breaks; anything else is not passed on.
  if (!activationToken.isEmpty() && !activationToken.contains(QLatin1Char('\n')) &&
      activationToken.size() <= kMaxTokenLength)
    socket.write(kTokenPrefix + activationToken.toUtf8() + '\n');
  socket.write(kRaiseRequest);
  if (!socket.waitForBytesWritten(kConnectTimeoutMs)) return false;
  // The owner may be busy loading; the request waits in the socket, so its answer is optional.
  if (socket.waitForReadyRead(kConnectTimeoutMs))
    qCInfo(lcSingleInstance, "owner answered %s", socket.readAll().trimmed().constData());
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::answer(QLocalSocket* socket) {
  while (socket->canReadLine()) {
    const QByteArray line = socket->readLine(kMaxTokenLength + 16);
    if (line.startsWith(kTokenPrefix) && line.endsWith('\n')) {
      socket->setProperty(kTokenProperty, QString::fromUtf8(line.mid(qsizetype(sizeof kTokenPrefix) - 1).chopped(1)));
      continue;
    }
    if (line != kRaiseRequest) continue;
    const QString token = socket->property(kTokenProperty).toString();
    socket->setProperty(kTokenProperty, QVariant());
    qCInfo(lcSingleInstance, "raise requested by a second start%s", token.isEmpty() ? "" : " with an activation token");
    emit raiseRequested(token);
    socket->write(kRaisedReply);
    socket->flush();
  }
}

void raiseWindow(QWidget& window) {
  if (!window.isVisible()) return;
  if (window.isMinimized()) window.showNormal();
  window.raise();
  window.activateWindow();
}
