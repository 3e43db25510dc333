#pragma once

// The texts of the channel menu's favourite, removal and update commands, and where the support
// address they name comes from.

#include "app/settings_store.h"

#include <QString>

inline const QString kDeleteChannelQuestion =
    QStringLiteral("Are you sure that you want to permanently delete the selected channel?");

QString AddFavoriteQuestion(const QString& channelName);
QString RemoveFavoriteQuestion(const QString& channelName);

// The support address lives in the settings store's "\Service\" group so that it can change
// without a rebuild; a missing or blank value falls back to the compiled-in one.
inline const QString kSupportEmailValue = QStringLiteral("support_email");
inline constexpr char kDefaultSupportEmail[] = "support@tellvane.example";
QString SupportEmail(const SettingsStore& settings);

// Shown by "Update Channel" for a channel of the downloaded catalogue.
QString CatalogueChannelUpdateText(const QString& supportEmail);
