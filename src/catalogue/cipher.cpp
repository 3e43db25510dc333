/*
 * Implements the catalogue cipher with OpenSSL, one path for both directions. cryptBlocks builds
 * the key and IV bytes from the text keys, runs AES-128-CBC in place over the whole 16-byte
 * blocks, then XORs any short tail with one ECB encryption of the chaining value. Only the point
 * where the last ciphertext block is read differs between encrypting and decrypting.
 */
#include "catalogue/cipher.h"

#include "catalogue/text_codec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kBlock = 16;
using Block = std::array<unsigned char, kBlock>;

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Key buffer (32 bytes from the padded key text) and IV; the buffer is wiped on destruction.
class KeyMaterial {
 public:
  explicit KeyMaterial(const CatalogueKeys& keys) {
    // padToBlock makes the key a multiple of 32 characters, e.g. 12 characters plus 20 U+0000.
    // Only the first 32 bytes of its encoding are copied, and AES-128 uses just 16 of them.
    QByteArray buffer = encodeText(padToBlock(keys.key, 32));
    QByteArray iv = encodeText(padToBlock(keys.iv, kBlock));
    std::memcpy(key_.data(), buffer.constData(), key_.size());
    std::memcpy(iv_.data(), iv.constData(), iv_.size());
    OPENSSL_cleanse(buffer.data(), buffer.size());
  }
  ~KeyMaterial() {
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(iv_.data(), iv_.size());
  }
  KeyMaterial(const KeyMaterial&) = delete;
  KeyMaterial& operator=(const KeyMaterial&) = delete;

  const unsigned char* aesKey() const { return key_.data(); }  // first 16 bytes
  const Block& iv() const { return iv_; }

 private:
  std::array<unsigned char, 32> key_{};
  Block iv_{};
};

CipherCtx newContext(const EVP_CIPHER* cipher, const unsigned char* key, const unsigned char* iv, bool encrypt) {
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  // Padding is off so CBC output keeps the input's length; callers pass only whole blocks.
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    throw std::runtime_error("AES initialisation failed");
  return ctx;
}

void runCipher(EVP_CIPHER_CTX* ctx, unsigned char* data, int length) {
  int written = 0;
  // OpenSSL allows the output to be exactly the input (in place).
  if (length > 0 && EVP_CipherUpdate(ctx, data, &written, data, length) != 1)
    throw std::runtime_error("AES operation failed");
}

// The short tail: XOR with the encryption of the chaining value.
void applyTail(const KeyMaterial& km, const Block& chaining, unsigned char* tail, int length) {
  Block stream = chaining;
  // Always encrypts, even when decrypting: the tail is a keystream XOR, so both directions use the
  // same stream.
  CipherCtx ecb = newContext(EVP_aes_128_ecb(), km.aesKey(), nullptr, true);
  runCipher(ecb.get(), stream.data(), kBlock);
  for (int i = 0; i < length; ++i) tail[i] ^= stream[i];
  OPENSSL_cleanse(stream.data(), stream.size());
}

void cryptBlocks(QByteArray& data, const CatalogueKeys& keys, bool encrypt) {
  const KeyMaterial km(keys);
  auto* bytes = reinterpret_cast<unsigned char*>(data.data());
  // Example: 37 bytes give fullLength 32 and tailLength 5.
  const int fullLength = static_cast<int>(data.size() / kBlock * kBlock);
  const int tailLength = static_cast<int>(data.size()) - fullLength;

  // The tail's chaining value is the last full *ciphertext* block.
  Block chaining = km.iv();
  // Decrypting overwrites the last ciphertext block in place, so it is saved before CBC runs.
  if (!encrypt && fullLength > 0) std::memcpy(chaining.data(), bytes + fullLength - kBlock, kBlock);

  if (fullLength > 0) {
    CipherCtx cbc = newContext(EVP_aes_128_cbc(), km.aesKey(), km.iv().data(), encrypt);
    runCipher(cbc.get(), bytes, fullLength);
  }
  // Encrypting produces that block only after CBC, so it is read here instead.
  if (encrypt && fullLength > 0) std::memcpy(chaining.data(), bytes + fullLength - kBlock, kBlock);
  if (tailLength > 0) applyTail(km, chaining, bytes + fullLength, tailLength);
}

}  // namespace

QString padToBlock(QStringView text, int blockLength) {
  QString padded = text.toString();
  const qsizetype len = padded.size();
  // Example with blockLength 32: length 12 becomes 32, 33 becomes 64, and 0 becomes 32.
  const qsizetype target = len == 0 ? blockLength : (len + blockLength - 1) / blockLength * blockLength;
  padded.append(QString(target - len, QChar(u'\0')));
  return padded;
}

void decryptCatalogue(QByteArray& data, const CatalogueKeys& keys) { cryptBlocks(data, keys, false); }
void encryptCatalogue(QByteArray& data, const CatalogueKeys& keys) { cryptBlocks(data, keys, true); }
