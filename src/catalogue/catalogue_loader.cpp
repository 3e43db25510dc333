#include "catalogue/catalogue_loader.h"

#include "catalogue/explode.h"
#include "catalogue/memory_zip.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace {

constexpr struct {
  const char* name;
  int32_t group;
} kChannelEntries[] = {{"tv.dat", kGroupTv}, {"radio.dat", kGroupRadio}, {"video.dat", kGroupVideo}};

// Below this many bytes in the two later channel entries, inflating or parsing them apart saves
// less than starting a thread costs.
constexpr quint64 kApartFromBytes = 1024 * 1024;

// What one country or genre can cost: the record, a name of the longest kind and its block.
constexpr qsizetype kNameCostBytes = qsizetype(sizeof(CatalogueName)) + kMaxNameBytes + 64;

// A damaged entry reads like a text that ends where the damage was found: the complete lines
// before it count, and the line the damage falls in is the damaged line.
QByteArray completeLines(QByteArray text) {
  const qsizetype lastEnd = std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
  text.truncate(lastEnd + 1);
  return text;
}

int lineAfter(qsizetype lines) { return static_cast<int>(std::min<qsizetype>(lines + 1, INT_MAX)); }

// The archive's six entries are read in their order within the memory bounds, in two halves: the
// first (ArchiveRead) needs no model and may run on any thread ahead of it, the second
// (ChannelParse) builds the channels into the model. The load bound is kept as a running
// account, carried from the one to the other, of what the load holds at once: the archive it
// read (until released), each entry text from before it is allocated until it is freed or
// shrunk, and the names and records as they are built. Entries are also read against the text
// bound. The memory share is the same account against another total: it is checked before an
// entry is inflated and before any record is made, so a catalogue too large for it is found
// before the model is touched.

bool markDamaged(CatalogueArchive& archive, const char* entry, int line) {
  archive.result.kind = CatalogueLoadResult::Kind::Damaged;
  archive.result.error = EntryError{QString::fromLatin1(entry), line};
  return false;
}

// Thrown inside the load when the catalogue needs more than the memory share; caught where the
// load gives up what it read and counts the channels.
struct TooLargeForMemory {};

// The bounds of a load of a file of fileBytes.
void startAccount(CatalogueArchive& archive, qsizetype fileBytes, const CatalogueLoadLimits& limits) {
  const qsizetype file = std::max<qsizetype>(fileBytes, 0);
  // Past these the products below could overflow, and no computer holds such a load anyway.
  constexpr qsizetype kMostFileBytes = std::numeric_limits<qsizetype>::max() / (4 * kCatalogueLoadPerFileByte);
  const qsizetype paidFor = std::min(file, kMostFileBytes);
  archive.textLeft = std::max(kBaseCatalogueTextBytes, kCatalogueTextPerFileByte * paidFor);
  archive.loadLeft = std::max(kBaseCatalogueLoadBytes, kCatalogueLoadPerFileByte * paidFor);
  archive.memoryBeyondLoad = std::min(limits.memoryBytes, kMostFileBytes) - archive.loadLeft;
}

void setTooLarge(CatalogueArchive& archive, qsizetype channels) {
  archive.result.kind = CatalogueLoadResult::Kind::TooLarge;
  archive.result.error.reset();
  archive.result.channels = channels;
}

// What an entry may inflate to while the text and load accounts have these left.
quint64 entryBoundFor(qsizetype textLeft, qsizetype loadLeft) {
  return static_cast<quint64>(std::max<qsizetype>(std::min(textLeft, loadLeft), 0));
}

size_t recordsFor(qsizetype bytes) { return static_cast<size_t>(std::max<qsizetype>(bytes, 0)) / sizeof(Channel); }

// What the records of this many channel lines take.
qsizetype recordBytes(size_t lines, bool keepVotes) {
  return static_cast<qsizetype>(lines * (sizeof(Channel) + (keepVotes ? sizeof(ChannelVotes) : 0)));
}

