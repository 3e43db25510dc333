#include "browse/sort/text_ranks.h"

#include "browse/sort/rank_cache.h"
#include "browse/sort/sort_buffer.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace sorting {

namespace {

uint64_t digestOf(const std::vector<Channel>& channels, ChannelText Channel::*field) {
  PlaceDigest digest(channels.size());
  for (const Channel& c : channels) digest.add((c.*field).view());
  return digest.value();
}

// The digest and blocks of a column as it is now (valid and rank unset).
TextRanks proofOf(const std::vector<Channel>& channels, ChannelText Channel::*field) {
  TextRanks proof;
  BlockCollector blocks;
  for (const Channel& c : channels) blocks.add(c.*field);
  proof.blocks = blocks.take();
  proof.digest = digestOf(channels, field);
  return proof;
}

// Below this many channels a second thread costs more than it saves.
constexpr size_t kSecondThreadFrom = 20000;

// Merges a[0, na) and b[0, nb), each sorted ascending (on equal keys a's come first), writing the
// dense rank of each output from 0 on: adjacent equal keys share a rank. Returns the last output
// and its rank (none when both are empty).
struct MergeEnd {
  const TextEntry* last = nullptr;
  uint32_t group = 0;
};
MergeEnd mergeRanks(const TextKeys& keys, const TextEntry* a, size_t na, const TextEntry* b, size_t nb,
                    uint32_t* rank) {
  size_t i = 0, j = 0;
  MergeEnd end;
  while (i < na || j < nb) {
    const bool fromSecond = i == na || (j < nb && keys.less(b[j], a[i]));
    const TextEntry* e = fromSecond ? &b[j++] : &a[i++];
    if (end.last && !sameKey(keys, *end.last, *e)) ++end.group;
    rank[static_cast<size_t>(e->pos)] = end.group;
    end.last = e;
  }
  return end;
}

// Adds offset to the ranks of these entries.
void raiseRanks(const TextEntry* e, size_t count, uint32_t offset, uint32_t* rank) {
  for (size_t k = 0; k < count; ++k) rank[static_cast<size_t>(e[k].pos)] += offset;
}

// Dense ranks from the two sorted halves of entries (0..half-1 and half..n-1), merged as they are
// read. A long merge is cut where the first half of its output ends (a binary search for how
// much of each input lies before that point) and the two parts merged on two threads, the
// second numbering its groups from 0; its ranks are then raised by the groups before it.
void mergedDenseRanks(const TextKeys& keys, const TextEntry* entries, size_t half, size_t n, uint32_t* rank) {
  const TextEntry* const a = entries;
  const TextEntry* const b = entries + half;
  const size_t na = half, nb = n - half;
  if (n < kSecondThreadFrom) {
    mergeRanks(keys, a, na, b, nb, rank);
    return;
  }
  // The first k outputs are a[0, i) and b[0, k - i): the least i whose a[i] does not come before
  // b[k - i - 1].
  const size_t k = n / 2;
  size_t lo = k > nb ? k - nb : 0, hi = std::min(k, na);
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (!keys.less(b[k - mid - 1], a[mid]))
      lo = mid + 1;
    else
      hi = mid;
  }
  const size_t i = lo, j = k - lo;
  MergeEnd second;
  std::thread other;
  const auto mergeSecond = [&] { second = mergeRanks(keys, a + i, na - i, b + j, nb - j, rank); };
  try {
    other = std::thread(mergeSecond);
  } catch (const std::system_error&) {
    // No thread to be had: both parts here.
  }
  const MergeEnd first = mergeRanks(keys, a, i, b, j, rank);
  if (other.joinable())
    other.join();
  else
    mergeSecond();
  if (!first.last || !second.last) return;
  const TextEntry& secondFirst = (i == na || (j < nb && keys.less(b[j], a[i]))) ? b[j] : a[i];
  const uint32_t offset = first.group + (sameKey(keys, *first.last, secondFirst) ? 0u : 1u);
  if (offset == 0) return;
  // Each thread raises the part of one input.
  try {
    other = std::thread([&] { raiseRanks(b + j, nb - j, offset, rank); });
  } catch (const std::system_error&) {
    // Both parts here, below.
  }
  raiseRanks(a + i, na - i, offset, rank);
  if (other.joinable())
    other.join();
  else
    raiseRanks(b + j, nb - j, offset, rank);
}

}  // namespace

// True when every channel still has the text its rank was made from.
bool ranksHold(const std::vector<Channel>& channels, ChannelText Channel::*field, const TextRanks& ranks) {
  return ranks.valid && ranks.rank.size() == channels.size() && digestOf(channels, field) == ranks.digest;
}

// Dense ranks from entries sorted ascending by their keys: adjacent equal keys share a rank.
void denseRanks(const TextKeys& keys, const TextEntry* sorted, size_t n, std::vector<uint32_t>& rank) {
  rank.resize(n);
  uint32_t group = 0;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && !sameKey(keys, sorted[k - 1], sorted[k])) ++group;
    rank[static_cast<size_t>(sorted[k].pos)] = group;
  }
}

// The ranks of a column from its texts, the keys of each half of the channels made and sorted on
// a thread of their own, then merged.
void makeRanks(const std::vector<Channel>& channels, ChannelText Channel::*field, SortScratch& scratch,
               TextRanks& ranks) {
  const size_t n = channels.size();
  const size_t half = n / 2;
  const auto textAt = [&channels, field](size_t i) { return (channels[i].*field).view(); };
  // The ranks stay: made before the buffers freed below, so that they do not sit above those
  // and keep the heap from giving their pages back.
  std::vector<uint32_t> rank(n);
  const size_t firstRoom = textKeyRoom(0, half, textAt);
  const size_t room = firstRoom + textKeyRoom(half, n - half, textAt);
  if (room > std::numeric_limits<uint32_t>::max()) throw std::length_error("too much text to sort");
  char16_t* const buffer = scratch.text.take(room);
  uint32_t* const start = scratch.textStart.take(n);
  TextEntry* const entries = entryBuffer<TextEntry>(scratch.entries, n);
  const TextKeys keys{buffer, start};
  const auto sortHalf = [&](size_t first, size_t count, size_t offset) {
    writeTextKeys(first, count, textAt, buffer + offset, offset, start, entries + first);
    sortTextEntries(entries + first, count, keys);
  };
  // The proof is taken while the other half is still being sorted.
  TextRanks proof;
  if (n < kSecondThreadFrom) {
    sortHalf(0, half, 0);
    sortHalf(half, n - half, firstRoom);
    proof = proofOf(channels, field);
  } else {
    std::exception_ptr failed;
    std::thread second([&] {
      try {
        sortHalf(half, n - half, firstRoom);
      } catch (...) {
        failed = std::current_exception();
      }
    });
    try {
      sortHalf(0, half, 0);
      proof = proofOf(channels, field);
    } catch (...) {
      second.join();
      throw;
    }
    second.join();
    if (failed) std::rethrow_exception(failed);
  }
  mergedDenseRanks(keys, entries, half, n, rank.data());
  ranks = std::move(proof);
  ranks.rank = std::move(rank);
  ranks.valid = true;
  // The column's sorts now read its ranks, never these keys; and text entries (24 bytes) are
  // larger than those of the steps that follow (at most 12), which keep the part they need.
  scratch.text.release();
  scratch.textStart.release();
  scratch.entries.shrinkTo(n * sizeof(DoubleEntry));
  scratch.spare.shrinkTo(n * sizeof(DoubleEntry));
}

}  // namespace sorting
