#pragma once

// The texts of the channel menu's favourite, removal and update commands (the support address
// they name is read with SupportEmail).

#include "settings/service_settings.h"

#include <QString>

inline const QString kDeleteChannelQuestion =
    QStringLiteral("Are you sure that you want to permanently delete the selected channel?");

QString AddFavoriteQuestion(const QString& channelName);
QString RemoveFavoriteQuestion(const QString& channelName);

// Shown by "Update Channel" for a channel of the downloaded catalogue.
QString CatalogueChannelUpdateText(const QString& supportEmail);
