#include "settings/service_settings.h"

namespace {

QString ReadOrDefault(const SettingsStore& settings, const QString& name, const char* fallback) {
  const QString value = settings.readString(kServiceGroup, name).trimmed();
  return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

}  // namespace

QString ServiceAddress(const SettingsStore& settings) {
  QString address = ReadOrDefault(settings, kServiceAddressValue, kDefaultServiceAddress);
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

QString ServiceAccessKey(const SettingsStore& settings) {
  return settings.readStringOr(kServiceGroup, kServiceKeyValue, QString::fromLatin1(kDefaultAccessKey));
}

QUrl ProductPageUrl(const SettingsStore& settings) {
  return QUrl(ReadOrDefault(settings, kProductPageValue, kDefaultProductPage), QUrl::TolerantMode);
}

QString SupportEmail(const SettingsStore& settings) {
  const QString fallback = QString::fromLatin1(kDefaultSupportEmail);
  const QString stored = settings.readStringOr(kServiceGroup, kSupportEmailValue, fallback).trimmed();
  return stored.isEmpty() ? fallback : stored;
}

QString PlayerDownloadPage(const SettingsStore& settings) {
  return settings.readStringOr(kServiceGroup, kPlayerDownloadValue, kDefaultPlayerDownloadUrl);
}
