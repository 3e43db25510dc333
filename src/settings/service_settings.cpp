/*
 * Reads each Service value at the moment it is used, with two fallback rules. readOrDefault and
 * supportEmailAddress treat blank text like a missing value. The access key and the player
 * download page fall back only when the value is absent, so a blank stored key stays blank.
 */
#include "settings/service_settings.h"

namespace {

QString readOrDefault(const SettingsStore& settings, const QString& name, const char* fallback) {
  const QString value = settings.readString(kServiceGroup, name).trimmed();
  return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

}  // namespace

QString serviceAddress(const SettingsStore& settings) {
  QString address = readOrDefault(settings, kServiceAddressValue, kDefaultServiceAddress);
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

QString serviceAccessKey(const SettingsStore& settings) {
  return settings.readStringOr(kServiceGroup, kServiceKeyValue, QString::fromLatin1(kDefaultAccessKey));
}

QUrl productPageUrl(const SettingsStore& settings) {
  return QUrl(readOrDefault(settings, kProductPageValue, kDefaultProductPage), QUrl::TolerantMode);
}

QString supportEmailAddress(const SettingsStore& settings) {
  const QString fallback = QString::fromLatin1(kDefaultSupportEmail);
  const QString stored = settings.readStringOr(kServiceGroup, kSupportEmailValue, fallback).trimmed();
  return stored.isEmpty() ? fallback : stored;
}

QString playerDownloadPage(const SettingsStore& settings) {
  return settings.readStringOr(kServiceGroup, kPlayerDownloadValue, kDefaultPlayerDownloadUrl);
}
