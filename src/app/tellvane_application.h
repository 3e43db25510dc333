#pragma once

// The application object and the last guard against errors. Handlers return their failures
// and show them themselves; no exception is meant to cross a signal, slot or event handler
// (Qt Widgets is built without exception support). Should one escape all the same (memory
// exhausted, a bug), notify logs it, shows its text in an error message and ends only that
// handler.

#include <QApplication>

class TellvaneApplication : public QApplication {
 public:
  TellvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
