/*
 * Passes the player controller's requests on: the volume position and current row to the main
 * window, the two service notices to their senders with the host's settings, and errors,
 * questions, pages and program end to the prompts and RequestProgramEnd.
 */
#include "shell/main_window_player_host.h"

#include "service/service_notices.h"
#include "shell/main_window.h"
#include "ui/prompts.h"

void MainWindowPlayerHost::setVolumePosition(int position) { form_.setVolumePosition(position); }
int MainWindowPlayerHost::currentRow() const { return form_.currentRow(); }

// The row is handed on unchanged; SendNewChannel decides what it refers to in the model.
void MainWindowPlayerHost::submitNewChannel(int row) { SendNewChannel(appState().model, row, settings_); }

void MainWindowPlayerHost::reportBadChannel(int row) { SendBadChannelReport(appState().model, row, settings_); }

void MainWindowPlayerHost::showError(const QString& text) { prompts().tell(PromptIcon::Error, text); }
bool MainWindowPlayerHost::ask(const QString& question) { return prompts().ask(PromptIcon::Error, question); }
void MainWindowPlayerHost::openPage(const QUrl& page) { prompts().openUrl(page); }
void MainWindowPlayerHost::endProgram() { RequestProgramEnd(); }
