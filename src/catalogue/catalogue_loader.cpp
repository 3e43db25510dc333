#include "catalogue/catalogue_loader.h"

#include "catalogue/explode.h"
#include "catalogue/memory_zip.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <exception>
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
QByteArray CompleteLines(QByteArray text) {
  const qsizetype lastEnd = std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
  text.truncate(lastEnd + 1);
  return text;
}

int LineAfter(qsizetype lines) { return static_cast<int>(std::min<qsizetype>(lines + 1, INT_MAX)); }

// One load of the archive's six entries into the model, in their order, within the memory
// bounds. The load bound is kept as a running account of what the load holds at once: the
// archive it read (until released), each entry text from before it is allocated until it is
// freed or shrunk, and the records as they are built. Entries are also read against the text
// bound.
class ArchiveLoad {
 public:
  // ownsPlaintext: the load read the archive itself, holds it on its account and releases it
  // once its entries are read.
  ArchiveLoad(CatalogueModel& model, QByteArray& plaintext, bool ownsPlaintext)
      : model_(model), plaintext_(plaintext), ownsPlaintext_(ownsPlaintext) {
    if (ownsPlaintext_) loadLeft_ -= plaintext_.size();
  }

  CatalogueLoadResult run() {
    try {
      load();
    } catch (const std::bad_alloc&) {
      // Out of memory while loading: the catalogue is too much for this machine, which the
      // user meets as a damaged catalogue and a new download, never as an abort.
      if (!result_.error) fail(current_ ? current_ : "version.dat", 1);
    }
    return result_;
  }

 private:
  // What an entry may inflate to while the text and load accounts have these left.
  static quint64 EntryBound(qsizetype textLeft, qsizetype loadLeft) {
    return static_cast<quint64>(std::max<qsizetype>(std::min(textLeft, loadLeft), 0));
  }
  quint64 entryBound() const { return EntryBound(textLeft_, loadLeft_); }

  // An entry read against what the account has left, and taken onto it.
  void take(const EntryRead& entry) {
    const qsizetype taken = entry.text.capacity();
    textLeft_ -= taken;
    loadLeft_ -= taken;
  }

  std::optional<EntryRead> read(MemoryZip& zip, const char* name) {
    current_ = name;
    if (!zip.locate(name)) return std::nullopt;
    EntryRead entry = zip.readEntry(entryBound());
    take(entry);
    return entry;
  }

