#include "app/startup.h"

#include "app/app_state.h"
#include "app/splash_form.h"
#include "app/tellvane_application.h"
#include "app/version.h"
#include "shell/main_form.h"

#include <clocale>

int RunTellvane(int& argc, char** argv) {
  TellvaneApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tellvane::kProductName));
  QApplication::setApplicationDisplayName(QString::fromLatin1(tellvane::kProductName));
  // libmpv refuses a non-C numeric locale, and every number text uses "." anyway.
  std::setlocale(LC_NUMERIC, "C");

  MainWindow mainForm;  // FormCreate runs in its constructor
  {
    SplashGuard splash;
    mainForm.CreateDialogs();
    mainForm.GetData();
  }
  // An end requested during start-up (damaged user file, no media engine) ends the loop at once.
  if (ProgramEndRequested()) return 0;
  mainForm.show();
  return QApplication::exec();
}
