#pragma once

// loadCatalogueFile: reads channels.dat whole, decrypts it in memory, opens the plaintext as a ZIP
// archive and parses its six entries into the model. A damaged entry (it asks for more than the
// bounds below allow, or fails to inflate) is reported like a malformed line, and so is a line
// the bounds leave no room for. A valid catalogue that needs more than the load's share of this
// computer's memory is too large: a result of its own, and nothing of it is loaded.

#include "catalogue/cipher.h"
#include "catalogue/entries.h"
#include "catalogue/memory_zip.h"
#include "catalogue/model.h"

#include <QString>
#include <optional>

// Memory bounds of one load, whatever sizes the file claims.
//
// What makes a catalogue hostile is how much memory it asks for per byte of its file: a deflate
// bomb inflates a thousandfold, a real catalogue about fivefold. So any catalogue may take the
// base allowance: entry texts (all six together) up to kBaseCatalogueTextBytes, and at once (the
// file until its entries are inflated, the entry texts until each is freed or shrunk to the texts
// it keeps, the names and records) up to kBaseCatalogueLoadBytes; a million channels fit, and
// anything within them peaks below 300 MiB. Beyond that allowance a catalogue may take
// kCatalogueTextPerFileByte bytes of text and kCatalogueLoadPerFileByte bytes of load for each
// byte of its file. Records are made only for lines long enough to be channel lines
// (kMinChannelLineBytes), so their number follows the text. What goes past these bounds is a
// damaged catalogue, reported at the entry and line where it went past.
inline constexpr qsizetype kBaseCatalogueTextBytes = qsizetype(192) * 1024 * 1024;
inline constexpr qsizetype kBaseCatalogueLoadBytes = qsizetype(272) * 1024 * 1024;
inline constexpr qsizetype kCatalogueTextPerFileByte = 16;
inline constexpr qsizetype kCatalogueLoadPerFileByte = 32;

// Half of this computer's physical memory: what a load may hold at once unless told otherwise.
qsizetype catalogueMemoryShare();

// What one load may use of this computer. A catalogue within the bounds above that needs more
// than memoryBytes at once (a file larger than that, an entry text, or the texts and the records
// for all their lines together) is too large for this computer: the load stops before taking it.
struct CatalogueLoadLimits {
  qsizetype memoryBytes = catalogueMemoryShare();
};

struct CatalogueLoadResult {
  enum class Kind {
    Loaded,    // also when there was no archive to open: nothing was read then
    Damaged,   // error holds the first malformed line; what was read before it stays
    TooLarge,  // valid as far as read, but more than the memory share: nothing of it was loaded
  };
  Kind kind = Kind::Loaded;
  bool archiveOpened = false;
  std::optional<EntryError> error;  // Damaged: the first malformed line; loading stopped there
  qsizetype channels = -1;          // TooLarge: the channel lines it holds; -1 when the file itself is too large
};

CatalogueLoadResult loadCatalogueFile(CatalogueModel& model, const QString& path, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits = {});
// The same over ciphertext already in memory (the buffer is decrypted in place).
CatalogueLoadResult loadCatalogueData(CatalogueModel& model, QByteArray& ciphertext, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits = {});

// loadCatalogueFile in two halves. The first needs no model and may run on any thread: the file
// read and decrypted, the version, countries and genres parsed, the channel entries inflated and
// their lines counted (the file's buffer is gone by then). The second checks that the records for
// those lines fit the memory share beside the texts, then parses the channels into the model,
// after the channels already there. Both halves keep one account, so a catalogue meets the same
// bound at the same entry and line whichever way it is read.
struct CatalogueArchive {
  // A fault here ends the load after what was read before it; too large here leaves nothing read.
  CatalogueLoadResult result;
  // What version.dat, countries.dat and genres.dat gave; an entry not there leaves the model's.
  std::optional<QByteArray> versionStamp;
  std::optional<SerialDate> versionDate;
  QList<CatalogueName> countries;
  QList<CatalogueName> genres;
  bool countriesRead = false;
  bool genresRead = false;
  bool complete = false;    // every entry was read: the channel texts are to be parsed
  std::optional<EntryRead> channelTexts[3];  // tv.dat, radio.dat, video.dat
  qsizetype channelLines[3] = {};            // countChannelLines of each
  // What the load may still take within the bounds (text and load) and within its memory share
  // (loadLeft + memoryBeyondLoad, which follows loadLeft), carried to the second half, and the
  // entry at hand.
  qsizetype textLeft = kBaseCatalogueTextBytes;
  qsizetype loadLeft = kBaseCatalogueLoadBytes;
  qsizetype memoryBeyondLoad = 0;
  qsizetype memoryLeft() const { return loadLeft + memoryBeyondLoad; }
  const char* current = nullptr;
};
CatalogueArchive readCatalogueArchive(const QString& path, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits = {});
CatalogueLoadResult loadCatalogueArchive(CatalogueModel& model, CatalogueArchive&& archive);

// The message shown for a malformed catalogue.
QString catalogueErrorText(const EntryError& error);
// The message shown for a catalogue too large for this computer (channels as in the result).
QString catalogueTooLargeText(qsizetype channels);
