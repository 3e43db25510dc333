#pragma once

// The catalogue cipher: AES-128-CBC over the full 16-byte blocks; a final short tail T of
// r bytes becomes T XOR the first r bytes of AES-encrypt(last full ciphertext block, or the IV).
// The output always has the input's length, so there is no padding.

#include <QByteArray>
#include <QString>
#include <QStringView>

// The key and IV texts; defaults are the service's, overridable in the settings store.
struct CatalogueKeys {
  QString key = QStringLiteral("rovimuqe.bsk");
  QString iv = QStringLiteral("qzkwfmtrvxnjbyhs");
};

// Extends text with U+0000 up to the next multiple of blockLength; empty text becomes one block.
QString padToBlock(QStringView text, int blockLength);

void decryptCatalogue(QByteArray& data, const CatalogueKeys& keys);
void encryptCatalogue(QByteArray& data, const CatalogueKeys& keys);