  // The three channel entries, as read() one after the other would give them, with the two
  // later ones inflated on a thread of their own (over a handle of its own) while this one
  // inflates the first. The bound each is read against follows from what the ones before it
  // took, which their declared sizes foretell; an entry whose bound turns out otherwise (one
  // that failed to open) is read again here, in turn.
  void readChannelTexts(MemoryZip& zip, std::optional<EntryRead> (&texts)[3]) {
    quint64 bound[3] = {};
    bool present[3] = {};
    qsizetype textLeft = textLeft_, loadLeft = loadLeft_;
    quint64 laterBytes = 0;
    for (int i = 0; i < 3; ++i) {
      present[i] = zip.locate(kChannelEntries[i].name);
      if (!present[i]) continue;
      bound[i] = EntryBound(textLeft, loadLeft);
      const quint64 size = zip.declaredSize().value_or(0);
      const auto taken = static_cast<qsizetype>(size <= bound[i] ? size : 0);
      textLeft -= taken;
      loadLeft -= taken;
      if (i > 0) laterBytes += static_cast<quint64>(taken);
    }
    std::optional<EntryRead> later[3];
    std::thread worker;
    if (laterBytes >= kApartFromBytes) {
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
        current_ = kChannelEntries[i].name;
        take(*later[i]);
        texts[i] = std::move(later[i]);
      } else {
        later[i].reset();
        texts[i] = read(zip, kChannelEntries[i].name);
      }
    }
  }

  bool fail(const char* entry, int line) {
    result_.error = EntryError{QString::fromLatin1(entry), line};
    return false;
  }

  bool namedList(MemoryZip& zip, const char* name, bool genres) {
    QList<CatalogueName>& list = genres ? model_.catalogue.genres : model_.catalogue.countries;
    std::optional<EntryRead> entry = read(zip, name);
    if (!entry) return true;
    const qsizetype textBytes = entry->text.capacity();
    const QByteArray text = entry->damaged ? CompleteLines(std::move(entry->text)) : std::move(entry->text);
    const qsizetype maxNames = std::max<qsizetype>(loadLeft_, 0) / kNameCostBytes;
    const auto line =
        genres ? ParseGenresEntry(text, model_.catalogue, maxNames) : ParseNamedListEntry(text, list, maxNames);
    loadLeft_ -= list.size() * kNameCostBytes;
    loadLeft_ += textBytes;  // the text goes with this function
    if (line) return fail(name, *line);
    if (entry->damaged) return fail(name, LineAfter(list.size()));
    return true;
  }

  void load() {
    Catalogue& info = model_.catalogue;
    std::optional<EntryRead> channelTexts[3];
    {
      MemoryZip zip(plaintext_);
      result_.archiveOpened = zip.isOpen();
      if (const std::optional<EntryRead> version = read(zip, "version.dat")) {
        loadLeft_ += version->text.capacity();  // freed at the end of this block
        if (version->damaged || !ParseVersionEntry(version->text, info)) {
          fail("version.dat", 1);
          return;
        }
      }
      if (!namedList(zip, "countries.dat", false) || !namedList(zip, "genres.dat", true)) return;
      // The three channel texts are read before any is parsed, so the archive can go first and
      // the channel array is sized once for all three (growing it per entry would hold the old
      // and the new array at once). A fault is reported when its entry's turn comes.
      readChannelTexts(zip, channelTexts);
    }
    if (ownsPlaintext_) {
      loadLeft_ += plaintext_.size();
      plaintext_.fill('\0');
      plaintext_ = QByteArray();
    }
    size_t lines = 0;
    qsizetype entryLines[3] = {};
    qsizetype channelTextBytes = 0;
    for (int i = 0; i < 3; ++i) {
      std::optional<EntryRead>& entry = channelTexts[i];
      if (!entry) continue;
      if (entry->damaged) entry->text = CompleteLines(std::move(entry->text));
      entryLines[i] = CountChannelLines(entry->text);
      lines += static_cast<size_t>(entryLines[i]);
      channelTextBytes += entry->text.capacity();
    }
    // The array is reserved once (address space only; a record's pages are touched when it is
    // built) for as many records as the account could ever pay for: all it has left plus what
    // the channel texts give back as they shrink.
    const size_t first = info.channels.size();
    const size_t mostChannels = first + RecordsFor(loadLeft_ + channelTextBytes);
    current_ = kChannelEntries[0].name;
    const size_t capacityBefore = info.channels.capacity();
    info.channels.reserve(std::min(first + lines, mostChannels));
    if (info.channels.capacity() != capacityBefore)
      PreferHugePages(info.channels.data(), info.channels.capacity() * sizeof(Channel));
    // Parsed side by side when no entry can reach the load bound (so each gets room for all its
    // lines, as one after the other would give it) and the later two are worth a thread.
    qsizetype laterBytes = 0;
    for (int i = 1; i < 3; ++i) laterBytes += channelTexts[i] ? channelTexts[i]->text.size() : 0;
    if (laterBytes >= qsizetype(kApartFromBytes) && lines <= RecordsFor(loadLeft_)) {
      parseChannelTextsApart(channelTexts, entryLines);
      return;
    }
    for (int i = 0; i < 3; ++i) {
      std::optional<EntryRead>& entry = channelTexts[i];
      if (!entry) continue;
      current_ = kChannelEntries[i].name;
      const size_t before = info.channels.size();
      const qsizetype textBytes = entry->text.capacity();
      // Each text becomes the storage of its channels' texts, shrunk to what they need.
      const auto line = ParseChannelEntryInPlace(std::move(entry->text), kChannelEntries[i].group, model_,
                                                 before + RecordsFor(loadLeft_), entryLines[i]);
      if (!settle(i, entry, textBytes, {info.channels.size() - before, line})) return;
    }
  }

  // The three channel texts parsed at once: records for all their lines are made first, then the
  // first entry is parsed into its part here while a thread parses the later two into theirs.
  // Each entry is then taken in turn as parsing them one after the other would. An entry without
  // a fault fills exactly the lines counted; should one ever fill fewer, its records are moved
  // up behind those before it rather than leave default records between.
  void parseChannelTextsApart(std::optional<EntryRead> (&texts)[3], const qsizetype (&lines)[3]) {
    Catalogue& info = model_.catalogue;
    std::vector<Channel>& channels = info.channels;
    const size_t first = channels.size();
    size_t start[3] = {};
    size_t end = first;
    for (int i = 0; i < 3; ++i) {
      start[i] = end;
      if (texts[i]) end += static_cast<size_t>(lines[i]);
    }
    channels.resize(end);
    if (info.keepVotes) info.votes.resize(end);
    ParsedChannels parsed[3];
    qsizetype textBytes[3] = {};
    std::exception_ptr failure[3];
    auto parse = [&](int i) {
      if (!texts[i]) return;
      textBytes[i] = texts[i]->text.capacity();
      try {
        parsed[i] = ParseChannelsInto(texts[i]->text, kChannelEntries[i].group, model_, channels.data() + start[i],
                                      static_cast<size_t>(lines[i]), info.keepVotes ? info.votes.data() + start[i] : nullptr);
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
      if (info.keepVotes) info.votes.resize(kept);
    };
    for (int i = 0; i < 3; ++i) {
      if (!texts[i]) continue;
      current_ = kChannelEntries[i].name;
      if (failure[i]) {
        keepOnly();
        std::rethrow_exception(failure[i]);
      }
      const size_t built = parsed[i].built;
      if (kept != start[i]) {
        std::move(channels.begin() + start[i], channels.begin() + start[i] + built, channels.begin() + kept);
        if (info.keepVotes)
          std::copy_n(info.votes.begin() + start[i], built, info.votes.begin() + kept);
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
    loadLeft_ -= qsizetype(parsed.built * sizeof(Channel));
    loadLeft_ += textBytes - (parsed.built > 0 ? entry->text.capacity() : 0);
    const bool damaged = entry->damaged;
    entry.reset();  // the channels hold the text now
    if (parsed.error) return fail(name, *parsed.error);
    if (damaged) return fail(name, LineAfter(static_cast<qsizetype>(parsed.built)));
    return true;
  }

  static size_t RecordsFor(qsizetype bytes) {
    return static_cast<size_t>(std::max<qsizetype>(bytes, 0)) / sizeof(Channel);
  }

  CatalogueModel& model_;
  QByteArray& plaintext_;
  const bool ownsPlaintext_;
  CatalogueLoadResult result_;
  const char* current_ = nullptr;
  qsizetype textLeft_ = kMaxCatalogueTextBytes;
  qsizetype loadLeft_ = kMaxCatalogueLoadBytes;
};

}  // namespace

CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& data, const CatalogueKeys& keys) {
  DecryptCatalogue(data, keys);
  return ArchiveLoad(model, data, false).run();
}

CatalogueLoadResult LoadCatalogue(CatalogueModel& model, const QString& path, const CatalogueKeys& keys) {
  QFile file(path);
  // A file that cannot be read is treated like one that does not decrypt: nothing is found.
  // So is one too large to hold a catalogue within the bounds, before it is read.
  QByteArray data;
  try {
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxCatalogueFileBytes) {
      data = QByteArray(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
      PreferHugePages(data.data(), size_t(data.size()));
      if (file.read(data.data(), data.size()) != data.size()) data = QByteArray();
    }
  } catch (const std::bad_alloc&) {
    data = QByteArray();
  }
  file.close();
  DecryptCatalogue(data, keys);
  // The archive is not needed once its entries are read: the plaintext does not outlive the
  // load, and the model is built without the file's buffer beside it.
  return ArchiveLoad(model, data, true).run();
}

QString CatalogueErrorText(const EntryError& error) {
  return QStringLiteral("The channel list is damaged (%1, line %2). Please download a new one.")
      .arg(error.entry)
      .arg(error.line);
}