class ArchiveRead {
 public:
  // ownsPlaintext: the load read the archive itself, holds it on its account and releases it
  // once its entries are read.
  ArchiveRead(QByteArray& plaintext, bool ownsPlaintext, CatalogueArchive& archive)
      : plaintext_(plaintext), ownsPlaintext_(ownsPlaintext), a_(archive) {
    if (ownsPlaintext_) a_.loadLeft -= plaintext_.size();
  }

  void run() {
    try {
      read();
    } catch (const TooLargeForMemory&) {
      giveUpTooLarge();
    } catch (const std::bad_alloc&) {
      // Out of memory while loading: the computer could not give what the bounds allow, so the
      // catalogue is too large for it (never an abort).
      if (!a_.result.error) giveUpTooLarge();
    }
  }

 private:
  quint64 entryBound() const { return entryBoundFor(a_.textLeft, a_.loadLeft); }

  // An entry that is within the bounds but not within the memory share ends the load.
  void checkMemory(MemoryZip& zip) const {
    const std::optional<quint64> size = zip.declaredSize();
    if (size && *size <= entryBound() && *size > static_cast<quint64>(std::max<qsizetype>(a_.memoryLeft(), 0)))
      throw TooLargeForMemory{};
  }

  // Everything read is given up, and the channel lines of the three entries are counted for the
  // message: inflated a piece at a time while the archive is still here, else in the texts read.
  void giveUpTooLarge() {
    a_.versionStamp.reset();
    a_.versionDate.reset();
    a_.countries.clear();
    a_.genres.clear();
    a_.countriesRead = a_.genresRead = false;
    a_.complete = false;
    qsizetype channels = 0;
    try {
      if (!plaintext_.isEmpty()) {
        for (std::optional<EntryRead>& text : a_.channelTexts) text.reset();
        MemoryZip zip(plaintext_);
        // No entry is inflated past the load's text bound, even only to be counted.
        const auto textBound =
            static_cast<quint64>(std::max(kBaseCatalogueTextBytes, kCatalogueTextPerFileByte * plaintext_.size()));
        for (const auto& entry : kChannelEntries) {
          if (!zip.locate(entry.name)) continue;
          ChannelLineCounter counter;
          zip.scanEntry(textBound, [&counter](QByteArrayView piece) { counter.add(piece); });
          channels += counter.finish();
        }
      } else {
        for (std::optional<EntryRead>& text : a_.channelTexts)
          if (text) channels += countChannelLines(text->text);
      }
    } catch (const std::bad_alloc&) {
      // Not even the count could be made: reported as before there was a memory share.
      for (std::optional<EntryRead>& text : a_.channelTexts) text.reset();
      markDamaged(a_, a_.current ? a_.current : "version.dat", 1);
      return;
    }
    for (std::optional<EntryRead>& text : a_.channelTexts) text.reset();
    setTooLarge(a_, channels);
  }

  // An entry read against what the account has left, and taken onto it.
  void take(const EntryRead& entry) {
    const qsizetype taken = entry.text.capacity();
    a_.textLeft -= taken;
    a_.loadLeft -= taken;
  }

  std::optional<EntryRead> read(MemoryZip& zip, const char* name) {
    a_.current = name;
    if (!zip.locate(name)) return std::nullopt;
    checkMemory(zip);
    EntryRead entry = zip.readEntry(entryBound());
    take(entry);
    return entry;
  }

