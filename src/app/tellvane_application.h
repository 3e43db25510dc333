#pragma once

// The application object: the one top-level error report. An exception escaping an event
// handler shows its text in a message box and ends only that handler.

#include <QApplication>

class TellvaneApplication : public QApplication {
 public:
  TellvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
