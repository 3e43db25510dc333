// libFuzzer target: the catalogue container and the entry parsers.
//
// The first byte picks what the rest of the input is:
//   0  channels.dat as it arrives (ciphertext) for loadCatalogueData;
//   1  the decrypted ZIP archive: encrypted first, so every input reaches minizip and the
//      parsers (the cipher is a bijection, so nothing is lost);
//   2  one entry text (the next byte picks the entry) for its parser directly, with the
//      splitting and Base64 helpers checked against plain reference versions.

#include "catalogue/catalogue_loader.h"
#include "catalogue/cipher.h"
#include "catalogue/entries.h"
#include "catalogue/explode.h"
#include "catalogue/model.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int kUserChannels = 2;

// A model as loadCatalogueFile meets it after the user files: favourites and two user channels.
void prepareModel(CatalogueModel& model) {
  resetModel(model);
  model.catalogue.keepVotes = true;
  model.favoriteIds = {1, 7, 100001};
  for (int i = 0; i < kUserChannels; ++i) {
    Channel item;
    item.id = 100001 + i;
    item.category = kGroupTv;
    item.genreId = i + 1;
    item.userDefined = 1;
    item.name = "user";
    model.catalogue.channels.push_back(item);
  }
}

void checkNamedList(const QList<CatalogueName>& list) {
  for (const CatalogueName& entry : list) FUZZ_CHECK(entry.name.size() <= kMaxNameBytes);
}

void checkChannels(const CatalogueModel& model, size_t from) {
  const auto& channels = model.catalogue.channels;
  for (size_t i = from; i < channels.size(); ++i) {
    const Channel& item = channels[i];
    FUZZ_CHECK(item.category >= kGroupTv && item.category <= kGroupVideo);
    FUZZ_CHECK(item.userDefined == 0 && item.sent == 0);
    FUZZ_CHECK(item.name.size() <= kMaxNameBytes);
    FUZZ_CHECK(item.status >= kStatusWorkFine && item.status <= kStatusSpam);
    FUZZ_CHECK(item.favorited == isFavorite(model, item.id));
    FUZZ_CHECK(item.genre == nameById(item.genreId, model.catalogue.genres));
    FUZZ_CHECK(i < model.catalogue.votes.size());
    FUZZ_CHECK(model.catalogue.votes[i].rated > 0 || item.meanRating == 0.0);
  }
}

void loadAndCheck(QByteArray& data) {
  CatalogueModel model;
  prepareModel(model);
  const CatalogueLoadResult result = loadCatalogueData(model, data, CatalogueKeys{});
  const Catalogue& catalogue = model.catalogue;
  FUZZ_CHECK(catalogue.versionStamp.size() <= kMaxVersionBytes);
  FUZZ_CHECK(std::isfinite(catalogue.versionDate));
  checkNamedList(catalogue.countries);
  checkNamedList(catalogue.genres);
  // The user channels stay in front, untouched except for their genre text.
  FUZZ_CHECK(catalogue.channels.size() >= size_t(kUserChannels));
  for (int i = 0; i < kUserChannels; ++i) {
    FUZZ_CHECK(catalogue.channels[i].userDefined == 1 && catalogue.channels[i].id == 100001 + i);
    FUZZ_CHECK(catalogue.channels[i].genre == nameById(catalogue.channels[i].genreId, catalogue.genres));
  }
  checkChannels(model, kUserChannels);
  // A damaged catalogue names its line; one too large leaves the model's channels as they were.
  FUZZ_CHECK(result.error.has_value() == (result.kind == CatalogueLoadResult::Kind::Damaged));
  if (result.kind == CatalogueLoadResult::Kind::TooLarge)
    FUZZ_CHECK(catalogue.channels.size() == size_t(kUserChannels));
  if (result.error) {
    FUZZ_CHECK(result.error->line >= 1);
    FUZZ_CHECK(!catalogueErrorText(*result.error).isEmpty());
  }
  if (!result.archiveOpened) FUZZ_CHECK(catalogue.channels.size() == size_t(kUserChannels) && !result.error);
}

// --- plain reference versions of the helpers -------------------------------------------------

QList<QByteArrayView> referenceSplitLines(QByteArrayView text) {
  QList<QByteArrayView> lines;
  qsizetype n = 0;
  while (n < text.size() && text[n] != '\0') ++n;
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.append(text.sliced(start, i - start));
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.sliced(start, n - start));
  return lines;
}

