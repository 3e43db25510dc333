#pragma once

// The ranks of the text columns: what a sort of a ranked column reads instead of texts, and what
// proves they still hold.
//
// The outcome of the channel quicksort depends only on how the keys compare, so a text column's
// texts can be replaced by ranks (equal texts, equal rank; a higher rank sorts after): the sorts
// of a ranked column run the same quicksort over (rank, index) integers and read no text at all.
// Ranks belong to the records (by index in channels) and are made by the first text sort of the
// whole list or, ahead of it, by prepareTextRanks.

#include "browse/sort/text_keys.h"
#include "catalogue/model.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

class SortScratch;

namespace sorting {

// The ranks of one text column, by index in channels, and what proves they still hold: a digest
// of where each channel's text lies and how long it is, and one text of every block those texts
// lie in. While held, such a block can neither change (a shared block is copied before a write)
// nor be freed and reused for another text, so a text at the same place with the same length is
// the same text; a changed column would have to give the same 64-bit digest to pass.
struct TextRanks {
  bool valid = false;
  uint64_t digest = 0;
  std::vector<ChannelText> blocks;
  std::vector<uint32_t> rank;  // ascending: a higher rank sorts after a lower one
};

// The text columns, and the field of a channel each sorts by.
inline constexpr uint32_t kTextColumns[] = {0, 1, 4};

inline ChannelText Channel::*textField(uint32_t column) {
  switch (column) {
    case 0: return &Channel::name;
    case 1: return &Channel::genre;
    default: return &Channel::comment;
  }
}

// One step of a 64-bit mix (the splitmix64 finalizer): every input bit moves every output bit.
inline uint64_t mix64(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

// Where every channel's text of a column lies and how long it is, in index order, as one digest.
class PlaceDigest {
 public:
  explicit PlaceDigest(size_t count) : h_(mix64(count)) {}
  void add(QByteArrayView text) {
    h_ = mix64(h_ ^ reinterpret_cast<uintptr_t>(text.data())) + static_cast<uint64_t>(text.size());
  }
  uint64_t value() const { return mix64(h_); }

 private:
  uint64_t h_;
};

// One text of every block a column's texts lie in, collected without a lookup for most texts:
// neighbours mostly share a block, and the few blocks of a shared-name column fit the cache.
class BlockCollector {
 public:
  void add(const ChannelText& text) {
    const void* block = text.blockId();
    if (!block) return;
    const void*& cached = cache_[(reinterpret_cast<uintptr_t>(block) >> 4) % kCacheSlots];
    if (cached == block) return;
    cached = block;
    if (seen_.insert(block).second) held_.push_back(text);
  }
  std::vector<ChannelText> take() { return std::move(held_); }

 private:
  static constexpr size_t kCacheSlots = 1021;
  const void* cache_[kCacheSlots] = {};
  std::unordered_set<const void*> seen_;
  std::vector<ChannelText> held_;
};

// True when every channel still has the text its rank was made from.
bool ranksHold(const std::vector<Channel>& channels, ChannelText Channel::*field, const TextRanks& ranks);

// Dense ranks from entries sorted ascending by their keys: adjacent equal keys share a rank.
void denseRanks(const TextKeys& keys, const TextEntry* sorted, size_t n, std::vector<uint32_t>& rank);

// The ranks of a column from its texts, the keys of each half of the channels made and sorted on
// a thread of their own, then merged.
void makeRanks(const std::vector<Channel>& channels, ChannelText Channel::*field, SortScratch& scratch,
               TextRanks& ranks);

}  // namespace sorting
