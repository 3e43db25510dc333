#include "browse/filter_engine.h"

#include "catalogue/playlist_sources.h"
#include "catalogue/text_codec.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool isAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool isAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The name test, prepared once per filter text so a rebuild does not redo it per channel.
//
// An ASCII needle is searched on the raw bytes: both decodings map every byte below 0x80 to the
// same code unit and every other byte to code units of 0x80 and above, so a run of ASCII code
// units in the decoded name is exactly a run of ASCII bytes in the stored one. A needle with
// other characters can only occur in a name that has non-ASCII bytes; those names are decoded.
class NameMatcher {
 public:
  explicit NameMatcher(const QString& needle) : needle_(needle), ascii_(isAscii(QStringView(needle))) {
    if (ascii_) asciiNeedle_ = needle.toLatin1();
  }

  bool matches(const QByteArray& name) const {
    if (needle_.isEmpty()) return false;  // an empty text occurs nowhere
    if (ascii_) return ContainsBytes(name.constData(), name.size());
    if (isAscii(QByteArrayView(name))) return false;
    return DecodedContains(name);
  }

 private:
  // Names are short: find the first byte, then compare the rest.
  bool ContainsBytes(const char* hay, qsizetype size) const {
    const char* pin = asciiNeedle_.constData();
    const qsizetype length = asciiNeedle_.size();
    if (size < length) return false;
    const char* p = hay;
    const char* const last = hay + (size - length);  // the last place the text can start
    while (p <= last) {
      p = static_cast<const char*>(std::memchr(p, pin[0], static_cast<size_t>(last - p + 1)));
      if (!p) return false;
      if (std::memcmp(p + 1, pin + 1, static_cast<size_t>(length - 1)) == 0) return true;
      ++p;
    }
    return false;
  }

  // Decodes as decodeText does, but into a reused buffer: no allocation per name.
  bool DecodedContains(const QByteArray& name) const {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const auto room = static_cast<size_t>(utf8.requiredSpace(name.size()));
    if (scratch_.size() < room) scratch_.resize(room);
    QChar* const first = scratch_.data();
    const QChar* const last = utf8.appendToBuffer(first, name);
    if (utf8.hasError()) return decodeText(name).contains(needle_, Qt::CaseSensitive);
    return QStringView(first, last).contains(needle_, Qt::CaseSensitive);
  }

  QString needle_;
  mutable std::vector<QChar> scratch_;
  bool ascii_;
  QByteArray asciiNeedle_;
};

// The filter with its tests resolved once per rebuild; the same tests as spelled out in
// passesFilter's contract, in an order that leaves the name (the only test that reads memory
// outside the record) for last.
class PreparedFilter {
 public:
  explicit PreparedFilter(const ChannelFilter& f)
      : names_(f.name),
        byCategory_(f.category != kGroupFavorites),
        category_(f.category),
        favorited_(f.favorited),
        country_(f.countryOn),
        countryId_(f.countryId),
        genre_(f.genreOn),
        genreId_(f.genreId),
        bitrate_(f.bitrateOn),
        bitrateAbove_(f.bitrate),
        hiddenStatuses_(f.flagsOn ? StatusMask(f) : 0u),
        source_(f.source != kAllSources),
        sourceOrigin_(SourceOrigin(f.source)),
        sourceFirstId_(f.source > 0 ? static_cast<uint32_t>(playlistChannelId(f.source, 0)) : 0u),
        sourceLastOffset_(f.source > 0 ? static_cast<uint32_t>(kPlaylistIdsPerSource - 1) : UINT32_MAX),
        name_(f.nameOn) {}

  bool nameTest() const { return name_; }

  // Combined without short cuts: the outcomes vary from channel to channel, and a mispredicted
  // branch costs more than the few tests it would skip.
  [[gnu::always_inline]] bool passesOtherTests(const Channel& c) const {
    bool ok = c.playerType <= kTypeMediaPlayer;
    ok &= (byCategory_ ? c.category : c.favorited) == (byCategory_ ? category_ : favorited_);
    // Fields of tests that are off are not read: each read may cost a cache line.
    if (country_) ok &= c.countryId == countryId_;
    if (genre_) ok &= c.genreId == genreId_;
    if (bitrate_) ok &= c.bitrate > bitrateAbove_;
    if (hiddenStatuses_ != 0) {
      const auto status = static_cast<uint32_t>(c.status);
      ok &= !(status < 6 && ((hiddenStatuses_ >> (status & 7u)) & 1u));
    }
    // A playlist source's channels are its origin's within its id range; the other choices take
    // every id of their origin.
    if (source_)
      ok &= c.userDefined == sourceOrigin_ && static_cast<uint32_t>(c.id) - sourceFirstId_ <= sourceLastOffset_;
    return ok;
  }

