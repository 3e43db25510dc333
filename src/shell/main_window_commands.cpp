// Commands of the main window that hand over to the web service client and the channel editor.

#include "shell/main_window.h"

#include "ui/prompts.h"
#include "browse/channel_table_model.h"
#include "editor/channel_dialog.h"
#include "editor/channel_actions.h"
#include "editor/user_channel_edit.h"
#include "dialogs/update_command.h"
#include "dialogs/download_dialog.h"

int MainWindow::ShowDownloadDialog() { return updateForm_->exec(); }

void MainWindow::UpdateAdvGlowButtonClick() {
  RunUpdateCommand(*updateForm_, settings_, [this] { ReloadData(ReloadVariant::Command); });
}

void MainWindow::AddAdvGlowButtonClick() {
  if (!addForm_) return;
  addForm_->addnew = true;
  addForm_->index = 0;
  if (addForm_->exec() == QDialog::Accepted) saveUserChannels();
}

void MainWindow::Update1Click() {
  const Channel* c = channelModel_->channel(currentRow());
  if (!c || !addForm_) return;
  if (c->userDefined != 1) {
    prompts().tell(PromptIcon::Information, CatalogueChannelUpdateText(SupportEmail(settings_)));
    return;
  }
  addForm_->addnew = false;
  addForm_->index = c->id;
  if (addForm_->exec() == QDialog::Accepted) saveUserChannels();
}

void MainWindow::AddtoFavorites1Click() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, AddFavoriteQuestion(nameAt(row)))) {
    setFavoriteAt(row, true);
    saveFavorites();
  }
}

void MainWindow::RemovefromFavorites1Click() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, RemoveFavoriteQuestion(nameAt(row)))) {
    setFavoriteAt(row, false);
    saveFavorites();
  }
}

void MainWindow::RemoveChannel1Click() {
  if (currentRow() < 0) return;
  if (!prompts().ask(PromptIcon::Information, kDeleteChannelQuestion)) return;
  // The row's own position, not a search by id: a catalogue channel may carry the same id.
  // Catalogue channels are never deleted; the following channels keep their order, so no sort.
  if (RemoveUserChannelAt(appState().model, channelModel_->position(currentRow()))) {
    RefreshChannelList();
    saveUserFiles();
  }
}