  // The three channel entries, as read() one after the other would give them, with the two
  // later ones inflated on a thread of their own (over a handle of its own) while this one
  // inflates the first. The bound each is read against follows from what the ones before it
  // took, which their declared sizes foretell; an entry whose bound turns out otherwise (one
  // that failed to open) is read again here, in turn.
  void readChannelTexts(MemoryZip& zip) {
    std::optional<EntryRead>(&texts)[3] = a_.channelTexts;
    quint64 bound[3] = {};
    bool present[3] = {};
    qsizetype textLeft = a_.textLeft, loadLeft = a_.loadLeft;
    quint64 laterBytes = 0;
    bool beyondMemory = false;
    for (int i = 0; i < 3; ++i) {
      present[i] = zip.locate(kChannelEntries[i].name);
      if (!present[i]) continue;
      bound[i] = entryBoundFor(textLeft, loadLeft);
      const quint64 size = zip.declaredSize().value_or(0);
      const auto taken = static_cast<qsizetype>(size <= bound[i] ? size : 0);
      // One beyond the memory share ends the load when its turn comes: nothing is read ahead.
      if (taken > loadLeft + a_.memoryBeyondLoad) beyondMemory = true;
      textLeft -= taken;
      loadLeft -= taken;
      if (i > 0) laterBytes += static_cast<quint64>(taken);
    }
    std::optional<EntryRead> later[3];
    std::thread worker;
    if (laterBytes >= kApartFromBytes && !beyondMemory) {
      worker = std::thread([this, &later, &bound, &present] {
        try {
          MemoryZip own(plaintext_);
          for (int i = 1; i < 3; ++i)
            if (present[i] && own.locate(kChannelEntries[i].name)) later[i] = own.readEntry(bound[i]);
        } catch (const std::bad_alloc&) {
          // Left unread: read again in turn below, where running out is reported as usual.
        }
      });
    }
    try {
      texts[0] = read(zip, kChannelEntries[0].name);
    } catch (...) {
      if (worker.joinable()) worker.join();
      throw;
    }
    if (worker.joinable()) worker.join();
    for (int i = 1; i < 3; ++i) {
      if (later[i] && present[i] && bound[i] == entryBound()) {
        a_.current = kChannelEntries[i].name;
        if (later[i]->text.capacity() > a_.memoryLeft()) throw TooLargeForMemory{};
        take(*later[i]);
        texts[i] = std::move(later[i]);
      } else {
        later[i].reset();
        texts[i] = read(zip, kChannelEntries[i].name);
      }
    }
  }

  bool namedList(MemoryZip& zip, const char* name, bool genres) {
    QList<CatalogueName>& list = genres ? a_.genres : a_.countries;
    std::optional<EntryRead> entry = read(zip, name);
    if (!entry) return true;
    (genres ? a_.genresRead : a_.countriesRead) = true;
    const qsizetype textBytes = entry->text.capacity();
    const QByteArray text = entry->damaged ? completeLines(std::move(entry->text)) : std::move(entry->text);
    const qsizetype boundNames = std::max<qsizetype>(a_.loadLeft, 0) / kNameCostBytes;
    const qsizetype memoryNames = std::max<qsizetype>(a_.memoryLeft(), 0) / kNameCostBytes;
    const qsizetype maxNames = std::min(boundNames, memoryNames);
    const auto line = parseNamedListEntry(text, list, maxNames);
    a_.loadLeft -= list.size() * kNameCostBytes;
    a_.loadLeft += textBytes;  // the text goes with this function
    if (line && list.size() == maxNames && memoryNames < boundNames) throw TooLargeForMemory{};
    if (line) return markDamaged(a_, name, *line);
    if (entry->damaged) return markDamaged(a_, name, lineAfter(list.size()));
    return true;
  }

  void read() {
    {
      MemoryZip zip(plaintext_);
      a_.result.archiveOpened = zip.isOpen();
      if (const std::optional<EntryRead> version = read(zip, "version.dat")) {
        a_.loadLeft += version->text.capacity();  // freed at the end of this block
        Catalogue catalogue;
        const bool valid = !version->damaged && parseVersionEntry(version->text, catalogue);
        // The stamp is taken even from a stamp that is no date, the date only from a valid one.
        if (!version->damaged) a_.versionStamp = catalogue.versionStamp;
        if (valid) a_.versionDate = catalogue.versionDate;
        if (!valid) {
          markDamaged(a_, "version.dat", 1);
          return;
        }
      }
      if (!namedList(zip, "countries.dat", false) || !namedList(zip, "genres.dat", true)) return;
      // The three channel texts are read before any is parsed, so the archive can go first and
      // the channel array is sized once for all three (growing it per entry would hold the old
      // and the new array at once). A fault is reported when its entry's turn comes.
      readChannelTexts(zip);
    }
    if (ownsPlaintext_) {
      a_.loadLeft += plaintext_.size();
      plaintext_.fill('\0');
      plaintext_ = QByteArray();
    }
    for (int i = 0; i < 3; ++i) {
      std::optional<EntryRead>& entry = a_.channelTexts[i];
      if (!entry) continue;
      if (entry->damaged) entry->text = completeLines(std::move(entry->text));
      a_.channelLines[i] = countChannelLines(entry->text);
    }
    a_.complete = true;
  }

