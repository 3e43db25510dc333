#pragma once

// The main window's start as the program makes it: the dialogs, the data load, then the window
// shown. False when the window never became exposed.

#include "shell/main_window.h"

#include <QTest>

inline bool startWindow(MainWindow& form) {
  form.createDialogs();
  form.loadData();
  form.show();
  return QTest::qWaitForWindowExposed(&form);
}
