/*
 * Builds the translated texts of the channel commands' questions and notices under the
 * ChannelActions context, with each %1 filled by arg with the channel name or the support address
 * given.
 */
#include "editor/channel_actions.h"

#include <QCoreApplication>

QString deleteChannelQuestion() {
  return QCoreApplication::translate("ChannelActions",
                                     "Are you sure that you want to permanently delete the selected channel?");
}

// The name goes into the sentence as passed, without quotes or escaping.
QString addFavoriteQuestion(const QString& channelName) {
  return QCoreApplication::translate("ChannelActions", "Would you like to add %1 to your favorites?").arg(channelName);
}

QString removeFavoriteQuestion(const QString& channelName) {
  return QCoreApplication::translate("ChannelActions", "Would you like to remove %1 from your favorites?")
      .arg(channelName);
}

QString catalogueChannelUpdateText(const QString& supportEmail) {
  return QCoreApplication::translate(
             "ChannelActions",
             "You can only delete or modify the user-defined channels, but you can send us updates, "
             "corrections by email %1.  Update will automatically update your channels over the next several days "
             "with the requisites updates.")
      .arg(supportEmail);
}
