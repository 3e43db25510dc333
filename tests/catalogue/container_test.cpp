#include "catalogue/catalogue_loader.h"
#include "catalogue/cipher.h"
#include "catalogue_source.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

const unsigned char kKey[16] = {'r', 'o', 'v', 'i', 'm', 'u', 'q', 'e', '.', 'b', 's', 'k', 0, 0, 0, 0};
const unsigned char kIv[17] = "qzkwfmtrvxnjbyhs";

QByteArray OpenSsl(const EVP_CIPHER* cipher, const QByteArray& in, bool encrypt, const unsigned char* iv) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_CipherInit_ex(ctx, cipher, nullptr, kKey, iv, encrypt ? 1 : 0);
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  QByteArray out(in.size(), '\0');
  int n = 0;
  EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                   reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()));
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

QByteArray Bytes(int n, int seed) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = char((i * 37 + seed * 11) & 0xFF);
  return b;
}

QJsonObject ChannelJson(int id, const char* name) {
  return QJsonObject{{"id", id},        {"name", name},     {"url", "http://s"}, {"bitrate", 64},
                     {"type_id", 1},    {"homepage", ""},   {"country_id", 1},   {"genre_id", 1},
                     {"comment", ""},   {"rating", 0},      {"rated", 0},        {"workfine", 0},
                     {"notworking", 0}, {"wrong", 0},       {"duplicate", 0},    {"spam", 0}};
}

