#include "catalogue/catalogue_loader.h"

#include "catalogue/explode.h"
#include "catalogue/memory_zip.h"

#include <QFile>

#include <optional>

namespace {

// The six entry texts, read out of the archive before any is parsed, so the archive can be
// dropped first. A missing entry is nullopt and leaves its part of the model as reset.
struct EntryTexts {
  bool archiveOpened = false;
  std::optional<QByteArray> version, countries, genres;
  std::optional<QByteArray> channels[3];  // tv.dat, radio.dat, video.dat
};

constexpr struct {
  const char* name;
  int32_t group;
} kChannelEntries[] = {{"tv.dat", kGroupTv}, {"radio.dat", kGroupRadio}, {"video.dat", kGroupVideo}};

EntryTexts ReadEntries(const QByteArray& plaintext) {
  EntryTexts texts;
  MemoryZip zip(plaintext);
  texts.archiveOpened = zip.isOpen();
  auto read = [&zip](const char* name) -> std::optional<QByteArray> {
    if (!zip.locate(name)) return std::nullopt;
    return zip.ReadEntryText();
  };
  texts.version = read("version.dat");
  texts.countries = read("countries.dat");
  texts.genres = read("genres.dat");
  for (int i = 0; i < 3; ++i) texts.channels[i] = read(kChannelEntries[i].name);
  return texts;
}

CatalogueLoadResult ParseEntries(CatalogueModel& model, EntryTexts& texts) {
  CatalogueLoadResult result;
  result.archiveOpened = texts.archiveOpened;
  Catalogue& info = model.catalogue;
  auto fail = [&result](const char* entry, int line) {
    result.error = EntryError{QString::fromLatin1(entry), line};
    return result;
  };
  if (texts.version && !ParseVersionEntry(*texts.version, info)) return fail("version.dat", 1);
  if (texts.countries)
    if (const auto line = ParseNamedListEntry(*texts.countries, info.countries))
      return fail("countries.dat", *line);
  if (texts.genres)
    if (const auto line = ParseGenresEntry(*texts.genres, info))
      return fail("genres.dat", *line);
  // The channel array grows once for all three entries: growing per entry would hold the old
  // and the new array at once. Each text is released as soon as it is parsed.
  qsizetype lineCounts[3] = {};
  size_t lines = 0;
  for (int i = 0; i < 3; ++i)
    if (texts.channels[i]) lines += static_cast<size_t>(lineCounts[i] = CountLines(*texts.channels[i]));
  info.channels.reserve(info.channels.size() + lines);
  for (int i = 0; i < 3; ++i) {
    if (!texts.channels[i]) continue;
    const auto line = ParseChannelEntry(*texts.channels[i], kChannelEntries[i].group, model, lineCounts[i]);
    texts.channels[i].reset();
    if (line) return fail(kChannelEntries[i].name, *line);
  }
  return result;
}

}  // namespace

CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& data, const CatalogueKeys& keys) {
  DecryptCatalogue(data, keys);
  EntryTexts texts = ReadEntries(data);
  return ParseEntries(model, texts);
}

CatalogueLoadResult LoadCatalogue(CatalogueModel& model, const QString& path, const CatalogueKeys& keys) {
  QFile file(path);
  // A file that cannot be read is treated like one that does not decrypt: nothing is found.
  QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  file.close();
  DecryptCatalogue(data, keys);
  EntryTexts texts = ReadEntries(data);
  // The archive is not needed once its entries are read: the plaintext does not outlive the
  // load, and the model is built without the file's buffer beside it.
  data.fill('\0');
  data = QByteArray();
  return ParseEntries(model, texts);
}

QString CatalogueErrorText(const EntryError& error) {
  return QStringLiteral("The channel list is damaged (%1, line %2). Please download a new one.")
      .arg(error.entry)
      .arg(error.line);
}
