#pragma once

// The desktop group ("Desktop"): how the program lives beside the window. Whether closing the
// window while a radio plays keeps it playing in the tray (asked the first time, then
// remembered), and whether a new title on the air raises a desktop notification. Decimal text
// like the other groups; a value that is missing or not 0 or 1 reads as not chosen.

#include "settings/settings_store.h"

#include <optional>

inline const QString kDesktopGroup = QStringLiteral("Desktop");

class DesktopSettings {
 public:
  explicit DesktopSettings(const SettingsStore& store) : store_(store) {}

  // Absent until the user answered the question once.
  std::optional<bool> keepPlayingInTray() const;
  SaveResult saveKeepPlayingInTray(bool keep) const;
  // On unless turned off.
  bool notifications() const;
  SaveResult saveNotifications(bool on) const;

 private:
  std::optional<bool> readChoice(const QString& name) const;
  const SettingsStore& store_;
};
