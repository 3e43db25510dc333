// Commands of the main window that hand over to the web service client: the catalogue download.

#include "shell/main_window.h"

#include "dialogs/download_dialog.h"
#include "dialogs/update_command.h"

DownloadOutcome MainWindow::showDownloadDialog() { return downloadDialog_->run(); }

void MainWindow::downloadCatalogue() {
  runUpdateCommand(*downloadDialog_, settings_, [this] { sequences_.reloadData(ReloadVariant::Command); });
}
