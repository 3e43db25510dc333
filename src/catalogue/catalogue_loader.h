#pragma once

// LoadCatalogue: reads channels.dat whole, decrypts it in memory, opens the plaintext as a ZIP
// archive and parses its six entries into the model.

#include "catalogue/cipher.h"
#include "catalogue/entries.h"
#include "catalogue/model.h"

#include <QString>
#include <optional>

struct CatalogueLoadResult {
  bool archiveOpened = false;
  std::optional<EntryError> error;  // the first malformed line; loading stopped there
};

CatalogueLoadResult LoadCatalogue(CatalogueModel& model, const QString& path, const CatalogueKeys& keys);
// The same over ciphertext already in memory (the buffer is decrypted in place).
CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& ciphertext,
                                      const CatalogueKeys& keys);

// The message shown for a malformed catalogue.
QString CatalogueErrorText(const EntryError& error);
