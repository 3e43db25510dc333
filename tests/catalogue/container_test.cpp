#include "catalogue/catalogue_loader.h"
#include "catalogue/catalogue_read_ahead.h"
#include "catalogue/cipher.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

// AddressSanitizer's shadow memory and quarantine count in the resident set, so the memory
// bounds only mean something in a plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

namespace {

const unsigned char kKey[16] = {'r', 'o', 'v', 'i', 'm', 'u', 'q', 'e', '.', 'b', 's', 'k', 0, 0, 0, 0};
const unsigned char kIv[17] = "qzkwfmtrvxnjbyhs";

QByteArray openSsl(const EVP_CIPHER* cipher, const QByteArray& in, bool encrypt, const unsigned char* iv) {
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

QByteArray patternBytes(int n, int seed) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = char((i * 37 + seed * 11) & 0xFF);
  return b;
}

QJsonObject channelJson(int id, const char* name) {
  return QJsonObject{{"id", id},        {"name", name},   {"url", "http://s"}, {"bitrate", 64},
                     {"type_id", 1},    {"homepage", ""}, {"country_id", 1},   {"genre_id", 1},
                     {"comment", ""},   {"rating", 0},    {"rated", 0},        {"workfine", 0},
                     {"notworking", 0}, {"wrong", 0},     {"duplicate", 0},    {"spam", 0}};
}

QJsonObject smallSource() {
  return QJsonObject{{"version", "202612010930"},
                     {"countries", QJsonArray{QJsonObject{{"id", 1}, {"name", "Germany"}}}},
                     {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                     {"tv", QJsonArray{channelJson(1, "One"), channelJson(2, "Two")}},
                     {"radio", QJsonArray{channelJson(3, "Three")}}};
}

QByteArray zipped(const QJsonObject& json) {
  QString error;
  const auto source = catalogueSourceFromJson(json, &error);
  EXPECT_TRUE(source.has_value()) << error.toStdString();
  return buildCatalogueZip(*source);
}

// A memory share larger than any catalogue here needs, so that what the bounds do does not depend
// on the memory of the machine the tests run on.
constexpr CatalogueLoadLimits kRoomy{qsizetype(4) << 30};

CatalogueLoadResult loadCipherText(QByteArray cipherText, CatalogueModel& model) {
  resetModel(model);
  return loadCatalogueData(model, cipherText, CatalogueKeys{}, kRoomy);
}

QByteArray encryptText(QByteArray plain, const CatalogueKeys& keys = {}) {
  encryptCatalogue(plain, keys);
  return plain;
}

// Offsets of the first local header and the first central directory header of a ZIP.
qsizetype localHeader(const QByteArray& zip) { return zip.indexOf(QByteArray("PK\x03\x04", 4)); }
qsizetype centralHeader(const QByteArray& zip) { return zip.indexOf(QByteArray("PK\x01\x02", 4)); }

void putLe32(QByteArray& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

qint64 statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
  return -1;
}

// The most memory the process touched since construction: the kernel's peak resident size is
// reset first (writing 5 to clear_refs), so earlier cases do not count.
class PeakRss {
 public:
  PeakRss() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    ok_ = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    start_ = statusKiB("VmRSS:");
  }
  static bool available() { return PeakRss().ok_; }
  // -1 when the peak cannot be read.
  qint64 bytesSinceStart() const {
    const qint64 peak = statusKiB("VmHWM:");
    return ok_ && peak >= 0 && start_ >= 0 ? (peak - start_) * 1024 : -1;
  }

 private:
  bool ok_ = false;
  qint64 start_ = -1;
};

}  // namespace

TEST(PadToBlock, ExtendsToTheNextMultiple) {
  EXPECT_EQ(padToBlock(u"rovimuqe.bsk", 32).size(), 32);
  EXPECT_EQ(padToBlock(u"rovimuqe.bsk", 32).left(12), u"rovimuqe.bsk");
  EXPECT_EQ(padToBlock(u"rovimuqe.bsk", 32).at(31), QChar(0));
  EXPECT_EQ(padToBlock(u"qzkwfmtrvxnjbyhs", 16), u"qzkwfmtrvxnjbyhs");
  EXPECT_EQ(padToBlock(u"", 16), QString(16, QChar(0)));
  EXPECT_EQ(padToBlock(QString(17, 'a'), 16).size(), 32);
}

