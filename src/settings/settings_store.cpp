/*
 * Wraps QSettings so that each call opens the store, does one read or write, and releases the
 * QSettings when it returns. The store is the named INI file, or the platform default when the
 * path is empty. Writes go through writeString, are synced at once and report failures as
 * SaveResult messages. Reads go through readStringOr.
 */
#include "settings/settings_store.h"

#include "settings/settings_location.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// Group and name are joined as a QSettings path; for example, "Playback" and "volume" give
// "Playback/volume".
QString keyOf(const QString& group, const QString& name) { return group + QLatin1Char('/') + name; }

// "SOFTWARE/Tellvane" -> "\SOFTWARE\Tellvane\", as the failure message has always named it.
QString keyPathText(const QString& group) {
  QString path = group;
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return QLatin1Char('\\') + path + QLatin1Char('\\');
}

}  // namespace

SettingsStore::SettingsStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

std::unique_ptr<QSettings> SettingsStore::open() const {
  if (iniPath_.isEmpty()) return openDefaultSettings();
  return std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
}

SaveResult SettingsStore::writeString(const QString& group, const QString& name, const QString& value) const {
  auto settings = open();
  // This is checked before setValue, so a read-only store reports failure instead of dropping the
  // value unnoticed.
  if (!settings->isWritable())
    return SaveResult::failed(
        QCoreApplication::translate("SettingsStore", "Failed to create key %1").arg(keyPathText(group)));
  settings->setValue(keyOf(group, name), value);
  // sync writes now, so that status() tells whether the value reached the file or the registry.
  settings->sync();
  if (settings->status() != QSettings::NoError)
    return SaveResult::failed(QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name));
  return {};
}

SaveResult SettingsStore::writeInteger(const QString& group, const QString& name, int32_t value) const {
  return writeString(group, name, QString::number(value));
}

void SettingsStore::remove(const QString& group, const QString& name) const {
  auto settings = open();
  const QString key = keyOf(group, name);
  // When the key is absent, the call returns without syncing, so removing nothing leaves the store
  // as it was.
  if (!settings->contains(key)) return;
  settings->remove(key);
  settings->sync();
}

bool SettingsStore::groupExists(const QString& group) const {
  auto settings = open();
  settings->beginGroup(group);
  return !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
}

QString SettingsStore::readString(const QString& group, const QString& name) const {
  return readStringOr(group, name, QString());
}

QString SettingsStore::readStringOr(const QString& group, const QString& name, const QString& fallback) const {
  const QVariant value = open()->value(keyOf(group, name));
  if (!value.isValid()) return fallback;
  // Every value the program writes is text; anything else (a hand-edited list) is unreadable.
  if (value.typeId() != QMetaType::QString) return QString();
  return value.toString();
}

int32_t SettingsStore::readInteger(const QString& group, const QString& name) const {
  bool ok = false;
  const int32_t value = readString(group, name).toInt(&ok, 10);
  // "12" gives 12, while "", "x" and "1.5" give 0, so a result of 0 cannot tell an absent value
  // from a stored 0.
  return ok ? value : 0;
}
