#pragma once

// The Update command: the download dialog, and after a completed download the reload and the
// offer to visit the product web page.

#include "settings/settings_store.h"
#include "ui/main_window_hooks.h"

#include <QCoreApplication>
#include <functional>

class DownloadDialog;

inline QString updatedQuestion() {
  return QCoreApplication::translate(
      "UpdateCommand",
      "Channel list successfully updated. Would you like to visit our website to check software updates?");
}

// Shows the dialog modally. When it completed, runs reload (the main window passes
// reloadData(ReloadVariant::Command)), then asks updatedQuestion() and opens the product page
// on Yes. Returns how the dialog ended.
DownloadOutcome runUpdateCommand(DownloadDialog& form, const SettingsStore& settings,
                                 const std::function<void()>& reload);
