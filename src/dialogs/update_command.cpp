/*
 * Runs the download dialog modally; only a completed download goes on to the reload, when one is
 * given, and to the question whose Yes opens the product page.
 */
#include "dialogs/update_command.h"

#include "dialogs/download_dialog.h"
#include "settings/service_settings.h"
#include "ui/prompts.h"

DownloadOutcome runUpdateCommand(DownloadDialog& form, const SettingsStore& settings,
                                 const std::function<void()>& reload) {
  const DownloadOutcome result = form.run();
  if (result != DownloadOutcome::Completed) return result;
  if (reload) reload();
  if (prompts().ask(PromptIcon::Question, updatedQuestion())) prompts().openUrl(productPageUrl(settings));
  return result;
}