TEST(CatalogueCipher, FullBlocksArePlainCbc) {
  const QByteArray plain = patternBytes(64, 1);
  const QByteArray cbc = openSsl(EVP_aes_128_cbc(), plain, true, kIv);
  QByteArray data = cbc;
  decryptCatalogue(data, CatalogueKeys{});
  EXPECT_EQ(data, plain);
  EXPECT_EQ(encryptText(plain), cbc);
}

TEST(CatalogueCipher, ShortTailIsXoredWithTheEncryptedChainingValue) {
  // Below one block the chaining value is the IV.
  const QByteArray cipherText = patternBytes(5, 2);
  const QByteArray stream =
      openSsl(EVP_aes_128_ecb(), QByteArray(reinterpret_cast<const char*>(kIv), 16), true, nullptr);
  QByteArray data = cipherText;
  decryptCatalogue(data, CatalogueKeys{});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(char(data[i] ^ cipherText[i]), stream[i]);

  // Above one block it is the last full ciphertext block.
  const QByteArray longer = patternBytes(16 * 3 + 7, 3);
  const QByteArray lastBlock = longer.mid(32, 16);
  const QByteArray stream2 = openSsl(EVP_aes_128_ecb(), lastBlock, true, nullptr);
  data = longer;
  decryptCatalogue(data, CatalogueKeys{});
  EXPECT_EQ(data.left(48), openSsl(EVP_aes_128_cbc(), longer.left(48), false, kIv));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(char(data[48 + i] ^ longer[48 + i]), stream2[i]);

  for (int n = 0; n <= 50; ++n) {
    QByteArray roundTrip = encryptText(patternBytes(n, n));
    ASSERT_EQ(roundTrip.size(), n);
    decryptCatalogue(roundTrip, CatalogueKeys{});
    EXPECT_EQ(roundTrip, patternBytes(n, n)) << n;
  }
}

TEST(LoadCatalogue, ReadsEveryEntryInOrder) {
  CatalogueModel model;
  const CatalogueLoadResult result = loadCipherText(encryptText(zipped(smallSource())), model);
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
  const QByteArray good = encryptText(zipped(smallSource()));
  CatalogueKeys otherKey;
  otherKey.key = "another.key";
  const struct {
    const char* what;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"random", patternBytes(5000, 9)},
      {"truncated", good.left(good.size() - 30)},
      {"wrong key", encryptText(zipped(smallSource()), otherKey)},
  };
  for (const auto& c : cases) {
    CatalogueModel model;
    const CatalogueLoadResult result = loadCipherText(c.data, model);
    EXPECT_FALSE(result.error.has_value()) << c.what;
    EXPECT_TRUE(model.catalogue.channels.empty()) << c.what;
    EXPECT_EQ(model.catalogue.versionDate, 0.0) << c.what;
  }
}

TEST(LoadCatalogue, FindsEntriesWithoutRegardToCaseAndSkipsMissingOnes) {
  QJsonObject json{{"version", "202612010930"}, {"radio", QJsonArray{channelJson(3, "Three")}}};
  CatalogueModel model;
  loadCipherText(encryptText(zipped(json)), model);
  ASSERT_EQ(model.catalogue.channels.size(), 1u);
  EXPECT_EQ(model.catalogue.channels[0].category, kGroupRadio);
  EXPECT_TRUE(model.catalogue.genres.isEmpty());

  json["tv"] = QJsonArray{channelJson(1, "One")};
  json["names"] = QJsonObject{{"tv.dat", "TV.DAT"}, {"radio.dat", "Radio.Dat"}};
  loadCipherText(encryptText(zipped(json)), model);
  ASSERT_EQ(model.catalogue.channels.size(), 2u);
  EXPECT_EQ(model.catalogue.channels[0].category, kGroupTv);
}

TEST(LoadCatalogue, OpensWithJunkInFrontOfTheArchive) {
  CatalogueModel model;
  loadCipherText(encryptText(QByteArray(333, 'J') + zipped(smallSource())), model);
  EXPECT_EQ(model.catalogue.channels.size(), 3u);
}

