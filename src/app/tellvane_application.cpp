#include "app/tellvane_application.h"

#include "ui/error_report.h"

#include <QDebug>
#include <exception>

namespace {

void ReportUnexpected(const QString& text) {
  qCritical().noquote() << "Unexpected error escaped an event handler:" << text;
  ReportUncaughtError(text);
}

}  // namespace

TellvaneApplication::TellvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TellvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportUnexpected(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportUnexpected(QStringLiteral("Unknown error"));
  }
  return false;
}
