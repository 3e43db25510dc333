#include "editor/channel_actions.h"

QString addFavoriteQuestion(const QString& channelName) {
  return QStringLiteral("Would you like to add ") + channelName + QStringLiteral(" to your favorites?");
}

QString removeFavoriteQuestion(const QString& channelName) {
  return QStringLiteral("Would you like to remove ") + channelName + QStringLiteral(" from your favorites?");
}

QString catalogueChannelUpdateText(const QString& supportEmail) {
  return QStringLiteral(
             "You can only delete or modify the user-defined channels, but you can send us updates, "
             "corrections by email ") +
         supportEmail +
         QStringLiteral(
             ".  Update will automatically update your channels over the next several days with the "
             "requisites updates.");
}
