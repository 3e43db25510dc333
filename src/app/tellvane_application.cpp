/*
 * Wraps every event delivery in a try block so that an exception from a handler is logged and
 * shown rather than ending the program. That event then counts as not handled.
 */
#include "app/tellvane_application.h"

#include "ui/error_report.h"

#include <QDebug>
#include <exception>

namespace {

void reportUnexpected(const QString& text) {
  qCritical().noquote() << "Unexpected error escaped an event handler:" << text;
  reportUncaughtError(text);
}

}  // namespace

TellvaneApplication::TellvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TellvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    reportUnexpected(QString::fromUtf8(e.what()));
  } catch (...) {
    reportUnexpected(QCoreApplication::translate("TellvaneApplication", "Unknown error"));
  }
  // Reached only after one of the catches; the event reports as not handled.
  return false;
}
