/*
 * Runs the download dialog modally. Only on result 1 does it call reload, if one was given, and
 * then offer to open the product page. It returns the dialog's result either way.
 */
#include "service/update_command.h"

#include "app/prompts.h"
#include "service/service_settings.h"
#include "service/update_form.h"

int RunUpdateCommand(DownloadDialog& form, const SettingsStore& settings, const std::function<void()>& reload) {
  const int result = form.exec();
  if (result != 1) return result;
  if (reload) reload();
  if (prompts().ask(PromptIcon::Question, kUpdatedQuestion)) prompts().openUrl(ProductPageUrl(settings));
  return result;
}
