#pragma once

// LoadCatalogue: reads channels.dat whole, decrypts it in memory, opens the plaintext as a ZIP
// archive and parses its six entries into the model. A damaged entry (it declares more than
// the bounds below allow, or fails to inflate) is reported like a malformed line, and so is
// memory running out during the load.

#include "catalogue/cipher.h"
#include "catalogue/entries.h"
#include "catalogue/memory_zip.h"
#include "catalogue/model.h"

#include <QString>
#include <optional>

// Memory bounds of one load, whatever sizes the file claims. Entries are inflated only while
// all six together stay within the text bound (a million channels take about 140 MiB). The
// load bound caps what the load holds at once: the file it read (until its entries are
// inflated), the entry texts (until each is freed or shrunk to the texts it keeps) and the
// records (a million channels peak at about 245 MiB). What goes past either is a damaged
// catalogue; anything within them peaks below 300 MiB.
inline constexpr qsizetype kMaxCatalogueTextBytes = qsizetype(192) * 1024 * 1024;
inline constexpr qsizetype kMaxCatalogueLoadBytes = qsizetype(272) * 1024 * 1024;
// A larger channels.dat cannot hold a catalogue within those bounds; it is not read at all.
inline constexpr qsizetype kMaxCatalogueFileBytes = kMaxCatalogueTextBytes + qsizetype(16) * 1024 * 1024;

struct CatalogueLoadResult {
  bool archiveOpened = false;
  std::optional<EntryError> error;  // the first malformed line; loading stopped there
};

CatalogueLoadResult LoadCatalogue(CatalogueModel& model, const QString& path, const CatalogueKeys& keys);
// The same over ciphertext already in memory (the buffer is decrypted in place).
CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& ciphertext, const CatalogueKeys& keys);

// LoadCatalogue in two halves. The first needs no model and may run on any thread: the file
// read and decrypted, the version, countries and genres parsed, the channel entries inflated and
// their lines counted (the file's buffer is gone by then). The second parses the channels into
// the model, after the channels already there.
struct CatalogueArchive {
  CatalogueLoadResult result;  // a fault here ends the load after what was read before it
  // What version.dat, countries.dat and genres.dat gave; an entry not there leaves the model's.
  std::optional<QByteArray> versionStamp;
  std::optional<SerialDate> versionDate;
  QList<CatalogueName> countries;
  QList<CatalogueName> genres;
  bool countriesRead = false;
  bool genresRead = false;
  bool complete = false;    // every entry was read: the channel texts are to be parsed
  std::optional<EntryRead> channelTexts[3];  // tv.dat, radio.dat, video.dat
  qsizetype channelLines[3] = {};             // CountChannelLines of each
  // What the load may still take, carried to the second half, and the entry at hand.
  qsizetype textLeft = kMaxCatalogueTextBytes;
  qsizetype loadLeft = kMaxCatalogueLoadBytes;
  const char* current = nullptr;
};
CatalogueArchive ReadCatalogueArchive(const QString& path, const CatalogueKeys& keys);
CatalogueLoadResult LoadCatalogueArchive(CatalogueModel& model, CatalogueArchive&& archive);

// The message shown for a malformed catalogue.
QString CatalogueErrorText(const EntryError& error);
