#pragma once

// Runs one event handler so that an exception ends only that handler: the error's text goes to
// the application's error report and the event loop carries on. Handlers are wrapped where Qt
// calls them (signal connections), because Qt's widget code is built without exception support
// and must not be unwound.

#include "ui/error_report.h"

#include <QString>
#include <exception>
#include <utility>

template <class Handler>
void RunHandler(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    ReportUncaughtError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportUncaughtError(QStringLiteral("Unknown error"));
  }
}

// A slot for connect() that runs handler through RunHandler.
template <class Handler>
auto Guarded(Handler handler) {
  return [handler = std::move(handler)](auto&&...) { RunHandler(handler); };
}
