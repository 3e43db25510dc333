#pragma once

// One running copy per data folder: two copies on one folder would overwrite each other's
// favourites and channels. The first copy holds a lock file and a local socket in the user's
// runtime folder, both named by a hash of the data folder's path; a later copy finds the lock
// held, asks the first one over the socket to show its window, and ends without touching a file.
// The later copy passes on the activation token its launcher gave it (desktop/window_activation.h):
// under Wayland a window may take the focus only with a token the compositor handed out.
// A lock left by a copy that died is taken over (the lock records the owner's process id), and
// so is its socket.

#include <QLocalServer>
#include <QLockFile>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcSingleInstance)

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    Owner,              // this process is the one: go on starting
    RaisedOther,        // another copy runs and was asked to show its window
    OtherNotAnswering,  // another copy holds the lock but does not answer
    Unguarded,          // no lock could be made (runtime folder not writable): go on, unguarded
  };

  // runtimeFolder: where the lock and the socket live (the per-user XDG runtime folder).
  SingleInstance(const QString& dataFolder, const QString& runtimeFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Decides who owns the data folder; call once, before any file of it is read. A later copy
  // sends activationToken (when not empty) with its request.
  Claim claim(const QString& activationToken = {});

  QString socketPath() const { return base_ + QStringLiteral(".socket"); }
  QString lockPath() const { return base_ + QStringLiteral(".lock"); }

  // What a later copy sends, and the owner's answer. The request may be preceded by a line of
  // kTokenPrefix and the later copy's activation token; an owner that knows no tokens skips it.
  static constexpr char kTokenPrefix[] = "token ";
  static constexpr char kRaiseRequest[] = "raise\n";
  static constexpr char kRaisedReply[] = "raised\n";

 signals:
  // A later copy asked for the running window; activationToken is the one it brought, or empty.
  void raiseRequested(const QString& activationToken);

 private:
  bool listen();
  bool askOwnerToRaise(const QString& activationToken);
  void answer(class QLocalSocket* socket);

  QString base_;
  QLockFile lock_;
  QLocalServer server_;
};

// Brings a shown window to the front (restoring it when minimised); a hidden one stays hidden.
void raiseWindow(QWidget& window);
