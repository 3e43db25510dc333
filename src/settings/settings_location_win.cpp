#include "settings/settings_location.h"

// The registry from HKEY_CURRENT_USER down: the group names are key paths beneath it, so the
// view group lands in HKEY_CURRENT_USER\SOFTWARE\Tellvane.
std::unique_ptr<QSettings> openDefaultSettings() {
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
}