TEST(LoadCatalogue, CrcErrorIsIgnored) {
  const QJsonObject json{{"tv", QJsonArray{channelJson(1, "One")}}};
  QByteArray crcBroken = zipped(json);
  putLe32(crcBroken, localHeader(crcBroken) + 14, 0xDEADBEEF);
  putLe32(crcBroken, centralHeader(crcBroken) + 16, 0xDEADBEEF);
  CatalogueModel model;
  const CatalogueLoadResult result = loadCipherText(encryptText(crcBroken), model);
  EXPECT_FALSE(result.error.has_value());
  ASSERT_EQ(model.catalogue.channels.size(), 1u);
  EXPECT_EQ(model.catalogue.channels[0].name, "One");
}

TEST(LoadCatalogue, HostileCataloguesAreDamagedWithinTheBounds) {
  // A valid line of each kind, to repeat.
  const QString channelLine = QStringLiteral("1|||1|1||1|1||0|0|0|0|0|0|0\r\n");
  auto repeat = [](QJsonObject json, const char* entry, const QString& text, qint64 times) {
    QJsonObject r = json["repeat"].toObject();
    r[entry] = QJsonObject{{"text", text}, {"times", times}};
    json["repeat"] = r;
    return json;
  };
  QJsonObject allSix = smallSource();
  for (const char* entry : {"version.dat", "countries.dat", "genres.dat", "tv.dat", "radio.dat", "video.dat"})
    allSix = repeat(allSix, entry, "\n", 40ll << 20);

  // Channels 1..2000, then deflate data damaged at about two thirds of tv.dat.
  QJsonArray many;
  for (int id = 1; id <= 2000; ++id) many.append(channelJson(id, "Channel with a name"));
  QJsonObject manyJson = smallSource();
  manyJson["tv"] = many;
  QByteArray brokenDeflate = zipped(manyJson);
  {
    const qsizetype local = brokenDeflate.indexOf("tv.dat") - 30;  // the name follows the local header
    ASSERT_GT(local, 0);
    auto get16 = [&brokenDeflate](qsizetype at) {
      return qsizetype(quint8(brokenDeflate[at])) | qsizetype(quint8(brokenDeflate[at + 1])) << 8;
    };
    const qsizetype data = local + 30 + get16(local + 26) + get16(local + 28);
    quint32 compressed = 0;
    for (int i = 0; i < 4; ++i) compressed |= quint32(quint8(brokenDeflate[local + 18 + i])) << (8 * i);
    for (qsizetype at = data + compressed * 2 / 3; at < data + compressed * 2 / 3 + 64; ++at)
      brokenDeflate[at] = '\xff';
  }

  QByteArray absurdSize = zipped(smallSource());
  {
    const qsizetype local = absurdSize.indexOf("tv.dat") - 30;
    putLe32(absurdSize, local + 22, 0x7FFFFFFF);
    putLe32(absurdSize, absurdSize.lastIndexOf("tv.dat") - 46 + 24, 0x7FFFFFFF);
  }
  // radio.dat declares 2 GiB while video.dat is large enough to be inflated beside tv.dat.
  QByteArray absurdRadio = zipped(repeat(smallSource(), "video.dat", channelLine, 2 * (1 << 20) / 29));
  {
    const qsizetype local = absurdRadio.indexOf("radio.dat") - 30;
    putLe32(absurdRadio, local + 22, 0x7FFFFFFF);
    putLe32(absurdRadio, absurdRadio.lastIndexOf("radio.dat") - 46 + 24, 0x7FFFFFFF);
  }
  // The data ends before the size the entry declares.
  QByteArray endsEarly = zipped(manyJson);
  {
    const qsizetype local = endsEarly.indexOf("tv.dat") - 30, central = endsEarly.lastIndexOf("tv.dat") - 46;
    quint32 declared = 0;
    for (int i = 0; i < 4; ++i) declared |= quint32(quint8(endsEarly[central + 24 + i])) << (8 * i);
    putLe32(endsEarly, local + 22, declared + 1000);
    putLe32(endsEarly, central + 24, declared + 1000);
  }

  constexpr qint64 kMiB = 1 << 20;
  // What any catalogue may cost, whatever it claims.
  constexpr qint64 kMaxPeak = 300 * kMiB;
  const struct {
    const char* what;
    QByteArray zip;
    const char* entry;
    int line;  // 0: any line after the first
  } cases[] = {
      {"tv.dat of 250 MiB of line ends", zipped(repeat(smallSource(), "tv.dat", "\n", 250 * kMiB)), "tv.dat", 1},
      {"countries.dat of 150 MiB of line ends", zipped(repeat(smallSource(), "countries.dat", "\r\n", 75 * kMiB)),
       "countries.dat", 1},
      {"all six entries of 40 MiB of line ends", zipped(allSix), "version.dat", 1},
      {"140 MiB of country lines", zipped(repeat(smallSource(), "countries.dat", "1|x\r\n", 28 * kMiB)),
       "countries.dat", 0},
      // Valid lines that would need more records than the load may hold beside their text.
      {"180 MiB of channel lines", zipped(repeat(smallSource(), "tv.dat", channelLine, 180 * kMiB / 29)), "tv.dat", 0},
      {"broken deflate data in tv.dat", brokenDeflate, "tv.dat", 0},
      {"tv.dat declaring 2 GiB", absurdSize, "tv.dat", 1},
      {"radio.dat declaring 2 GiB beside 2 MiB of video lines", absurdRadio, "radio.dat", 1},
      {"tv.dat ending before its declared size", endsEarly, "tv.dat", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueModel model;
    PeakRss peak;
    QElapsedTimer timer;
    timer.start();
    const CatalogueLoadResult result = loadCipherText(encryptText(c.zip), model);
    const qint64 ms = timer.elapsed();
    const qint64 used = peak.bytesSinceStart();
    ASSERT_EQ(result.kind, CatalogueLoadResult::Kind::Damaged);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->entry, c.entry);
    if (c.line > 0)
      EXPECT_EQ(result.error->line, c.line);
    else
      EXPECT_GT(result.error->line, 1);
    EXPECT_TRUE(catalogueErrorText(*result.error).startsWith("The channel list is damaged"));
    // What was read before the damage stays, as for a malformed line.
    if (result.error->entry == "tv.dat" && c.line == 0) {
      EXPECT_EQ(model.catalogue.channels.size(), size_t(result.error->line - 1));
    }
    if (used >= 0 && !kSanitized) {
      EXPECT_LE(used, kMaxPeak) << used / kMiB << " MiB";
      // The time is printed for the record, not checked: the machine may be busy.
      std::printf("%-40s line %d, peak %lld MiB, %lld ms\n", c.what, result.error->line, used / kMiB, ms);
    }
  }

  // The same lines in a number the load can hold are a catalogue, loaded whole within the bound.
  {
    constexpr qint64 kLines = 20 * kMiB / 29;
    CatalogueModel model;
    PeakRss peak;
    const CatalogueLoadResult result =
        loadCipherText(encryptText(zipped(repeat(smallSource(), "tv.dat", channelLine, kLines))), model);
    const qint64 used = peak.bytesSinceStart();
    EXPECT_EQ(result.kind, CatalogueLoadResult::Kind::Loaded);
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(model.catalogue.channels.size(), size_t(kLines) + 1);  // and the one radio channel
    if (used >= 0 && !kSanitized) {
      EXPECT_LE(used, kMaxPeak) << used / kMiB << " MiB";
      std::printf("%-40s loaded, peak %lld MiB\n", "20 MiB of channel lines", used / kMiB);
    }
  }
  if (!PeakRss::available()) std::printf("peak memory not checked: /proc/self/clear_refs is not writable\n");
  if (kSanitized) std::printf("peak memory not checked: AddressSanitizer's own memory would count\n");
}

