// Commands of the main window that hand over to the web service client and the channel editor.

#include "shell/main_window.h"

#include "browse/channel_table_model.h"
#include "dialogs/download_dialog.h"
#include "dialogs/update_command.h"
#include "editor/channel_actions.h"
#include "editor/channel_dialog.h"
#include "editor/user_channel_edit.h"
#include "ui/prompts.h"

int MainWindow::showDownloadDialog() { return downloadDialog_->exec(); }

void MainWindow::downloadCatalogue() {
  RunUpdateCommand(*downloadDialog_, settings_, [this] { sequences_.reloadData(ReloadVariant::Command); });
}

void MainWindow::addChannel() {
  if (!channelDialog_) return;
  channelDialog_->addingNew = true;
  channelDialog_->editedId = 0;
  if (channelDialog_->exec() == QDialog::Accepted) saveUserChannels();
}

void MainWindow::updateChannel() {
  const Channel* c = channelModel_->channel(currentRow());
  if (!c || !channelDialog_) return;
  if (c->userDefined != 1) {
    prompts().tell(PromptIcon::Information, CatalogueChannelUpdateText(SupportEmail(settings_)));
    return;
  }
  channelDialog_->addingNew = false;
  channelDialog_->editedId = c->id;
  if (channelDialog_->exec() == QDialog::Accepted) saveUserChannels();
}

void MainWindow::addToFavorites() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, AddFavoriteQuestion(channelModel_->nameAt(row)))) {
    setFavoriteAt(row, true);
    saveFavorites();
  }
}

void MainWindow::removeFromFavorites() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, RemoveFavoriteQuestion(channelModel_->nameAt(row)))) {
    setFavoriteAt(row, false);
    saveFavorites();
  }
}

void MainWindow::removeChannel() {
  if (currentRow() < 0) return;
  if (!prompts().ask(PromptIcon::Information, kDeleteChannelQuestion)) return;
  // The row's own position, not a search by id: a catalogue channel may carry the same id.
  // Catalogue channels are never deleted; the following channels keep their order, so no sort.
  if (RemoveUserChannelAt(appState().model, channelModel_->position(currentRow()))) {
    refreshChannelList();
    saveUserFiles();
  }
}
