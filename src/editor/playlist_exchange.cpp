/*
 * Turns playlist entries into user-defined channels of the catalogue, and catalogue channels back
 * into playlist entries. Import runs in steps. importSnapshotOf copies the addresses and genres.
 * prepareImport works only on that copy, so it can poll a cancel flag and report progress apart
 * from the model. applyImport appends its result to the model and writes the summary. Duplicates
 * are found by comparing addresses with ASCII letters upper-cased: against the catalogue through a
 * sorted hash index, and against the playlist's own earlier entries through a set.
 */
#include "editor/playlist_exchange.h"

#include "catalogue/stream_address.h"
#include "catalogue/text_codec.h"
#include "editor/user_channel_edit.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <unordered_set>

namespace {

struct PlaylistExchange {
  Q_DECLARE_TR_FUNCTIONS(PlaylistExchange)
};

QString categoryName(int category) {
  switch (category) {
    case kGroupRadio: return PlaylistExchange::tr("Radio");
    case kGroupVideo: return PlaylistExchange::tr("Video");
    default: return PlaylistExchange::tr("TV");
  }
}

bool isAsciiBytes(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The compared form of an address: its text with ASCII letters upper-cased (what the channel
// dialog compares), as UTF-8. ASCII addresses, nearly all of them, skip the decoding.
QByteArray addressKey(QByteArrayView stored) {
  // ASCII only: each byte is one character, so a-z can be shifted in place without decoding.
  if (isAsciiBytes(stored)) {
    QByteArray key(stored.data(), stored.size());
    for (char& c : key)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
  }
  // Other text is decoded first, so non-ASCII letters stay as they are and only the ASCII ones are
  // raised.
  return asciiUpper(decodeText(stored)).toUtf8();
}

uint64_t keyHash(QByteArrayView key) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  // Different addresses may share a hash; contains settles every match by comparing the full keys.
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// The catalogue's addresses by hash, sorted: a million of them take 16 MB and one sort, where a
// set of their texts would take a hundred.
class AddressIndex {
 public:
  // Only a reference to urls is kept: the vector must outlive the index, as the snapshot does in
  // prepareImport.
  explicit AddressIndex(const std::vector<ChannelText>& urls) : urls_(urls) {
    hashes_.reserve(urls.size());
    for (size_t i = 0; i < urls.size(); ++i)
      hashes_.push_back({keyHash(addressKey(urls[i].view())), static_cast<uint32_t>(i)});
    std::sort(hashes_.begin(), hashes_.end());
  }

  bool contains(const QByteArray& key) const {
    const uint64_t h = keyHash(key);
    // Position 0 is the smallest second value, so this finds the first pair with hash h.
    auto at = std::lower_bound(hashes_.begin(), hashes_.end(), std::pair<uint64_t, uint32_t>{h, 0});
    for (; at != hashes_.end() && at->first == h; ++at)
      if (addressKey(urls_[at->second].view()) == key) return true;
    return false;
  }

 private:
  const std::vector<ChannelText>& urls_;
  std::vector<std::pair<uint64_t, uint32_t>> hashes_;
};

}  // namespace

ImportSnapshot importSnapshotOf(const Catalogue& catalogue) {
  ImportSnapshot snapshot;
  snapshot.urls.reserve(catalogue.channels.size());
  for (const Channel& channel : catalogue.channels) snapshot.urls.push_back(channel.url);
  snapshot.genres = catalogue.genres;
  return snapshot;
}

PreparedImport prepareImport(const ImportSnapshot& snapshot, const std::vector<PlaylistEntry>& entries, int category,
                             int unusable, const std::atomic<bool>* cancel,
                             const std::function<void(int done)>& progress) {
  PreparedImport prepared;
  prepared.category = category;
  prepared.unusable = unusable;
  const AddressIndex catalogueAddresses(snapshot.urls);
  std::unordered_set<QByteArray> added;
  Catalogue genres;  // the lookups take a catalogue; only its genre list is read
  genres.genres = snapshot.genres;
  constexpr int kPollEvery = 1024;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Every 1024 entries, starting at i = 0, the cancel flag is read and progress is told how many
    // are done (0, 1024, 2048, ...).
    if (i % kPollEvery == 0) {
      if (cancel && cancel->load(std::memory_order_relaxed)) {
        // Cancelling drops everything gathered, counts included, so applyImport adds nothing.
        prepared = PreparedImport{};
        prepared.cancelled = true;
        return prepared;
      }
      if (progress) progress(static_cast<int>(i));
    }
    const PlaylistEntry& entry = entries[i];
    const QString url = QString::fromUtf8(entry.url).trimmed();
    if (!isNetworkStreamAddress(url)) {
      ++prepared.unplayable;
      continue;
    }
    QByteArray key = asciiUpper(url).toUtf8();
    // A catalogue match counts as a duplicate without entering added; otherwise a failed insert
    // marks a repeat, e.g. an address listed twice is added once and counted once as a duplicate.
    if (catalogueAddresses.contains(key) || !added.insert(std::move(key)).second) {
      ++prepared.duplicates;
      continue;
    }
    Channel fields;
    fields.category = category;
    // Names are trimmed, encoded and cut to kMaxNameBytes bytes; addresses are stored whole.
    fields.name = cutBounded(encodeText(entry.name.trimmed()), kMaxNameBytes);
    fields.url = encodeText(url);
    fields.playerType = kTypeMediaPlayer;
    fields.userDefined = 1;
    // A known group name sets the genre id and takes the genre list's stored name; an unknown
    // group keeps id 0 and stores the group text itself, cut like a name.
    fields.genreId = entry.group.isEmpty() ? 0 : genreIdByName(genres, entry.group);
    fields.genre = fields.genreId != 0 ? nameById(fields.genreId, genres.genres)
                                       : cutBounded(encodeText(entry.group), kMaxNameBytes);
    ChannelAttributes attributes = entry.attributes;
    // An entry without a group title attribute keeps its group there, which playlistEntriesOf
    // later reads back.
    if (attributes.groupTitle.isEmpty()) attributes.groupTitle = entry.group;
    prepared.channels.push_back(std::move(fields));
    prepared.attributes.push_back(std::move(attributes));
  }
  if (progress) progress(static_cast<int>(entries.size()));
  return prepared;
}

PlaylistImportResult applyImport(CatalogueModel& model, PreparedImport&& prepared) {
  PlaylistImportResult result;
  result.duplicates = prepared.duplicates;
  result.unplayable = prepared.unplayable;
  // A cancelled preparation adds nothing to the model; only the summary is still built.
  if (!prepared.cancelled) {
    Catalogue& catalogue = model.catalogue;
    for (size_t i = 0; i < prepared.channels.size(); ++i) {
      const int at = appendUserChannel(catalogue, prepared.channels[i]);
      if (!prepared.attributes[i].isEmpty())
        model.attributes[catalogue.channels[static_cast<size_t>(at)].id] = std::move(prepared.attributes[i]);
    }
    result.added = static_cast<int>(prepared.channels.size());
  }
  result.summary = importSummary(result, prepared.category, prepared.unusable);
  return result;
}

PlaylistImportResult importPlaylistEntries(CatalogueModel& model, const std::vector<PlaylistEntry>& entries,
                                           int category, int unusable) {
  // Runs every step at once in the caller's thread, passing no cancel flag or progress.
  return applyImport(model, prepareImport(importSnapshotOf(model.catalogue), entries, category, unusable));
}

QString importSummary(const PlaylistImportResult& result, int category, int unusable) {
  // English takes its singular from its own text, so it needs no translator; the other
  // languages take their plural forms from the numerus text.
  const int added = result.added;
  // Example: 3 added with category Radio gives "Added 3 channels to Radio."; tr fills %n and the
  // arg below fills %1.
  QString summary = added == 0   ? PlaylistExchange::tr("No channels added.")
                    : added == 1 ? PlaylistExchange::tr("Added %n channel to %1.", nullptr, added)
                                 : PlaylistExchange::tr("Added %n channels to %1.", nullptr, added);
  if (added > 0) summary = summary.arg(categoryName(category));
  QStringList skipped;
  if (result.duplicates > 0) skipped << PlaylistExchange::tr("%n already in the list", nullptr, result.duplicates);
  if (result.unplayable > 0) skipped << PlaylistExchange::tr("%n not a network stream", nullptr, result.unplayable);
  if (unusable > 0) skipped << PlaylistExchange::tr("%n unusable", nullptr, unusable);
  // Example: 2 duplicates and 1 unusable entry add the line "Skipped: 2 already in the list, 1
  // unusable."
  if (!skipped.isEmpty())
    summary += u'\n' + PlaylistExchange::tr("Skipped: %1.").arg(skipped.join(QStringLiteral(", ")));
  return summary;
}

std::vector<PlaylistEntry> playlistEntriesOf(const CatalogueModel& model, const std::vector<int32_t>& positions) {
  const Catalogue& catalogue = model.catalogue;
  std::vector<PlaylistEntry> entries;
  entries.reserve(positions.size());
  for (const int32_t position : positions) {
    // Positions outside the channel array are skipped, so fewer entries than positions may come
    // back.
    if (position < 0 || static_cast<size_t>(position) >= catalogue.channels.size()) continue;
    const Channel& channel = catalogue.channels[static_cast<size_t>(position)];
    PlaylistEntry entry{decodeText(channel.name), channel.url, decodeText(channel.genre), {}};
    if (const auto kept = model.attributes.find(channel.id); kept != model.attributes.end()) {
      entry.attributes = kept->second;
      if (!entry.attributes.groupTitle.isEmpty()) entry.group = entry.attributes.groupTitle;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<int32_t> favoritePositions(const Catalogue& catalogue) {
  std::vector<int32_t> positions;
  forEachInListOrder(catalogue, [&](size_t i) {
    // Only channels whose favorited equals 1 count, taken in list order.
    if (catalogue.channels[i].favorited == 1) positions.push_back(static_cast<int32_t>(i));
  });
  return positions;
}
