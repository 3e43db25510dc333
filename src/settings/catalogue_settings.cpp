/*
 * Reads the container key and IV from the Catalogue group, each falling back to the member of a
 * default-built CatalogueKeys.
 */
#include "settings/catalogue_settings.h"

CatalogueKeys storedCatalogueKeys(const SettingsStore& store) {
  const CatalogueKeys defaults;
  return {store.readStringOr(kCatalogueGroup, QStringLiteral("key"), defaults.key),
          store.readStringOr(kCatalogueGroup, QStringLiteral("iv"), defaults.iv)};
}
