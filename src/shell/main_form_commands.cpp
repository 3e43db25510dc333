// Commands of the main window whose work belongs to the web service client and to the channel
// editor. Each is connected to its button or menu item already; the work that owns it fills it.

#include "shell/main_form.h"

#include "app/prompts.h"
#include "browse/channel_list_model.h"
#include "editor/add_form.h"
#include "editor/channel_actions.h"
#include "editor/user_channel_edit.h"

int T_mainForm::ShowDownloadDialog() {
  return 2;  // The catalogue download dialog (service work) shows here; 2: no download completed.
}

void T_mainForm::UpdateAdvGlowButtonClick() {
  // Filled by the service work: the Update command (download dialog, reload, product page offer).
}

void T_mainForm::AddAdvGlowButtonClick() {
  if (!addForm_) return;
  addForm_->addnew = true;
  addForm_->index = 0;
  addForm_->exec();
}

void T_mainForm::Update1Click() {
  const TItem* c = channelModel_->channel(currentRow());
  if (!c || !addForm_) return;
  if (c->usdef != 1) {
    prompts().tell(PromptIcon::Information, CatalogueChannelUpdateText(SupportEmail(settings_)));
    return;
  }
  addForm_->addnew = false;
  addForm_->index = c->id;
  addForm_->exec();
}

void T_mainForm::AddtoFavorites1Click() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, AddFavoriteQuestion(get_name(row)))) set_favorited(row, true);
}

void T_mainForm::RemovefromFavorites1Click() {
  const int row = currentRow();
  if (row < 0) return;
  if (prompts().ask(PromptIcon::Question, RemoveFavoriteQuestion(get_name(row)))) set_favorited(row, false);
}

void T_mainForm::RemoveChannel1Click() {
  if (currentRow() < 0) return;
  if (!prompts().ask(PromptIcon::Information, kDeleteChannelQuestion)) return;
  // The row's own position, not a search by id: a catalogue channel may carry the same id.
  // Catalogue channels are never deleted; the following channels keep their order, so no sort.
  if (RemoveUserChannelAt(appState().model, channelModel_->position(currentRow()))) RefreshChannelList();
}

void T_mainForm::N5stars1Click() {
  // Filled by the service work: rating "5" for the current row's channel.
}

void T_mainForm::N4stars1Click() {
  // Filled by the service work: rating "4" for the current row's channel.
}

void T_mainForm::N3stars1Click() {
  // Filled by the service work: rating "3" for the current row's channel.
}

void T_mainForm::N2stars1Click() {
  // Filled by the service work: rating "2" for the current row's channel.
}

void T_mainForm::N1star1Click() {
  // Filled by the service work: rating "1" for the current row's channel.
}

void T_mainForm::Workfine1Click() {
  // Filled by the service work: flag "ok" for the current row's channel.
}

void T_mainForm::Notworking1Click() {
  // Filled by the service work: flag "bad" for the current row's channel.
}

void T_mainForm::Wronginfo1Click() {
  // Filled by the service work: flag "wrong" for the current row's channel.
}

void T_mainForm::Duplicate1Click() {
  // Filled by the service work: flag "duplicate" for the current row's channel.
}

void T_mainForm::Spam1Click() {
  // Filled by the service work: flag "spam" for the current row's channel.
}