  QByteArray& plaintext_;
  const bool ownsPlaintext_;
  CatalogueArchive& a_;
};

class ChannelParse {
 public:
  ChannelParse(CatalogueModel& model, CatalogueArchive& archive) : model_(model), a_(archive) {}

  CatalogueLoadResult run() {
    Catalogue& catalogue = model_.catalogue;
    size_t lines = 0;
    for (int i = 0; i < 3; ++i) lines += a_.channelTexts[i] ? static_cast<size_t>(a_.channelLines[i]) : 0;
    // Records for all the lines the texts hold, beside the texts, must fit the memory share; else
    // the model is left as it was.
    if (a_.complete && recordBytes(lines, catalogue.keepVotes) > a_.memoryLeft()) {
      for (std::optional<EntryRead>& text : a_.channelTexts) text.reset();
      setTooLarge(a_, static_cast<qsizetype>(lines));
      return a_.result;
    }
    // What the model had, kept to go back to should memory run out (shallow copies).
    const QByteArray stampBefore = catalogue.versionStamp;
    const SerialDate dateBefore = catalogue.versionDate;
    const QList<CatalogueName> countriesBefore = catalogue.countries, genresBefore = catalogue.genres;
    const size_t first = catalogue.channels.size();
    // What the first half read replaces what the model had; what it did not find stays.
    if (a_.versionStamp) catalogue.versionStamp = std::move(*a_.versionStamp);
    if (a_.versionDate) catalogue.versionDate = *a_.versionDate;
    if (a_.countriesRead) catalogue.countries = std::move(a_.countries);
    if (a_.genresRead) {
      catalogue.genres = std::move(a_.genres);
      // The channels already in the array (the user's) take their genre's text from this list.
      for (Channel& item : catalogue.channels) item.genre = nameById(item.genreId, catalogue.genres);
    }
    if (a_.complete) {
      try {
        parse();
      } catch (const std::bad_alloc&) {
        // The computer could not give what the share allows: too large for it after all, and
        // the model goes back to what it was.
        if (!a_.result.error) {
          catalogue.channels.resize(first);
          if (catalogue.keepVotes) catalogue.votes.resize(std::min(catalogue.votes.size(), first));
          catalogue.versionStamp = stampBefore;
          catalogue.versionDate = dateBefore;
          catalogue.countries = countriesBefore;
          catalogue.genres = genresBefore;
          for (Channel& item : catalogue.channels) item.genre = nameById(item.genreId, catalogue.genres);
          setTooLarge(a_, static_cast<qsizetype>(lines));
        }
      }
    }
    return a_.result;
  }

