#pragma once

// The catalogue group ("Catalogue"): the container key and IV, so that a catalogue made with
// other keys can be read without a rebuild. A missing value falls back to the built-in one.

#include "catalogue/cipher.h"
#include "settings/settings_store.h"

inline const QString kCatalogueGroup = QStringLiteral("Catalogue");

CatalogueKeys storedCatalogueKeys(const SettingsStore& store);
