#pragma once

// Where the service lives, the installation's access key and the product web page: values in
// the settings store's "Service" group, read at every use so that changing them needs no
// rebuild. A missing (or blank) value falls back to the compiled-in default.

#include "settings/settings_store.h"

#include <QString>
#include <QUrl>

inline const QString kServiceGroup = QStringLiteral("Service");

inline const QString kServiceAddressValue = QStringLiteral("address");
inline const QString kServiceKeyValue = QStringLiteral("key");
inline const QString kProductPageValue = QStringLiteral("product_page");
inline const QString kSupportEmailValue = QStringLiteral("support_email");
// The media engine's install page, offered when libmpv is missing.
inline const QString kPlayerDownloadValue = QStringLiteral("player_download_url");

inline constexpr char kDefaultServiceAddress[] = "http://127.0.0.1:8808";
inline constexpr char kDefaultAccessKey[] = "tellvane-desktop";
inline constexpr char kDefaultProductPage[] = "http://127.0.0.1:8808/";
inline constexpr char kDefaultSupportEmail[] = "support@tellvane.example";
inline const QString kDefaultPlayerDownloadUrl = QStringLiteral("https://mpv.io/installation/");

// The base address without a trailing "/", e.g. "http://127.0.0.1:8808".
QString serviceAddress(const SettingsStore& settings);
// The key as stored; an empty stored text is sent as an empty key.
QString serviceAccessKey(const SettingsStore& settings);
QUrl productPageUrl(const SettingsStore& settings);
QString supportEmailAddress(const SettingsStore& settings);
// The stored text as it is (also when blank), or the default when the value is missing.
QString playerDownloadPage(const SettingsStore& settings);