// A valid catalogue that needs more than the load's memory share is too large, whatever does not
// fit (the file, an entry text, or the records beside the texts): it is found before the model is
// touched, the model keeps what it had, the channels are counted for the message, and the load
// stays within the share. Given room, the same file loads whole.
TEST(LoadCatalogue, TooLargeForTheMemoryShareLoadsNothingAndSaysSo) {
  constexpr int kChannels = 100000;
  const CatalogueSource source = generateCatalogueEntries(kChannels, 3);
  qsizetype text = 0;
  for (const CatalogueEntry& entry : source.entries) text += entry.text.size();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("channels.dat"));
  qsizetype file = 0;
  {
    const QByteArray packed = packCatalogue(source);
    file = packed.size();
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(packed) == file);
  }
  constexpr qsizetype kMiB = 1 << 20;
  const qsizetype records = qsizetype(kChannels * sizeof(Channel));
  ASSERT_LT(file + kMiB, records);  // the records do not fit where the file did
  using Kind = CatalogueLoadResult::Kind;
  const struct {
    const char* what;
    qsizetype share;
    Kind kind;
    qsizetype channels;
  } cases[] = {
      {"the file", file - 1, Kind::TooLarge, -1},
      {"the entry texts", file + text / 2, Kind::TooLarge, kChannels},
      {"the records beside the texts", file + text + kMiB, Kind::TooLarge, kChannels},
      {"room for it all", file + text + records + kMiB, Kind::Loaded, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueModel model;
    resetModel(model);
    Channel mine;
    mine.id = kUserIdFloor + 1;
    mine.userDefined = 1;
    model.catalogue.channels.push_back(mine);
    model.catalogue.versionStamp = "before";
    PeakRss peak;
    const CatalogueLoadResult result = loadCatalogueFile(model, path, CatalogueKeys{}, CatalogueLoadLimits{c.share});
    const qint64 used = peak.bytesSinceStart();
    ASSERT_EQ(result.kind, c.kind);
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.channels, c.channels);
    if (c.kind == Kind::TooLarge) {
      ASSERT_EQ(model.catalogue.channels.size(), 1u);
      EXPECT_EQ(model.catalogue.channels[0].id, kUserIdFloor + 1);
      EXPECT_EQ(model.catalogue.versionStamp, "before");
      EXPECT_TRUE(model.catalogue.countries.isEmpty());
      if (used >= 0 && !kSanitized) {
        EXPECT_LE(used, c.share + 2 * kMiB) << used / kMiB << " MiB";
      }
    } else {
      EXPECT_EQ(model.catalogue.channels.size(), size_t(kChannels) + 1);
    }
  }
  EXPECT_EQ(catalogueTooLargeText(2000000), "The channel list is too large for this computer: 2000000 channels.");
  EXPECT_EQ(catalogueTooLargeText(-1), "The channel list is too large for this computer.");
  EXPECT_EQ(catalogueErrorText(EntryError{"tv.dat", 7}),
            "The channel list is damaged (tv.dat, line 7). Please download a new one.");
  // The machine's own share is what a load gets unless told otherwise.
  EXPECT_GE(catalogueMemoryShare(), kBaseCatalogueLoadBytes);
  EXPECT_EQ(CatalogueLoadLimits{}.memoryBytes, catalogueMemoryShare());
}

