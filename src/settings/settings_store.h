#pragma once

// The per-user settings store over QSettings: an INI file under the XDG config folder on
// Linux, the registry under HKEY_CURRENT_USER\SOFTWARE\Tellvane on Windows. Every value is
// decimal text; each operation opens the store, does its one change and closes it again.

#include <QString>
#include <cstdint>
#include <memory>

class QSettings;

// The three groups; each has one file naming its values: view_settings.h, catalogue_settings.h,
// service_settings.h. Key of the view settings (category and filters).
inline const QString kViewKeyPath = QStringLiteral("\\SOFTWARE\\Tellvane\\");
// Groups of the values the program needs beyond the view settings, kept apart from them.
inline const QString kCatalogueKeyPath = QStringLiteral("\\Catalogue\\");
inline const QString kServiceKeyPath = QStringLiteral("\\Service\\");

class SettingsStore {
 public:
  // An empty path means the platform's default per-user store.
  explicit SettingsStore(QString iniPath = {});

  // Raise std::runtime_error ("Failed to create key %s", "Failed to set data for '%s'").
  void writeInteger(const QString& keyPath, const QString& name, int32_t value) const;
  void writeString(const QString& keyPath, const QString& name, const QString& value) const;
  // Absent key or value: nothing happens.
  void remove(const QString& keyPath, const QString& name) const;

  bool keyExists(const QString& keyPath) const;
  // A missing value, or one that is not text, reads as the empty text.
  QString readString(const QString& keyPath, const QString& name) const;
  // The text as a decimal integer; 0 when it is not one.
  int32_t readInteger(const QString& keyPath, const QString& name) const;
  // The stored text, or fallback when the value is missing.
  QString readStringOr(const QString& keyPath, const QString& name, const QString& fallback) const;

  const QString& iniPath() const { return iniPath_; }

 private:
  std::unique_ptr<QSettings> open() const;
  QString iniPath_;
};
