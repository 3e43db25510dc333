#include "browse/sort/rank_cache.h"

#include "browse/sort/channel_sort.h"
#include "browse/sort/text_keys.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace sorting {

// Where each text of a column lies, in 8 bytes a text: user-space addresses fit in 48 bits and
// nearly every text is shorter than 65535 bytes; the others are kept whole, apart.
class TextPlaces {
 public:
  void reserve(size_t n) { packed_.reserve(n); }
  void add(QByteArrayView text) {
    const auto address = reinterpret_cast<uintptr_t>(text.data());
    if (static_cast<uint64_t>(text.size()) < kWide && address < (uint64_t{1} << 48)) {
      packed_.push_back(uint64_t{address} << 16 | static_cast<uint64_t>(text.size()));
    } else {
      packed_.push_back(uint64_t{wide_.size()} << 16 | kWide);
      wide_.push_back(text);
    }
  }
  size_t size() const { return packed_.size(); }
  QByteArrayView operator[](size_t i) const {
    const uint64_t p = packed_[i];
    if ((p & kWide) == kWide) return wide_[p >> 16];
    return {reinterpret_cast<const char*>(p >> 16), static_cast<qsizetype>(p & kWide)};
  }
  void clear() {
    packed_ = {};
    wide_ = {};
  }

 private:
  static constexpr uint64_t kWide = 0xFFFF;
  std::vector<uint64_t> packed_;
  std::vector<QByteArrayView> wide_;
};

// A column's texts as the thread that ranks them ahead reads them, taken on the calling thread
// together with the blocks that keep them where they are.
struct ColumnTexts {
  uint32_t column = 0;
  TextPlaces texts;
  TextRanks proof;  // the blocks; digest, valid and rank still unset
};

namespace {

// Dense ranks of texts, on the thread that makes them ahead. Only which texts are equal and which
// comes first matter, so any sort will do. False when cancelled.
template <typename Texts>
bool rankTexts(const Texts& texts, std::vector<uint32_t>& rank, const std::atomic<bool>& cancel) {
  const size_t n = texts.size();
  const auto textAt = [&texts](size_t i) { return texts[i]; };
  // The ranks stay: made before the buffers freed on return, so that they do not sit above
  // those and keep the heap from giving their pages back.
  rank.resize(n);
  std::vector<char16_t> buffer(textKeyRoom(0, n, textAt));
  std::vector<uint32_t> start(n);
  std::vector<TextEntry> entries(n);
  writeTextKeys(0, n, textAt, buffer.data(), 0, start.data(), entries.data());
  if (cancel.load(std::memory_order_relaxed)) return false;
  const TextKeys keys{buffer.data(), start.data()};
  sortTextEntries(entries.data(), n, keys);
  if (cancel.load(std::memory_order_relaxed)) return false;
  denseRanks(keys, entries.data(), n, rank);
  return true;
}

// The different texts of a column and, in which, the one each channel has; false (and nothing
// kept) once they are more than one in sixteen channels, where ranking them apart saves nothing.
bool fewDifferentTexts(const TextPlaces& texts, std::vector<QByteArrayView>& different, std::vector<uint32_t>& which) {
  const size_t most = std::max<size_t>(texts.size() / 16, 1);
  QHash<QByteArrayView, uint32_t> index;
  which.resize(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    auto it = index.constFind(texts[i]);
    if (it == index.constEnd()) {
      if (different.size() == most) {
        different = {};
        which = {};
        return false;
      }
      it = index.insert(texts[i], static_cast<uint32_t>(different.size()));
      different.push_back(texts[i]);
    }
    which[i] = it.value();
  }
  return true;
}

// The ranks of a column by index in channels. Invalid ranks when cancelled.
TextRanks rankColumn(ColumnTexts column, const std::atomic<bool>& cancel) {
  TextRanks ranks = std::move(column.proof);
  PlaceDigest digest(column.texts.size());
  for (size_t i = 0; i < column.texts.size(); ++i) digest.add(column.texts[i]);
  ranks.digest = digest.value();
  std::vector<QByteArrayView> different;
  if (fewDifferentTexts(column.texts, different, ranks.rank)) {
    // Genres share a few names and many comments repeat: rank the different texts alone.
    column.texts.clear();
    std::vector<uint32_t> differentRank;
    if (!rankTexts(different, differentRank, cancel)) return {};
    for (uint32_t& r : ranks.rank) r = differentRank[r];
  } else if (!rankTexts(column.texts, ranks.rank, cancel)) {
    return {};
  }
  ranks.valid = true;
  return ranks;
}

}  // namespace

RankMaker::RankMaker(ColumnTexts texts) : column_(texts.column) {
  std::promise<TextRanks> promise;
  result_ = promise.get_future();
  thread_ = std::thread([this, texts = std::move(texts), promise = std::move(promise)]() mutable {
    promise.set_value(rankColumn(std::move(texts), cancel_));
  });
}

}  // namespace sorting

bool prepareTextRanks(const Catalogue& catalogue, SortState& state) {
  if (!state.scratch) state.scratch = std::make_shared<SortScratch>();
  SortScratch& scratch = *state.scratch;
  if (scratch.maker) {
    if (!scratch.maker->made()) return true;
    scratch.ranksOf(scratch.maker->column());
  }
  if (catalogue.channels.size() < 2) return false;
  // One column at a time: the places of a million texts take 8 MB while their ranks are made.
  sorting::ColumnTexts texts;
  bool started = false;
  for (uint32_t column : sorting::kTextColumns) {
    ChannelText Channel::*field = sorting::textField(column);
    sorting::TextRanks& ranks = scratch.ranks[column];
    if (sorting::ranksHold(catalogue.channels, field, ranks)) continue;
    ranks = sorting::TextRanks();  // outdated ranks hold blocks of texts that may be gone
    if (started) continue;
    // One pass over the channels; the other thread works out the digest from the places. The
    // blocks held keep the places valid for it.
    texts.column = column;
    texts.texts.reserve(catalogue.channels.size());
    sorting::BlockCollector blocks;
    for (const Channel& c : catalogue.channels) {
      texts.texts.add((c.*field).view());
      blocks.add(c.*field);
    }
    texts.proof.blocks = blocks.take();
    scratch.maker = std::make_unique<sorting::RankMaker>(std::move(texts));
    started = true;
  }
  return started;
}

void finishTextRanks(SortState& state) {
  if (state.scratch && state.scratch->maker) state.scratch->ranksOf(state.scratch->maker->column());
}