 private:
  void parse() {
    Catalogue& catalogue = model_.catalogue;
    std::optional<EntryRead>(&channelTexts)[3] = a_.channelTexts;
    size_t lines = 0;
    qsizetype channelTextBytes = 0;
    for (int i = 0; i < 3; ++i) {
      if (!channelTexts[i]) continue;
      lines += static_cast<size_t>(a_.channelLines[i]);
      channelTextBytes += channelTexts[i]->text.capacity();
    }
    // The array is reserved once (address space only; a record's pages are touched when it is
    // built) for as many records as the account could ever pay for: all it has left plus what
    // the channel texts give back as they shrink.
    const size_t first = catalogue.channels.size();
    const size_t mostChannels = first + recordsFor(a_.loadLeft + channelTextBytes);
    a_.current = kChannelEntries[0].name;
    const size_t capacityBefore = catalogue.channels.capacity();
    // With room for a few thousand more (an import, the user's additions), so that adding them
    // does not move a million records; untouched room costs address space only.
    const size_t room = std::max<size_t>(4096, lines / 64);
    catalogue.channels.reserve(std::min(first + lines + room, mostChannels));
    if (catalogue.channels.capacity() != capacityBefore)
      preferHugePages(catalogue.channels.data(), catalogue.channels.capacity() * sizeof(Channel));
    // Parsed side by side when no entry can reach the load bound (so each gets room for all its
    // lines, as one after the other would give it) and the later two are worth a thread.
    qsizetype laterBytes = 0;
    for (int i = 1; i < 3; ++i) laterBytes += channelTexts[i] ? channelTexts[i]->text.size() : 0;
    if (laterBytes >= qsizetype(kApartFromBytes) && lines <= recordsFor(a_.loadLeft)) {
      parseApart();
      return;
    }
    for (int i = 0; i < 3; ++i) {
      std::optional<EntryRead>& entry = channelTexts[i];
      if (!entry) continue;
      a_.current = kChannelEntries[i].name;
      const size_t before = catalogue.channels.size();
      const qsizetype textBytes = entry->text.capacity();
      // Each text becomes the storage of its channels' texts, shrunk to what they need.
      const auto line = parseChannelEntryInPlace(std::move(entry->text), kChannelEntries[i].group, model_,
                                                 before + recordsFor(a_.loadLeft), a_.channelLines[i]);
      if (!settle(i, entry, textBytes, {catalogue.channels.size() - before, line})) return;
    }
  }

  // The three channel texts parsed at once: records for all their lines are made first, then the
  // first entry is parsed into its part here while a thread parses the later two into theirs.
  // Each entry is then taken in turn as parsing them one after the other would. An entry without
  // a fault fills exactly the lines counted; should one ever fill fewer, its records are moved
  // up behind those before it rather than leave default records between.
  void parseApart() {
    std::optional<EntryRead>(&texts)[3] = a_.channelTexts;
    const qsizetype(&lines)[3] = a_.channelLines;
    Catalogue& catalogue = model_.catalogue;
    std::vector<Channel>& channels = catalogue.channels;
    const size_t first = channels.size();
    size_t start[3] = {};
    size_t end = first;
    for (int i = 0; i < 3; ++i) {
      start[i] = end;
      if (texts[i]) end += static_cast<size_t>(lines[i]);
    }
    channels.resize(end);
    if (catalogue.keepVotes) catalogue.votes.resize(end);
    ParsedChannels parsed[3];
    qsizetype textBytes[3] = {};
    std::exception_ptr failure[3];
    auto parse = [&](int i) {
      if (!texts[i]) return;
      textBytes[i] = texts[i]->text.capacity();
      try {
        parsed[i] = parseChannelsInto(texts[i]->text, kChannelEntries[i].group, model_, channels.data() + start[i],
                                      static_cast<size_t>(lines[i]),
                                      catalogue.keepVotes ? catalogue.votes.data() + start[i] : nullptr);
      } catch (...) {
        failure[i] = std::current_exception();
      }
    };
    std::thread worker;
    try {
      worker = std::thread([&parse] {
        parse(1);
        parse(2);
      });
    } catch (const std::system_error&) {
      // No thread to be had: the later two are parsed here after the first.
    }
    parse(0);
    if (worker.joinable()) {
      worker.join();
    } else {
      parse(1);
      parse(2);
    }
    size_t kept = first;
    auto keepOnly = [&] {
      channels.resize(kept);
      if (catalogue.keepVotes) catalogue.votes.resize(kept);
    };
    for (int i = 0; i < 3; ++i) {
      if (!texts[i]) continue;
      a_.current = kChannelEntries[i].name;
      if (failure[i]) {
        keepOnly();
        std::rethrow_exception(failure[i]);
      }
      const size_t built = parsed[i].built;
      if (kept != start[i]) {
        std::move(channels.begin() + start[i], channels.begin() + start[i] + built, channels.begin() + kept);
        if (catalogue.keepVotes) std::copy_n(catalogue.votes.begin() + start[i], built, catalogue.votes.begin() + kept);
      }
      kept += built;
      if (!settle(i, texts[i], textBytes[i], parsed[i])) break;
    }
    keepOnly();
  }

