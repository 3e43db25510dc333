#include "editor/channel_actions.h"

QString AddFavoriteQuestion(const QString& channelName) {
  return QStringLiteral("Would you like to add ") + channelName + QStringLiteral(" to your favorites?");
}

QString RemoveFavoriteQuestion(const QString& channelName) {
  return QStringLiteral("Would you like to remove ") + channelName + QStringLiteral(" from your favorites?");
}

QString SupportEmail(const SettingsStore& settings) {
  const QString fallback = QString::fromLatin1(kDefaultSupportEmail);
  const QString stored = settings.readStringOr(kServiceKeyPath, kSupportEmailValue, fallback).trimmed();
  return stored.isEmpty() ? fallback : stored;
}

QString CatalogueChannelUpdateText(const QString& supportEmail) {
  return QStringLiteral(
             "You can only delete or modify the user-defined channels, but you can send us updates, "
             "corrections by email ") +
         supportEmail +
         QStringLiteral(
             ".  Update will automatically update your channels over the next several days with the "
             "requisites updates.");
}
