/*
 * Keeps the two desktop choices as 0 or 1 text in the Desktop group. readChoice turns any other
 * text into no answer, and each getter resolves that in its own way.
 */
#include "settings/desktop_settings.h"

namespace {

const QString kKeepPlayingInTray = QStringLiteral("keep_playing_in_tray");
const QString kNotifications = QStringLiteral("notifications");

}  // namespace

std::optional<bool> DesktopSettings::readChoice(const QString& name) const {
  // The text is trimmed, so " 1 " reads as true, while "2", "yes" or a missing value read as no
  // choice.
  const QString text = store_.readString(kDesktopGroup, name).trimmed();
  if (text == QLatin1String("1")) return true;
  if (text == QLatin1String("0")) return false;
  return std::nullopt;
}

std::optional<bool> DesktopSettings::keepPlayingInTray() const { return readChoice(kKeepPlayingInTray); }

SaveResult DesktopSettings::saveKeepPlayingInTray(bool keep) const {
  return store_.writeInteger(kDesktopGroup, kKeepPlayingInTray, keep ? 1 : 0);
}

bool DesktopSettings::notifications() const { return readChoice(kNotifications).value_or(true); }

SaveResult DesktopSettings::saveNotifications(bool on) const {
  return store_.writeInteger(kDesktopGroup, kNotifications, on ? 1 : 0);
}
