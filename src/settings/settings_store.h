#pragma once

// The per-user settings store over QSettings: an INI file under the XDG config folder on
// Linux (settings_location.h says where). Every value is decimal text under a group; each
// operation opens the store, does its one change and closes it again.
//
// The five groups, each with one file naming its values and holding its group name:
//   view_settings.h      "SOFTWARE/Tellvane"  category and filters of the channel list
//   catalogue_settings.h "Catalogue"          the catalogue's key and IV
//   service_settings.h   "Service"            service address, access key, web pages
//   playback_settings.h  "Playback"           volume, mute, last channel
//   window_settings.h    "Window"             the main window's size and place
// A group name is a QSettings group path ('/' between its parts); the INI file has a section
// per first part ("[SOFTWARE]" holds "Tellvane\selected=2").

#include "settings/save_result.h"

#include <QString>
#include <cstdint>
#include <memory>

class QSettings;

class SettingsStore {
 public:
  // An empty path means the platform's default per-user store.
  explicit SettingsStore(QString iniPath = {});

  // A store that cannot be written fails with "Failed to create key \<group>\" (the group
  // spelled as the registry key users have always been shown, e.g. "\SOFTWARE\Tellvane\"); a
  // write that does not reach the file fails with "Failed to set data for '<name>'".
  SaveResult writeInteger(const QString& group, const QString& name, int32_t value) const;
  SaveResult writeString(const QString& group, const QString& name, const QString& value) const;
  // Absent group or value: nothing happens.
  void remove(const QString& group, const QString& name) const;

  // The group holds at least one value or subgroup.
  bool groupExists(const QString& group) const;
  // A missing value, or one that is not text, reads as the empty text.
  QString readString(const QString& group, const QString& name) const;
  // The text as a decimal integer; 0 when it is not one.
  int32_t readInteger(const QString& group, const QString& name) const;
  // The stored text, or fallback when the value is missing.
  QString readStringOr(const QString& group, const QString& name, const QString& fallback) const;

  const QString& iniPath() const { return iniPath_; }

 private:
  std::unique_ptr<QSettings> open() const;
  QString iniPath_;
};
