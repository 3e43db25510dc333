#pragma once

// The texts of the channel menu's favourite, removal and update commands (the support address
// they name is read with supportEmailAddress).

#include "settings/service_settings.h"

#include <QString>

QString deleteChannelQuestion();

QString addFavoriteQuestion(const QString& channelName);
QString removeFavoriteQuestion(const QString& channelName);

// Shown by "Update Channel" for a channel of the downloaded catalogue.
QString catalogueChannelUpdateText(const QString& supportEmail);