QByteArray referenceBase64(QByteArrayView text) {
  static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  QByteArray out;
  int group[4];
  int count = 0;
  for (char c : text) {
    const int v = c == '=' ? 64 : int(alphabet.indexOf(c));
    if (v < 0) continue;
    group[count++] = v;
    if (count < 4) continue;
    count = 0;
    const uint32_t bits = (uint32_t(group[0] & 63) << 18) | (uint32_t(group[1] & 63) << 12) |
                          (uint32_t(group[2] & 63) << 6) | uint32_t(group[3] & 63);
    out.append(char(bits >> 16));
    if (group[2] == 64) continue;
    out.append(char((bits >> 8) & 0xFF));
    if (group[3] == 64) continue;
    out.append(char(bits & 0xFF));
  }
  return out;
}

void checkHelpers(QByteArrayView text) {
  const QList<QByteArrayView> lines = splitLines(text);
  FUZZ_CHECK(lines == referenceSplitLines(text));
  QList<QByteArrayView> reused;
  for (QByteArrayView line : lines) {
    // The byte splitter against the UTF-16 one (Latin-1 maps bytes to characters one to one),
    // without a limit (the line formats) and with one.
    for (int limit : {0, 3}) {
      const QList<QByteArrayView> bytes = explodeBytes("|", line, limit);
      const QStringList wide = explode(u"|", QString::fromLatin1(line), limit);
      FUZZ_CHECK(bytes.size() == wide.size());
      for (qsizetype i = 0; i < bytes.size(); ++i) FUZZ_CHECK(wide[i].toLatin1() == bytes[i]);
      explodeBytesInto(reused, "|", line, limit);
      FUZZ_CHECK(reused == bytes);
    }
  }
  FUZZ_CHECK(decodeBase64Text(text) == referenceBase64(text));
}

void parseEntryAndCheck(uint8_t which, QByteArrayView text) {
  CatalogueModel model;
  prepareModel(model);
  model.catalogue.genres = {{1, "News"}, {2, "Music"}};
  Catalogue& catalogue = model.catalogue;
  switch (which % 6) {
    case 0:
      if (parseVersionEntry(text, catalogue)) FUZZ_CHECK(std::isfinite(catalogue.versionDate));
      FUZZ_CHECK(catalogue.versionStamp.size() <= kMaxVersionBytes);
      break;
    case 1:
    case 2: {
      const auto error =
          which % 6 == 1 ? parseNamedListEntry(text, catalogue.countries) : parseGenresEntry(text, catalogue);
      const QList<CatalogueName>& list = which % 6 == 1 ? catalogue.countries : catalogue.genres;
      checkNamedList(list);
      FUZZ_CHECK(error ? list.size() == *error - 1 : list.size() == splitLines(text).size());
      break;
    }
    default: {
      const int32_t group = which % 6 - 2;  // 1 TV, 2 radio, 3 video
      const auto error = parseChannelEntry(text, group, model);
      const size_t added = catalogue.channels.size() - kUserChannels;
      FUZZ_CHECK(error ? added == size_t(*error - 1) : added == size_t(splitLines(text).size()));
      checkChannels(model, kUserChannels);
      for (size_t i = kUserChannels; i < catalogue.channels.size(); ++i)
        FUZZ_CHECK(catalogue.channels[i].category == group);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  const qsizetype restSize = static_cast<qsizetype>(size - 1);
  switch (data[0] % 3) {
    case 0: {
      QByteArray ciphertext(rest, restSize);
      loadAndCheck(ciphertext);
      break;
    }
    case 1: {
      const QByteArray plaintext(rest, restSize);
      QByteArray buffer = plaintext;
      encryptCatalogue(buffer, CatalogueKeys{});
      FUZZ_CHECK(buffer.size() == plaintext.size());
      loadAndCheck(buffer);  // decrypts in place
      FUZZ_CHECK(buffer == plaintext);
      break;
    }
    default: {
      if (restSize == 0) return 0;
      const QByteArrayView text(rest + 1, restSize - 1);
      checkHelpers(text);
      parseEntryAndCheck(static_cast<uint8_t>(rest[0]), text);
      break;
    }
  }
  return 0;
}
