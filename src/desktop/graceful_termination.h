#pragma once

// Ends the program the way a close of its main window does when the system asks for it:
// SIGTERM, SIGHUP and SIGINT (logout, shutdown, a closed terminal, Ctrl+C in the terminal)
// close the window through its own close handling, which saves the user files; the session
// manager's request to save runs the same save. Nobody may be there to answer a message box at
// such a moment, so the messages of that close go to standard error. When the save fails the
// program still ends (it was told to), with exit code 1; the old files stay as they were,
// because every save replaces a file only once it is completely written.

#include "desktop/unix_signal_notifier.h"

#include <QObject>
#include <functional>

class QWidget;

class GracefulTermination : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    // True while data is being loaded: the model is then incomplete and must not be saved, so
    // the close waits until the load is over.
    std::function<bool()> loading;
    // The save a close runs (favourites, then user channels); false when it failed.
    std::function<bool()> saveUserFiles;
  };

  GracefulTermination(QWidget& window, Hooks hooks, QObject* parent = nullptr);

  // Closes the window as a close request from the system; public for the tests.
  void endOnSignal(int signalNumber);

  static constexpr int kRetryWhileLoadingMs = 100;

 private:
  QWidget& window_;
  Hooks hooks_;
  UnixSignalNotifier signals_;
  bool ending_ = false;
};
