#include "app/tellvane_application.h"

#include "ui/error_report.h"

#include <exception>

TellvaneApplication::TellvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TellvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportUncaughtError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportUncaughtError(QStringLiteral("Unknown error"));
  }
  return false;
}
