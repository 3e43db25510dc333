#include "shell/main_window_player_host.h"

#include "service/service_notices.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

void MainFormPlayerHost::setVolumePosition(int position) { form_.setVolumePosition(position); }
int MainFormPlayerHost::currentRow() const { return form_.currentRow(); }

void MainFormPlayerHost::submitNewChannel(int row) { SendNewChannel(appState().model, row, form_.settings()); }

void MainFormPlayerHost::reportBadChannel(int row) { SendBadChannelReport(appState().model, row, form_.settings()); }

void MainFormPlayerHost::showError(const QString& text) { prompts().tell(PromptIcon::Error, text); }
bool MainFormPlayerHost::ask(const QString& question) { return prompts().ask(PromptIcon::Error, question); }
void MainFormPlayerHost::openPage(const QUrl& page) { prompts().openUrl(page); }
void MainFormPlayerHost::endProgram() { RequestProgramEnd(); }