TEST(LoadCatalogue, MalformedLineIsReportedByEntryAndLine) {
  QJsonObject json = smallSource();
  json["raw"] = QJsonObject{{"radio.dat", "3|QQ==|u|1|1|h|1|1||0|0|0|0|0|0|0\r\nbroken line\r\n"}};
  CatalogueModel model;
  const CatalogueLoadResult result = loadCipherText(encryptText(zipped(json)), model);
  ASSERT_TRUE(result.error.has_value());
  EXPECT_EQ(result.error->entry, "radio.dat");
  EXPECT_EQ(result.error->line, 2);
  EXPECT_EQ(model.catalogue.channels.size(), 3u);  // two TV channels and the first radio line
  EXPECT_TRUE(catalogueErrorText(*result.error).contains("radio.dat, line 2"));

  json = smallSource();
  json["version"] = "2026AB010930";
  EXPECT_EQ(loadCipherText(encryptText(zipped(json)), model).error->entry, "version.dat");
}

// Radio and video texts of more than a megabyte are parsed beside tv.dat: the channels, their
// order and the fault reported are those of parsing the entries one after the other.
TEST(LoadCatalogue, EntriesParsedSideBySideGiveTheResultInEntryOrder) {
  auto lines = [](int from, int count) {
    QString text;
    for (int id = from; id < from + count; ++id)
      text += QStringLiteral("%1|QQ==|http://s/%1|1|1|h|1|1||0|0|0|0|0|0|0\r\n").arg(id);
    return text;
  };
  constexpr int kRadio = 30000, kVideo = 8000;  // about 1.4 MiB of radio and video lines
  const QString radio = lines(100000, kRadio), video = lines(200000, kVideo);
  const struct {
    const char* what;
    QString tv, radio;
    const char* entry;  // nullptr: loads without fault
    int line;
    std::vector<int> sizes;  // channels of each entry kept
  } cases[] = {
      {"all three whole", lines(1, 3), radio, nullptr, 0, {3, kRadio, kVideo}},
      // A NUL ends tv.dat after two of its three lines, for the count of lines and the parse alike.
      {"tv.dat ended by a NUL", lines(1, 2) + QChar(0) + lines(3, 1), radio, nullptr, 0, {2, kRadio, kVideo}},
      {"tv.dat malformed", lines(1, 2) + "broken line\r\n" + lines(3, 1), radio, "tv.dat", 3, {2}},
      {"radio.dat malformed", lines(1, 3), lines(100000, 20000) + "1|x\r\n" + radio, "radio.dat", 20001,
       {3, 20000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QJsonObject json = smallSource();
    json["raw"] = QJsonObject{{"tv.dat", c.tv}, {"radio.dat", c.radio}, {"video.dat", video}};
    CatalogueModel model;
    const CatalogueLoadResult result = loadCipherText(encryptText(zipped(json)), model);
    ASSERT_EQ(result.error.has_value(), c.entry != nullptr);
    if (c.entry) {
      EXPECT_EQ(result.error->entry, c.entry);
      EXPECT_EQ(result.error->line, c.line);
    }
    const std::vector<Channel>& channels = model.catalogue.channels;
    size_t at = 0;
    const int32_t groups[] = {kGroupTv, kGroupRadio, kGroupVideo};
    const int firstIds[] = {1, 100000, 200000};
    for (size_t entry = 0; entry < c.sizes.size(); ++entry) {
      for (int k = 0; k < c.sizes[entry]; ++k, ++at) {
        ASSERT_LT(at, channels.size());
        const int id = firstIds[entry] + k;
        ASSERT_EQ(channels[at].id, id) << "channel " << at;
        ASSERT_EQ(channels[at].category, groups[entry]);
        ASSERT_EQ(channels[at].url, "http://s/" + QByteArray::number(id));
      }
    }
    EXPECT_EQ(channels.size(), at);
  }
}

// The start-up reads the catalogue ahead, while the window is built, and the load takes that
// read only for the same file, read with the same keys, and still there as it was read.
TEST(CatalogueReadAhead, GivesTheLoadOfTheFileItReadOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("channels.dat"));
  auto write = [&path](const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  };
  QJsonObject other = smallSource();
  other["tv"] = QJsonArray{channelJson(7, "Seven")};
  ASSERT_TRUE(write(encryptText(zipped(smallSource()))));
  CatalogueKeys otherKeys;
  otherKeys.iv = QStringLiteral("another.iv");

  {  // the same file: the archive read ahead loads as the file does
    CatalogueReadAhead ahead(path, CatalogueKeys{});
    std::optional<CatalogueArchive> archive = ahead.take(path, CatalogueKeys{});
    ASSERT_TRUE(archive.has_value());
    CatalogueModel model;
    resetModel(model);
    const CatalogueLoadResult result = loadCatalogueArchive(model, std::move(*archive));
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(model.catalogue.versionStamp, "202612010930");
    ASSERT_EQ(model.catalogue.channels.size(), 3u);
    EXPECT_EQ(model.catalogue.channels[1].name, "Two");
    EXPECT_FALSE(ahead.take(path, CatalogueKeys{}).has_value());  // given once
  }
  {  // other keys, another memory share or another path: read anew
    CatalogueReadAhead ahead(path, CatalogueKeys{});
    EXPECT_FALSE(ahead.take(path, otherKeys).has_value());
    CatalogueReadAhead otherShare(path, CatalogueKeys{});
    EXPECT_FALSE(otherShare.take(path, CatalogueKeys{}, CatalogueLoadLimits{kBaseCatalogueLoadBytes + 1}).has_value());
    CatalogueReadAhead elsewhere(path, CatalogueKeys{});
    EXPECT_FALSE(elsewhere.take(dir.filePath(QStringLiteral("other.dat")), CatalogueKeys{}).has_value());
  }
  {  // the file replaced after it was read: read anew
    CatalogueReadAhead ahead(path, CatalogueKeys{});
    ahead.wait();
    QThread::msleep(20);  // a modification time of its own even on coarse clocks
    ASSERT_TRUE(write(encryptText(zipped(other))));
    EXPECT_FALSE(ahead.take(path, CatalogueKeys{}).has_value());
  }
  {  // no file: nothing to give
    ASSERT_TRUE(QFile::remove(path));
    CatalogueReadAhead ahead(path, CatalogueKeys{});
    EXPECT_FALSE(ahead.take(path, CatalogueKeys{}).has_value());
  }
}