  bool passesNameTest(const Channel& c) const { return !name_ || names_.matches(c.name); }

  bool passes(const Channel& c) const { return passesOtherTests(c) && passesNameTest(c); }

 private:
  // Bit s set: status s is hidden.
  static uint32_t StatusMask(const ChannelFilter& f) {
    const bool hidden[6] = {f.workfine, f.notworking, f.isNew, f.wrong, f.duplicate, f.spam};
    uint32_t mask = 0;
    for (uint32_t s = 0; s < 6; ++s)
      if (hidden[s]) mask |= 1u << s;
    return mask;
  }

  static uint8_t SourceOrigin(int32_t source) {
    if (source == kCatalogueSource) return kCatalogueChannel;
    if (source == kUserSource) return kUserChannel;
    return kPlaylistChannel;
  }

  NameMatcher names_;
  bool byCategory_;
  int32_t category_;  // the 16-bit codes and ids widened without sign
  int32_t favorited_;
  bool country_;
  int32_t countryId_;
  bool genre_;
  int32_t genreId_;
  bool bitrate_;
  int32_t bitrateAbove_;
  uint32_t hiddenStatuses_;
  bool source_;
  uint8_t sourceOrigin_;
  uint32_t sourceFirstId_;
  uint32_t sourceLastOffset_;
  bool name_;
};

}  // namespace

bool passesFilter(const ChannelFilter& filter, const Channel& channel) {
  return PreparedFilter(filter).passes(channel);
}

namespace {

// Writes to out, in memory order, the index of every channel that passes; returns how many.
int passingInMemoryOrder(const std::vector<Channel>& channels, const PreparedFilter& filter, int32_t* out) {
  int count = 0;
  const int n = static_cast<int>(channels.size());
  if (!filter.nameTest()) {
    for (int pos = 0; pos < n; ++pos) {
      out[count] = pos;
      count += filter.passesOtherTests(channels[pos]) ? 1 : 0;
    }
    return count;
  }
  // The name search goes in chunks: the other tests pick a chunk's candidates without
  // branching and request their names (scattered on the heap), and the
  // names are searched kDepth - 1 chunks later, once they have arrived.
  constexpr int kChunk = 16;
  constexpr int kDepth = 4;
  int32_t candidates[kDepth][kChunk];
  int candidateCount[kDepth] = {};
  auto pick = [&](int first, int slot) {
    const int end = std::min(first + kChunk, n);
    int32_t* picked = candidates[slot];
    int k = 0;
    for (int pos = first; pos < end; ++pos) {
      picked[k] = pos;
      k += filter.passesOtherTests(channels[pos]) ? 1 : 0;
    }
    for (int i = 0; i < k; ++i) __builtin_prefetch(channels[picked[i]].name.constData());
    candidateCount[slot] = k;
  };
  const int chunks = (n + kChunk - 1) / kChunk;
  for (int j = 0; j < std::min(kDepth - 1, chunks); ++j) pick(j * kChunk, j % kDepth);
  for (int j = 0; j < chunks; ++j) {
    if (j + kDepth - 1 < chunks) pick((j + kDepth - 1) * kChunk, (j + kDepth - 1) % kDepth);
    const int slot = j % kDepth;
    const int32_t* picked = candidates[slot];
    for (int i = 0; i < candidateCount[slot]; ++i)
      if (filter.passesNameTest(channels[picked[i]])) out[count++] = picked[i];
  }
  return count;
}

}  // namespace

int buildVisibleIndex(CatalogueModel& model) {
  Catalogue& catalogue = model.catalogue;
  const std::vector<Channel>& channels = catalogue.channels;
  model.visibleIndex.resize(channels.size());
  int32_t* const out = model.visibleIndex.data();
  // The records are read in memory order (a walk in list order would jump about them), then
  // the list order picks the ones that passed.
  const int passed = passingInMemoryOrder(channels, PreparedFilter(catalogue.filter), out);
  if (catalogue.order.empty() || passed == 0) return passed;
  completeListOrder(catalogue);
  thread_local std::vector<uint8_t> passes;  // kept from call to call: no fresh pages
  passes.assign(channels.size(), 0);
  for (int i = 0; i < passed; ++i) passes[static_cast<size_t>(out[i])] = 1;
  int count = 0;
  for (const int32_t at : catalogue.order) {
    out[count] = at;
    count += passes[static_cast<size_t>(at)];
  }
  return count;
}

bool anyFilterOn(const ChannelFilter& filter) {
  return filter.nameOn || filter.countryOn || filter.genreOn || filter.bitrateOn || filter.flagsOn;
}