QJsonObject SmallSource() {
  return QJsonObject{{"version", "202612010930"},
                     {"countries", QJsonArray{QJsonObject{{"id", 1}, {"name", "Germany"}}}},
                     {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                     {"tv", QJsonArray{ChannelJson(1, "One"), ChannelJson(2, "Two")}},
                     {"radio", QJsonArray{ChannelJson(3, "Three")}}};
}

QByteArray Zip(const QJsonObject& json) {
  QString error;
  const auto source = CatalogueSourceFromJson(json, &error);
  EXPECT_TRUE(source.has_value()) << error.toStdString();
  return BuildCatalogueZip(*source);
}

CatalogueLoadResult Load(QByteArray cipherText, CatalogueModel& model) {
  ResetModel(model);
  return LoadCatalogueData(model, cipherText, CatalogueKeys{});
}

QByteArray Encrypt(QByteArray plain, const CatalogueKeys& keys = {}) {
  EncryptCatalogue(plain, keys);
  return plain;
}

// Offsets of the first local header and the first central directory header of a ZIP.
qsizetype LocalHeader(const QByteArray& zip) { return zip.indexOf(QByteArray("PK\x03\x04", 4)); }
qsizetype CentralHeader(const QByteArray& zip) { return zip.indexOf(QByteArray("PK\x01\x02", 4)); }

void Put32(QByteArray& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(PadToBlock, ExtendsToTheNextMultiple) {
  EXPECT_EQ(PadToBlock(u"rovimuqe.bsk", 32).size(), 32);
  EXPECT_EQ(PadToBlock(u"rovimuqe.bsk", 32).left(12), u"rovimuqe.bsk");
  EXPECT_EQ(PadToBlock(u"rovimuqe.bsk", 32).at(31), QChar(0));
  EXPECT_EQ(PadToBlock(u"qzkwfmtrvxnjbyhs", 16), u"qzkwfmtrvxnjbyhs");
  EXPECT_EQ(PadToBlock(u"", 16), QString(16, QChar(0)));
  EXPECT_EQ(PadToBlock(QString(17, 'a'), 16).size(), 32);
}

TEST(CatalogueCipher, FullBlocksArePlainCbc) {
  const QByteArray plain = Bytes(64, 1);
  const QByteArray cbc = OpenSsl(EVP_aes_128_cbc(), plain, true, kIv);
  QByteArray data = cbc;
  DecryptCatalogue(data, CatalogueKeys{});
  EXPECT_EQ(data, plain);
  EXPECT_EQ(Encrypt(plain), cbc);
}

TEST(CatalogueCipher, ShortTailIsXoredWithTheEncryptedChainingValue) {
  // Below one block the chaining value is the IV.
  const QByteArray cipherText = Bytes(5, 2);
  const QByteArray stream = OpenSsl(EVP_aes_128_ecb(), QByteArray(reinterpret_cast<const char*>(kIv), 16), true, nullptr);
  QByteArray data = cipherText;
  DecryptCatalogue(data, CatalogueKeys{});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(char(data[i] ^ cipherText[i]), stream[i]);

  // Above one block it is the last full ciphertext block.
  const QByteArray longer = Bytes(16 * 3 + 7, 3);
  const QByteArray lastBlock = longer.mid(32, 16);
  const QByteArray stream2 = OpenSsl(EVP_aes_128_ecb(), lastBlock, true, nullptr);
  data = longer;
  DecryptCatalogue(data, CatalogueKeys{});
  EXPECT_EQ(data.left(48), OpenSsl(EVP_aes_128_cbc(), longer.left(48), false, kIv));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(char(data[48 + i] ^ longer[48 + i]), stream2[i]);

  for (int n = 0; n <= 50; ++n) {
    QByteArray roundTrip = Encrypt(Bytes(n, n));
    ASSERT_EQ(roundTrip.size(), n);
    DecryptCatalogue(roundTrip, CatalogueKeys{});
    EXPECT_EQ(roundTrip, Bytes(n, n)) << n;
  }
}

TEST(LoadCatalogue, ReadsEveryEntryInOrder) {
  CatalogueModel model;
  const CatalogueLoadResult result = Load(Encrypt(Zip(SmallSource())), model);
  EXPECT_TRUE(result.archiveOpened);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(model.catalogue.versionStamp, "202612010930");
  ASSERT_EQ(model.catalogue.channels.size(), 3u);
  EXPECT_EQ(model.catalogue.channels[0].name, "One");
  EXPECT_EQ(model.catalogue.channels[2].category, kGroupRadio);
  EXPECT_EQ(model.catalogue.channels[0].genre, "News");
  EXPECT_EQ(model.catalogue.countries.size(), 1);
}

TEST(LoadCatalogue, UnreadableFilesGiveAnEmptyCatalogueWithoutError) {
  const QByteArray good = Encrypt(Zip(SmallSource()));
  CatalogueKeys otherKey;
  otherKey.key = "another.key";
  const struct {
    const char* what;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"random", Bytes(5000, 9)},
      {"truncated", good.left(good.size() - 30)},
      {"wrong key", Encrypt(Zip(SmallSource()), otherKey)},
  };
  for (const auto& c : cases) {
    CatalogueModel model;
    const CatalogueLoadResult result = Load(c.data, model);
    EXPECT_FALSE(result.error.has_value()) << c.what;
    EXPECT_TRUE(model.catalogue.channels.empty()) << c.what;
    EXPECT_EQ(model.catalogue.versionDate, 0.0) << c.what;
  }
}

TEST(LoadCatalogue, FindsEntriesWithoutRegardToCaseAndSkipsMissingOnes) {
  QJsonObject json{{"version", "202612010930"}, {"radio", QJsonArray{ChannelJson(3, "Three")}}};
  CatalogueModel model;
  Load(Encrypt(Zip(json)), model);
  ASSERT_EQ(model.catalogue.channels.size(), 1u);
  EXPECT_EQ(model.catalogue.channels[0].category, kGroupRadio);
  EXPECT_TRUE(model.catalogue.genres.isEmpty());

  json["tv"] = QJsonArray{ChannelJson(1, "One")};
  json["names"] = QJsonObject{{"tv.dat", "TV.DAT"}, {"radio.dat", "Radio.Dat"}};
  Load(Encrypt(Zip(json)), model);
  ASSERT_EQ(model.catalogue.channels.size(), 2u);
  EXPECT_EQ(model.catalogue.channels[0].category, kGroupTv);
}

TEST(LoadCatalogue, OpensWithJunkInFrontOfTheArchive) {
  CatalogueModel model;
  Load(Encrypt(QByteArray(333, 'J') + Zip(SmallSource())), model);
  EXPECT_EQ(model.catalogue.channels.size(), 3u);
}

TEST(LoadCatalogue, CrcErrorIsIgnoredAndAbsurdSizeReadsEmpty) {
  const QJsonObject json{{"tv", QJsonArray{ChannelJson(1, "One")}}};
  QByteArray crcBroken = Zip(json);
  Put32(crcBroken, LocalHeader(crcBroken) + 14, 0xDEADBEEF);
  Put32(crcBroken, CentralHeader(crcBroken) + 16, 0xDEADBEEF);
  CatalogueModel model;
  Load(Encrypt(crcBroken), model);
  ASSERT_EQ(model.catalogue.channels.size(), 1u);
  EXPECT_EQ(model.catalogue.channels[0].name, "One");

  QByteArray huge = Zip(json);
  Put32(huge, LocalHeader(huge) + 22, 0x7FFFFFFF);
  Put32(huge, CentralHeader(huge) + 24, 0x7FFFFFFF);
  const CatalogueLoadResult result = Load(Encrypt(huge), model);
  EXPECT_TRUE(model.catalogue.channels.empty());
  EXPECT_FALSE(result.error.has_value());
}

TEST(LoadCatalogue, MalformedLineIsReportedByEntryAndLine) {
  QJsonObject json = SmallSource();
  json["raw"] = QJsonObject{{"radio.dat", "3|QQ==|u|1|1|h|1|1||0|0|0|0|0|0|0\r\nbroken line\r\n"}};
  CatalogueModel model;
  const CatalogueLoadResult result = Load(Encrypt(Zip(json)), model);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->entry, "radio.dat");
  EXPECT_EQ(result.error->line, 2);
  EXPECT_EQ(model.catalogue.channels.size(), 3u);  // two TV channels and the first radio line
  EXPECT_TRUE(CatalogueErrorText(*result.error).contains("radio.dat, line 2"));

  json = SmallSource();
  json["version"] = "2026AB010930";
  EXPECT_EQ(Load(Encrypt(Zip(json)), model).error->entry, "version.dat");
}
