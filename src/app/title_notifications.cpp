/*
 * Turns each new media title from the player into a desktop notification, headed by the chosen
 * channel's name. The desktop setting is read again for every title, so switching it takes effect
 * at once.
 */
#include "app/title_notifications.h"

#include "app/tray_wiring.h"
#include "player/player.h"
#include "settings/desktop_settings.h"
#include "shell/main_window.h"

TitleNotifications::TitleNotifications(MainWindow& window, Player& player, const SettingsStore& settings,
                                       QDBusConnection bus)
    : window_(window), settings_(settings), notifier_(std::move(bus)) {
  // The notifier member is the connection's context, so the connection ends when this object is
  // destroyed.
  QObject::connect(&player, &Player::mediaTitleChanged, &notifier_, [this](const QString& title) { announce(title); });
}

void TitleNotifications::announce(const QString& title) {
  // The window shows the title itself while the user looks at it.
  if (title.isEmpty() || window_.isActiveWindow() || !DesktopSettings(settings_).notifications()) return;
  notifier_.show(chosenChannelName(window_), title);
}
