#include "catalogue/catalogue_loader.h"

#include "catalogue/explode.h"
#include "catalogue/memory_zip.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <new>
#include <optional>

namespace {

constexpr struct {
  const char* name;
  int32_t group;
} kChannelEntries[] = {{"tv.dat", kGroupTv}, {"radio.dat", kGroupRadio}, {"video.dat", kGroupVideo}};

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
// bounds: entries are read against the text bound before anything is allocated for them, and
// the records built from them against the load bound.
class ArchiveLoad {
 public:
  ArchiveLoad(CatalogueModel& model, QByteArray& plaintext) : model_(model), plaintext_(plaintext) {}

  CatalogueLoadResult run(bool releasePlaintext) {
    try {
      load(releasePlaintext);
    } catch (const std::bad_alloc&) {
      // Out of memory while loading: the catalogue is too much for this machine, which the
      // user meets as a damaged catalogue and a new download, never as an abort.
      if (!result_.error) fail(current_ ? current_ : "version.dat", 1);
    }
    return result_;
  }

 private:
  std::optional<EntryRead> read(MemoryZip& zip, const char* name) {
    current_ = name;
    if (!zip.locate(name)) return std::nullopt;
    EntryRead entry = zip.readEntry(static_cast<quint64>(std::max<qsizetype>(std::min(textLeft_, loadLeft_), 0)));
    const qsizetype taken = entry.text.capacity();
    textLeft_ -= taken;
    loadLeft_ -= taken;
    return entry;
  }

  bool fail(const char* entry, int line) {
    result_.error = EntryError{QString::fromLatin1(entry), line};
    return false;
  }

  bool namedList(MemoryZip& zip, const char* name, bool genres) {
    QList<CatalogueName>& list = genres ? model_.catalogue.genres : model_.catalogue.countries;
    std::optional<EntryRead> entry = read(zip, name);
    if (!entry) return true;
    const QByteArray text = entry->damaged ? CompleteLines(std::move(entry->text)) : std::move(entry->text);
    const qsizetype maxNames = loadLeft_ / kNameCostBytes;
    const auto line =
        genres ? ParseGenresEntry(text, model_.catalogue, maxNames) : ParseNamedListEntry(text, list, maxNames);
    loadLeft_ -= list.size() * kNameCostBytes;
    if (line) return fail(name, *line);
    if (entry->damaged) return fail(name, LineAfter(list.size()));
    return true;
  }

  void load(bool releasePlaintext) {
    Catalogue& info = model_.catalogue;
    std::optional<EntryRead> channelTexts[3];
    {
      MemoryZip zip(plaintext_);
      result_.archiveOpened = zip.isOpen();
      if (const std::optional<EntryRead> version = read(zip, "version.dat")) {
        if (version->damaged || !ParseVersionEntry(version->text, info)) {
          fail("version.dat", 1);
          return;
        }
      }
      if (!namedList(zip, "countries.dat", false) || !namedList(zip, "genres.dat", true)) return;
      // The three channel texts are read before any is parsed, so the archive can go first and
      // the channel array is sized once for all three (growing it per entry would hold the old
      // and the new array at once). A fault is reported when its entry's turn comes.
      for (int i = 0; i < 3; ++i) channelTexts[i] = read(zip, kChannelEntries[i].name);
    }
    if (releasePlaintext) {
      plaintext_.fill('\0');
      plaintext_ = QByteArray();
    }
    size_t lines = 0;
    for (std::optional<EntryRead>& entry : channelTexts) {
      if (!entry) continue;
      if (entry->damaged) entry->text = CompleteLines(std::move(entry->text));
      lines += static_cast<size_t>(CountChannelLines(entry->text));
    }
    const size_t first = info.channels.size();
    const size_t maxChannels = first + static_cast<size_t>(std::max<qsizetype>(loadLeft_, 0)) / sizeof(Channel);
    current_ = kChannelEntries[0].name;
    const size_t capacityBefore = info.channels.capacity();
    info.channels.reserve(std::min(first + lines, maxChannels));
    if (info.channels.capacity() != capacityBefore)
      PreferHugePages(info.channels.data(), info.channels.capacity() * sizeof(Channel));
    for (int i = 0; i < 3; ++i) {
      std::optional<EntryRead>& entry = channelTexts[i];
      if (!entry) continue;
      const char* name = kChannelEntries[i].name;
      current_ = name;
      const size_t before = info.channels.size();
      // Each text becomes the storage of its channels' texts.
      const auto line = ParseChannelEntryInPlace(std::move(entry->text), kChannelEntries[i].group, model_, maxChannels);
      if (line) {
        fail(name, *line);
        return;
      }
      if (entry->damaged) {
        fail(name, LineAfter(static_cast<qsizetype>(info.channels.size() - before)));
        return;
      }
      entry.reset();
    }
  }

  CatalogueModel& model_;
  QByteArray& plaintext_;
  CatalogueLoadResult result_;
  const char* current_ = nullptr;
  qsizetype textLeft_ = kMaxCatalogueTextBytes;
  qsizetype loadLeft_ = kMaxCatalogueLoadBytes;
};

}  // namespace

CatalogueLoadResult LoadCatalogueData(CatalogueModel& model, QByteArray& data, const CatalogueKeys& keys) {
  DecryptCatalogue(data, keys);
  return ArchiveLoad(model, data).run(false);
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
  return ArchiveLoad(model, data).run(true);
}

QString CatalogueErrorText(const EntryError& error) {
  return QStringLiteral("The channel list is damaged (%1, line %2). Please download a new one.")
      .arg(error.entry)
      .arg(error.line);
}
