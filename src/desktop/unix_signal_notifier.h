#pragma once

// Turns Unix signals into a Qt signal on the GUI thread. The handler only writes the signal's
// number into a socket pair (the one thing that is safe inside a signal handler); a socket
// notifier reads it in the event loop. One instance at a time per process. A signal that was
// ignored when the program started is left ignored.

#include <QList>
#include <QObject>

class QSocketNotifier;

class UnixSignalNotifier : public QObject {
  Q_OBJECT
 public:
  explicit UnixSignalNotifier(const QList<int>& signalNumbers, QObject* parent = nullptr);
  // Restores the default action of the signals it took.
  ~UnixSignalNotifier() override;

  bool isActive() const { return notifier_ != nullptr; }

 signals:
  void received(int signalNumber);

 private:
  void drain();

  QList<int> signals_;
  QSocketNotifier* notifier_ = nullptr;
};
