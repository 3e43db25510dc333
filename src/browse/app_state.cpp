#include "browse/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {
bool g_endRequested = false;
}

QString DataFolder(const AppState& state) { return state.dataHome + QStringLiteral("/Tellvane"); }

void RequestProgramEnd() {
  g_endRequested = true;
  if (auto* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [] { QCoreApplication::quit(); });
}

bool ProgramEndRequested() { return g_endRequested; }
void ClearProgramEndRequest() { g_endRequested = false; }
