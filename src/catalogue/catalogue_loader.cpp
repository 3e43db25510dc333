#include "catalogue/catalogue_loader.h"

#include "catalogue/memory_zip.h"

#include <QFile>

CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& data, const CatalogueKeys& keys) {
  CatalogueLoadResult result;
  DecryptCatalogue(data, keys);
  MemoryZip zip(data);
  result.archiveOpened = zip.isOpen();
  TInfo& info = model.info;
  auto fail = [&result](const char* entry, int line) {
    result.error = EntryError{QString::fromLatin1(entry), line};
    return result;
  };
  // Entries that are missing are skipped and leave their part of the model as reset.
  if (zip.locate("version.dat") && !ParseVersionEntry(zip.ReadEntryText(), info))
    return fail("version.dat", 1);
  if (zip.locate("countries.dat"))
    if (const auto line = ParseNamedListEntry(zip.ReadEntryText(), info.countries))
      return fail("countries.dat", *line);
  if (zip.locate("genres.dat"))
    if (const auto line = ParseGenresEntry(zip.ReadEntryText(), info))
      return fail("genres.dat", *line);
  const struct {
    const char* name;
    int32_t group;
  } channelEntries[] = {{"tv.dat", kGroupTv}, {"radio.dat", kGroupRadio}, {"video.dat", kGroupVideo}};
  for (const auto& entry : channelEntries) {
    if (!zip.locate(entry.name)) continue;
    if (const auto line = ParseChannelEntry(zip.ReadEntryText(), entry.group, model))
      return fail(entry.name, *line);
  }
  return result;
}

CatalogueLoadResult LoadCatalogue(CatalogueModel& model, const QString& path, const CatalogueKeys& keys) {
  QFile file(path);
  // A file that cannot be read is treated like one that does not decrypt: nothing is found.
  QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  file.close();
  CatalogueLoadResult result = LoadCatalogueData(model, data, keys);
  data.fill('\0');  // the plaintext does not outlive the load
  return result;
}

QString CatalogueErrorText(const EntryError& error) {
  return QStringLiteral("The channel list is damaged (%1, line %2). Please download a new one.")
      .arg(error.entry)
      .arg(error.line);
}
