// Commands of the main window whose work belongs to the web service client and to the channel
// editor. Each is connected to its button or menu item already; the work that owns it fills it.

#include "shell/main_form.h"

int T_mainForm::ShowDownloadDialog() {
  return 2;  // The catalogue download dialog (service work) shows here; 2: no download completed.
}

void T_mainForm::UpdateAdvGlowButtonClick() {
  // Filled by the service work: the Update command (download dialog, reload, product page offer).
}

void T_mainForm::AddAdvGlowButtonClick() {
  // Filled by the channel editor work: the add dialog for a new channel.
}

void T_mainForm::Update1Click() {
  // Filled by the channel editor work: the update dialog for the current row's channel.
}

void T_mainForm::AddtoFavorites1Click() {
  // Filled by the channel editor work: confirm, then set_favorited(currentRow(), true).
}

void T_mainForm::RemovefromFavorites1Click() {
  // Filled by the channel editor work: confirm, then set_favorited(currentRow(), false).
}

void T_mainForm::RemoveChannel1Click() {
  // Filled by the channel editor work: confirm and delete the current row's user channel.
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
