#include "browse/sort/channel_sort.h"

#include "browse/sort/quick_sort.h"
#include "browse/sort/rank_cache.h"
#include "browse/sort/sort_buffer.h"
#include "browse/sort/text_keys.h"
#include "browse/sort/text_ranks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Each column's sort makes small (key, index) entries in list order, runs the channel quicksort
// (quick_sort.h) over them and writes the indexes back to Catalogue::order.

namespace sorting {

namespace {

// Says whether every entry between two bounds compares equal to every other (see quickSort).
struct SameRank {
  bool operator()(uint64_t first, uint64_t last) const { return (first >> 32) == (last >> 32); }
};
struct SameDouble {
  // Only a number equals itself: a NaN bound never says so.
  bool operator()(const DoubleEntry& first, const DoubleEntry& last) const { return first.key == last.key; }
};

uint64_t packKeyIndex(uint32_t key, int32_t index) { return (uint64_t{key} << 32) | static_cast<uint32_t>(index); }

// Sorts (key, index) pairs packed in one integer, compared by key alone, and writes the indexes
// back to order in their new order.
void sortPacked(uint64_t* entries, int32_t* order, int32_t count, SortScratch& scratch) {
  sortRange<true>(
      entries, count, [](uint64_t a, uint64_t b) { return (a >> 32) < (b >> 32); }, SameRank{},
      entryBuffer<uint64_t>(scratch.spare, static_cast<size_t>(count)));
  for (int32_t k = 0; k < count; ++k) order[k] = static_cast<int32_t>(static_cast<uint32_t>(entries[k]));
}

// The ranked path: descending, flipped ranks sort ascending exactly as the ranks sort descending.
void sortByRank(int32_t* order, int32_t count, const TextRanks& ranks, bool ascending, SortScratch& scratch) {
  uint64_t* const entries = entryBuffer<uint64_t>(scratch.entries, static_cast<size_t>(count));
  const uint32_t* const rank = ranks.rank.data();
  const uint32_t flip = ascending ? 0u : ~0u;
  for (int32_t k = 0; k < count; ++k) {
    if (k + kPrefetchAhead < count) __builtin_prefetch(&rank[order[k + kPrefetchAhead]]);
    entries[k] = packKeyIndex(rank[order[k]] ^ flip, order[k]);
  }
  sortPacked(entries, order, count, scratch);
}

// Bitrates as unsigned keys in the same order (the sign bit flipped), flipped again to descend.
void sortByBitrate(const std::vector<Channel>& channels, int32_t* order, int32_t count, bool ascending,
                   SortScratch& scratch) {
  const size_t n = channels.size();
  uint32_t* const key = reinterpret_cast<uint32_t*>(scratch.keys.take((n + 1) / 2));
  const uint32_t flip = ascending ? 0u : ~0u;
  // Read in memory order, then gathered in list order from the small key array.
  for (size_t i = 0; i < n; ++i) key[i] = (static_cast<uint32_t>(channels[i].bitrate) ^ 0x80000000u) ^ flip;
  uint64_t* const entries = entryBuffer<uint64_t>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = packKeyIndex(key[order[k]], order[k]);
  sortPacked(entries, order, count, scratch);
}

// Ratings are doubles compared as they are (-0 equals 0, a NaN equals everything).
void sortByRating(const std::vector<Channel>& channels, int32_t* order, int32_t count, bool ascending,
                  SortScratch& scratch) {
  const size_t n = channels.size();
  double* const key = reinterpret_cast<double*>(scratch.keys.take(n));
  static_assert(sizeof(double) == sizeof(uint64_t));
  for (size_t i = 0; i < n; ++i) key[i] = channels[i].meanRating;
  DoubleEntry* const entries = entryBuffer<DoubleEntry>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = {key[order[k]], order[k]};
  DoubleEntry* const spare = entryBuffer<DoubleEntry>(scratch.spare, static_cast<size_t>(count));
  if (ascending)
    sortRange<true>(
        entries, count, [](const DoubleEntry& a, const DoubleEntry& b) { return a.key < b.key; }, SameDouble{}, spare);
  else
    sortRange<true>(
        entries, count, [](const DoubleEntry& a, const DoubleEntry& b) { return b.key < a.key; }, SameDouble{}, spare);
  for (int32_t k = 0; k < count; ++k) order[k] = entries[k].pos;
}

// The text path for part of the list, where no ranks hold: keys made from the texts and compared
// as text.
void sortByText(const std::vector<Channel>& channels, int32_t* order, int32_t count, ChannelText Channel::*field,
                bool ascending, SortScratch& scratch) {
  const size_t n = channels.size();
  const auto textAt = [&channels, field](size_t i) { return (channels[i].*field).view(); };
  char16_t* const buffer = scratch.text.take(textKeyRoom(0, n, textAt));
  uint32_t* const start = scratch.textStart.take(n);
  TextEntry* const byIndex = entryBuffer<TextEntry>(scratch.spare, n);
  writeTextKeys(0, n, textAt, buffer, 0, start, byIndex);
  TextEntry* const entries = entryBuffer<TextEntry>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = byIndex[order[k]];
  const TextKeys keys{buffer, start};
  if (ascending)
    sortRange<false>(
        entries, count, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); }, NeverEqual{},
        static_cast<TextEntry*>(nullptr));
  else
    sortRange<false>(
        entries, count, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(b, a); }, NeverEqual{},
        static_cast<TextEntry*>(nullptr));
  for (int32_t k = 0; k < count; ++k) order[k] = entries[k].pos;
}

}  // namespace

}  // namespace sorting

void sortChannels(Catalogue& catalogue, int32_t highest, uint32_t column, SortState& state) {
  state.column = static_cast<int32_t>(column);
  if (column > 4) return;

  // Text columns run A to Z with the toggle off; number columns run high to low.
  const bool toggle = state.descending;
  state.descending = !toggle;

  // Callers pass the channel count minus 1; never read past the list whatever they pass.
  const auto available = static_cast<int64_t>(catalogue.channels.size());
  const auto count = static_cast<int32_t>(std::min<int64_t>(int64_t{highest} + 1, available));
  if (count <= 1) return;

  if (!state.scratch) state.scratch = std::make_shared<SortScratch>();
  SortScratch& scratch = *state.scratch;
  completeListOrder(catalogue);
  int32_t* const order = catalogue.order.data();
  switch (column) {
    case 2: sorting::sortByRating(catalogue.channels, order, count, toggle, scratch); break;
    case 3: sorting::sortByBitrate(catalogue.channels, order, count, toggle, scratch); break;
    default: {
      ChannelText Channel::*field = sorting::textField(column);
      sorting::TextRanks& ranks = scratch.ranksOf(column);
      // Ranks cover every channel: a sort of the whole list makes them (on both cores) and then
      // sorts by them; a sort of part of the list without them compares the texts.
      const bool hold = sorting::ranksHold(catalogue.channels, field, ranks);
      if (hold || static_cast<size_t>(count) == catalogue.channels.size()) {
        if (!hold) sorting::makeRanks(catalogue.channels, field, scratch, ranks);
        sorting::sortByRank(order, count, ranks, !toggle, scratch);
      } else {
        sorting::sortByText(catalogue.channels, order, count, field, !toggle, scratch);
      }
    }
  }
  scratch.releaseBuffers();
}
