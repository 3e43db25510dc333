/*
 * Derives the data folder from dataHome and keeps the end-of-program request in one file-level
 * flag, which the functions below set, read and clear.
 */
#include "browse/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {
bool g_endRequested = false;
}

QString dataFolderOf(const AppState& state) { return state.dataHome + QStringLiteral("/Tellvane"); }

void requestProgramEnd() {
  g_endRequested = true;
  if (auto* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [] { QCoreApplication::quit(); });
}

bool programEndRequested() { return g_endRequested; }
void clearProgramEndRequest() { g_endRequested = false; }
