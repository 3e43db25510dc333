#include "app/startup.h"

#include "app/mpris_wiring.h"

#include "browse/app_state.h"
#include "ui/splash_window.h"
#include "app/tellvane_application.h"
#include "version.h"
#include "shell/main_window.h"

#include <clocale>

int RunTellvane(int& argc, char** argv) {
  TellvaneApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tellvane::kProductName));
  QApplication::setApplicationDisplayName(QString::fromLatin1(tellvane::kProductName));
  // libmpv refuses a non-C numeric locale, and every number text uses "." anyway.
  std::setlocale(LC_NUMERIC, "C");

  MainWindow mainWindow;  // setUp runs in its constructor
  {
    SplashGuard splash;
    mainWindow.createDialogs();
    mainWindow.loadData();
  }
  // An end requested during start-up (damaged user file, no media engine) ends the loop at once.
  if (ProgramEndRequested()) return 0;
  MainWindowMpris mpris(mainWindow);
  mainWindow.show();
  return QApplication::exec();
}