  // Takes what an entry's parse built and gave back onto the account, and reports its fault;
  // false when the load stops there.
  bool settle(int i, std::optional<EntryRead>& entry, qsizetype textBytes, const ParsedChannels& parsed) {
    const char* name = kChannelEntries[i].name;
    a_.loadLeft -= qsizetype(parsed.built * sizeof(Channel));
    a_.loadLeft += textBytes - (parsed.built > 0 ? entry->text.capacity() : 0);
    const bool damaged = entry->damaged;
    entry.reset();  // the channels hold the text now
    if (parsed.error) return markDamaged(a_, name, *parsed.error);
    if (damaged) return markDamaged(a_, name, lineAfter(static_cast<qsizetype>(parsed.built)));
    return true;
  }

  CatalogueModel& model_;
  CatalogueArchive& a_;
};

// The file read whole, or nothing when it cannot be read: it decrypts to no archive.
QByteArray readCatalogueFile(QFile& file) {
  QByteArray data;
  try {
    if (file.isOpen()) {
      data = QByteArray(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
      preferHugePages(data.data(), size_t(data.size()));
      if (file.read(data.data(), data.size()) != data.size()) data = QByteArray();
    }
  } catch (const std::bad_alloc&) {
    data = QByteArray();
  }
  return data;
}

}  // namespace

qsizetype catalogueMemoryShare() {
  static const qsizetype share = [] {
    const long pages = sysconf(_SC_PHYS_PAGES), pageBytes = sysconf(_SC_PAGE_SIZE);
    // Where the figure cannot be had, the base allowance is what is surely there.
    if (pages <= 0 || pageBytes <= 0) return kBaseCatalogueLoadBytes;
    return std::max(kBaseCatalogueLoadBytes, static_cast<qsizetype>(pages) * pageBytes / 2);
  }();
  return share;
}

CatalogueArchive readCatalogueArchive(const QString& path, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits) {
  CatalogueArchive archive;
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  // A file larger than the memory share cannot be held, let alone loaded: it is not read at all.
  if (file.isOpen() && file.size() > limits.memoryBytes) {
    setTooLarge(archive, -1);
    return archive;
  }
  QByteArray data = readCatalogueFile(file);
  file.close();
  decryptCatalogue(data, keys);
  // The archive is not needed once its entries are read: the plaintext does not outlive the
  // read, and the model is built without the file's buffer beside it.
  startAccount(archive, data.size(), limits);
  ArchiveRead(data, true, archive).run();
  return archive;
}

CatalogueLoadResult loadCatalogueArchive(CatalogueModel& model, CatalogueArchive&& archive) {
  return ChannelParse(model, archive).run();
}

CatalogueLoadResult loadCatalogueData(CatalogueModel& model, QByteArray& data, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits) {
  decryptCatalogue(data, keys);
  CatalogueArchive archive;
  startAccount(archive, data.size(), limits);
  ArchiveRead(data, false, archive).run();
  return loadCatalogueArchive(model, std::move(archive));
}

CatalogueLoadResult loadCatalogueFile(CatalogueModel& model, const QString& path, const CatalogueKeys& keys,
                                      const CatalogueLoadLimits& limits) {
  return loadCatalogueArchive(model, readCatalogueArchive(path, keys, limits));
}

QString catalogueErrorText(const EntryError& error) {
  return QCoreApplication::translate("CatalogueLoader",
                                     "The channel list is damaged (%1, line %2). Please download a new one.")
      .arg(error.entry)
      .arg(error.line);
}

QString catalogueTooLargeText(qsizetype channels) {
  if (channels < 0)
    return QCoreApplication::translate("CatalogueLoader", "The channel list is too large for this computer.");
  const int count = static_cast<int>(std::min<qsizetype>(channels, std::numeric_limits<int>::max()));
  return QCoreApplication::translate("CatalogueLoader", "The channel list is too large for this computer: %n channels.",
                                     nullptr, count);
}
