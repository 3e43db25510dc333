#include "app/startup.h"

#include "app/mpris_wiring.h"
#include "app/program.h"

#include "app/tellvane_application.h"
#include "app/translations.h"
#include "browse/app_state.h"
#include "catalogue/catalogue_read_ahead.h"
#include "catalogue/user_files.h"
#include "desktop/command_line.h"
#include "desktop/desktop_identity.h"
#include "desktop/graceful_termination.h"
#include "desktop/single_instance.h"
#include "desktop/window_activation.h"
#include "player/player_version.h"
#include "settings/catalogue_settings.h"
#include "shell/main_window.h"
#include "ui/splash_window.h"
#include "version.h"

#include <malloc.h>
#include <QStandardPaths>
#include <clocale>
#include <cstdio>

namespace {

QString dataFolderPath() {
  AppState probe;
  probe.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return dataFolderOf(probe);
}

}  // namespace

int runTellvane(int& argc, char** argv) {
  // Large blocks (the catalogue's buffers, the sort's keys) go straight to and from the system.
  // Left to itself the allocator raises this bound after the first large block is freed, and
  // then keeps the memory of every later load and sort resident after it is freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Answered before any window, display connection or file.
  if (const auto code = answerInformationOptions(argc, argv)) return *code;
  // Before the first thread: the engine check runs in a child from here on.
  startPlayerCheck();
  TellvaneApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(tellvane::kProductName));
  QApplication::setApplicationDisplayName(QString::fromLatin1(tellvane::kProductName));
  // Before the first text is made.
  installTranslations(userLanguages());
  if (const auto code = refuseUnknownOptions(app)) return *code;

  // A second copy on the same data folder shows the running window and ends before it reads
  // or writes anything.
  const QString dataFolder = dataFolderPath();
  SingleInstance instance(dataFolder, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  switch (instance.claim(launchActivationToken())) {
    case SingleInstance::Claim::RaisedOther:
      std::fprintf(stderr, "tellvane: already running for %s; its window was raised\n", qPrintable(dataFolder));
      return 0;
    case SingleInstance::Claim::OtherNotAnswering:
      std::fprintf(stderr, "tellvane: another copy holds %s but does not answer; not starting\n",
                   qPrintable(instance.lockPath()));
      return 1;
    case SingleInstance::Claim::Owner:
    case SingleInstance::Claim::Unguarded: break;
  }
  applyDesktopIdentity();
  // libmpv refuses a non-C numeric locale, and every number text uses "." anyway.
  std::setlocale(LC_NUMERIC, "C");

  // The catalogue is read, decrypted and inflated while the window is built.
  CatalogueReadAhead catalogueAhead(cataloguePathIn(dataFolder), storedCatalogueKeys(SettingsStore()));
  Program program;  // the engine check, the player and the main window
  MainWindow& mainWindow = program.window();
  mainWindow.sequences().useCatalogueReadAhead(&catalogueAhead);
  // Also out of the background (tray).
  QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow](const QString& token) {
    raiseWithActivationToken(token, [&mainWindow] { mainWindow.bringBack(); });
  });
  {
    SplashGuard splash;
    mainWindow.createDialogs();
    mainWindow.loadData();
  }
  // An end requested during start-up (damaged user file, no media engine) ends the loop at once.
  if (programEndRequested()) return 0;
  MainWindowMpris mpris(mainWindow, program.player());
  mainWindow.show();
  // From here on a termination signal closes the window and saves, as the user's close does.
  DataSequences& sequences = mainWindow.sequences();
  GracefulTermination termination(
      mainWindow, {[&sequences] { return sequences.loading(); }, [&sequences] { return sequences.saveUserFiles(); }});
  return QApplication::exec();
}
