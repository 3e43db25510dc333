#include "settings/catalogue_settings.h"

CatalogueKeys StoredCatalogueKeys(const SettingsStore& store) {
  const CatalogueKeys defaults;
  return {store.readStringOr(kCatalogueKeyPath, QStringLiteral("key"), defaults.key),
          store.readStringOr(kCatalogueKeyPath, QStringLiteral("iv"), defaults.iv)};
}
