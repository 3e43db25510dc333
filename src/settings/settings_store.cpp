#include "settings/settings_store.h"

#include <QSettings>
#include <stdexcept>

namespace {

// "\SOFTWARE\Tellvane\" -> "SOFTWARE/Tellvane"
QString GroupOf(const QString& keyPath) {
  QString group = keyPath;
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (group.startsWith(QLatin1Char('/'))) group.remove(0, 1);
  while (group.endsWith(QLatin1Char('/'))) group.chop(1);
  return group;
}

QString KeyOf(const QString& keyPath, const QString& name) { return GroupOf(keyPath) + QLatin1Char('/') + name; }

}  // namespace

SettingsStore::SettingsStore(QString iniPath) : iniPath_(std::move(iniPath)) {}

std::unique_ptr<QSettings> SettingsStore::open() const {
  if (iniPath_.isEmpty()) {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tellvane"),
                                       QStringLiteral("Tellvane"));
#endif
  }
  return std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
}

void SettingsStore::writeString(const QString& keyPath, const QString& name, const QString& value) const {
  auto settings = open();
  if (!settings->isWritable())
    throw std::runtime_error(QStringLiteral("Failed to create key %1").arg(keyPath).toStdString());
  settings->setValue(KeyOf(keyPath, name), value);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw std::runtime_error(QStringLiteral("Failed to set data for '%1'").arg(name).toStdString());
}

void SettingsStore::writeInteger(const QString& keyPath, const QString& name, int32_t value) const {
  writeString(keyPath, name, QString::number(value));
}

void SettingsStore::remove(const QString& keyPath, const QString& name) const {
  auto settings = open();
  const QString key = KeyOf(keyPath, name);
  if (!settings->contains(key)) return;
  settings->remove(key);
  settings->sync();
}

bool SettingsStore::keyExists(const QString& keyPath) const {
  auto settings = open();
  settings->beginGroup(GroupOf(keyPath));
  return !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
}

QString SettingsStore::readString(const QString& keyPath, const QString& name) const {
  return readStringOr(keyPath, name, QString());
}

QString SettingsStore::readStringOr(const QString& keyPath, const QString& name, const QString& fallback) const {
  const QVariant value = open()->value(KeyOf(keyPath, name));
  if (!value.isValid()) return fallback;
  // Every value the program writes is text; anything else (a hand-edited list) is unreadable.
  if (value.typeId() != QMetaType::QString) return QString();
  return value.toString();
}

int32_t SettingsStore::readInteger(const QString& keyPath, const QString& name) const {
  bool ok = false;
  const int32_t value = readString(keyPath, name).toInt(&ok, 10);
  return ok ? value : 0;
}
