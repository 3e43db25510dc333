#include "settings/settings_location.h"

// An INI file under the XDG config folder (~/.config/Tellvane/Tellvane.ini).
std::unique_ptr<QSettings> openDefaultSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tellvane"),
                                     QStringLiteral("Tellvane"));
}
