#pragma once

// The quicksort that decides the channel order, over small entries of any kind.
//
// The channel order is that of one particular quicksort (middle pivot copied, strict scans,
// exchange also when the scans meet); equal keys end up wherever it leaves them, and users see
// that order. To keep it while staying fast, the same quicksort runs over small (key, index)
// entries making the same comparisons, in the list order it is given, and only the list order
// (Catalogue::order) is rewritten: the records never move. The two recursive calls work on
// disjoint ranges, so taking the smaller one first (and looping on the larger) changes nothing
// but the stack depth.
//
// A range whose keys all compare equal is not partitioned: what the partitions would do to it
// depends on its length alone (see arrangeEqualRange), and the bounds every partition leaves
// on its two sides tell when a range is such a one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace sorting {

// The stops of one scan of the partition below, found a block at a time without branching on
// the comparisons, then handed out in scan order.
class StopQueue {
 public:
  static constexpr int32_t kBlock = 64;

  bool empty() const { return next_ == count_; }
  int32_t front() const { return stops_[next_]; }
  void pop() { ++next_; }

  // Left scan over a[from..to]: stops where !before(a[i], pivot).
  template <typename Entry, typename Before>
  void fillUp(const Entry* a, int32_t from, int32_t to, const Entry& pivot, Before before) {
    count_ = next_ = 0;
    for (int32_t i = from; i <= to; ++i) {
      stops_[count_] = i;
      count_ += before(a[i], pivot) ? 0 : 1;
    }
  }

  // Right scan over a[to..from], downward: stops where !before(pivot, a[i]).
  template <typename Entry, typename Before>
  void fillDown(const Entry* a, int32_t from, int32_t to, const Entry& pivot, Before before) {
    count_ = next_ = 0;
    for (int32_t i = from; i >= to; --i) {
      stops_[count_] = i;
      count_ += before(pivot, a[i]) ? 0 : 1;
    }
  }

 private:
  int32_t stops_[kBlock];
  int32_t count_ = 0;
  int32_t next_ = 0;
};

// One partition step of the quicksort (pivot: a copy of a[lo + (hi - lo) / 2]): the scans stop at the same places and
// the same entries are exchanged as in the plain form
//   do { while (before(a[l], p)) ++l; while (before(p, a[h])) --h;
//        if (l <= h) swap(a[l++], a[h--]); } while (l <= h);
// Between exchanges both scans only read entries no exchange has touched yet, so the stops can
// be found ahead, a block at a time; an exchange writes only at the two stops it pairs.
// Returns the final l and h of the plain form.
template <typename Entry, typename Before>
void partition(Entry* a, int32_t lo, int32_t hi, const Entry& pivot, Before before, int32_t& lOut, int32_t& hOut) {
  StopQueue lefts;
  StopQueue rights;
  int32_t l = lo;
  int32_t h = hi;
  int32_t leftScan = lo;   // the left scan has looked at [.., leftScan)
  int32_t rightScan = hi;  // the right scan has looked at (rightScan, ..]
  for (;;) {
    // Left scan from l: its first stop within [l, h], else it stops at h + 1 (an entry an
    // exchange or the right scan left there, not before the pivot).
    while (lefts.empty() && leftScan <= h) {
      const int32_t to = std::min(h, leftScan + StopQueue::kBlock - 1);
      lefts.fillUp(a, leftScan, to, pivot, before);
      leftScan = to + 1;
    }
    if (lefts.empty() || lefts.front() > h) {
      // Nothing in [l, h] stops it, so every entry there comes before the pivot and the right
      // scan stops at once at h.
      lOut = h + 1;
      hOut = h;
      return;
    }
    const int32_t leftStop = lefts.front();
    // Right scan from h down: its first stop within [leftStop, h] if any.
    while (rights.empty() && rightScan >= l) {
      const int32_t to = std::max(l, rightScan - StopQueue::kBlock + 1);
      rights.fillDown(a, rightScan, to, pivot, before);
      rightScan = to - 1;
    }
    if (rights.empty() || rights.front() < leftStop) {
      // It runs past leftStop and stops just below: the entries it then meets come before the
      // pivot or were put there by an exchange.
      lOut = leftStop;
      hOut = leftStop - 1;
      return;
    }
    const int32_t rightStop = rights.front();
    lefts.pop();
    rights.pop();
    std::swap(a[leftStop], a[rightStop]);
    l = leftStop + 1;
    h = rightStop - 1;
    if (l > h) {
      lOut = l;
      hOut = h;
      return;
    }
  }
}

// The plain form itself: faster where a comparison is dear and branches inside it anyway.
template <typename Entry, typename Before>
void plainPartition(Entry* a, int32_t lo, int32_t hi, const Entry& pivot, Before before, int32_t& lOut, int32_t& hOut) {
  int32_t l = lo;
  int32_t h = hi;
  do {
    while (before(a[l], pivot)) ++l;
    while (before(pivot, a[h])) --h;
    if (l <= h) {
      std::swap(a[l], a[h]);
      ++l;
      --h;
    }
  } while (l <= h);
  lOut = l;
  hOut = h;
}

// What the partition steps do to a range whose keys all compare equal: every exchange pairs the
// two ends, so the range is reversed (the middle entry of an odd length exchanged with itself),
// and its two halves then go through the same, each on its own. Writes that outcome for the n
// entries read from `from` in steps of `step` to out.
template <typename Entry>
void emitEqualRange(const Entry* from, std::ptrdiff_t step, int32_t n, Entry* out) {
  if (n <= 3) {  // reversed; halves of one entry stay as they are
    for (int32_t i = 0; i < n; ++i) out[i] = from[(n - 1 - i) * step];
    return;
  }
  const int32_t half = n / 2;
  // The reversed range's first half is the last `half` entries read backwards, its second half
  // the first `half` entries read backwards.
  emitEqualRange(from + (n - 1) * step, -step, half, out);
  if (n % 2) out[half] = from[half * step];
  emitEqualRange(from + (half - 1) * step, -step, half, out + n - half);
}

template <typename Entry>
void arrangeEqualRange(Entry* a, int32_t n, Entry* spare) {
  std::copy(a, a + n, spare);
  emitEqualRange(spare, 1, n, a);
}

// For entries whose bounds cannot tell that a range is all equal (text keys): never, and
// sortRange does not look for the bounds.
struct NeverEqual {
  template <typename Entry>
  bool operator()(const Entry&, const Entry&) const {
    return false;
  }
};

// Quicksort of a[lo..hi] where before(x, y) says x comes before y. No entry of the range comes
// before `first` and none after `last`; when those two compare equal (for numbers: are the same
// number, so that every entry in between is that number or a NaN, which compares equal to any),
// every comparison the partitions would make says "not before", and the range is arranged
// without them. A partition leaves on its left side nothing after the pivot and on its right
// side nothing before it, so the pivot bounds both sides. Both partition forms leave the same
// order; the block form suits comparisons of a few machine instructions.
template <bool kBlocks, typename Entry, typename Before, typename AllEqual>
void quickSort(Entry* a, int32_t lo, int32_t hi, Before before, AllEqual allEqual, Entry first, Entry last,
               Entry* spare) {
  for (;;) {
    if (allEqual(first, last)) {
      arrangeEqualRange(a + lo, hi - lo + 1, spare + lo);
      return;
    }
    const Entry pivot = a[lo + (hi - lo) / 2];
    int32_t l;
    int32_t h;
    if constexpr (kBlocks)
      partition(a, lo, hi, pivot, before, l, h);
    else
      plainPartition(a, lo, hi, pivot, before, l, h);
    if (h - lo < hi - l) {
      if (lo < h) quickSort<kBlocks>(a, lo, h, before, allEqual, first, pivot, spare);
      if (!(l < hi)) return;
      lo = l;
      first = pivot;
    } else {
      if (l < hi) quickSort<kBlocks>(a, l, hi, before, allEqual, pivot, last, spare);
      if (!(lo < h)) return;
      hi = h;
      last = pivot;
    }
  }
}

// From this many entries the two sides of the first partition are sorted on two threads.
constexpr int32_t kSplitSortFrom = 100000;

// Sorts a[0..count) as the quicksort does; spare has room for count entries when allEqual can
// say yes. A long range is partitioned once here and its two sides sorted side by side: they
// are disjoint (each arranging equal entries in its own part of spare), so the order is the one
// the quicksort gives on one thread.
template <bool kBlocks, typename Entry, typename Before, typename AllEqual>
void sortRange(Entry* a, int32_t count, Before before, AllEqual allEqual, Entry* spare) {
  if (count < 2) return;
  Entry first = a[0];
  Entry last = a[0];
  if constexpr (!std::is_same_v<AllEqual, NeverEqual>) {
    for (int32_t i = 1; i < count; ++i) {
      if (before(a[i], first)) first = a[i];
      if (before(last, a[i])) last = a[i];
    }
  }
  const int32_t hi = count - 1;
  if (count < kSplitSortFrom || allEqual(first, last)) {
    quickSort<kBlocks>(a, 0, hi, before, allEqual, first, last, spare);
    return;
  }
  const Entry pivot = a[hi / 2];
  int32_t l;
  int32_t h;
  if constexpr (kBlocks)
    partition(a, 0, hi, pivot, before, l, h);
  else
    plainPartition(a, 0, hi, pivot, before, l, h);
  const auto right = [&] {
    if (l < hi) quickSort<kBlocks>(a, l, hi, before, allEqual, pivot, last, spare);
  };
  std::thread second;
  try {
    second = std::thread(right);
  } catch (const std::system_error&) {
    // No thread to be had: both sides here.
  }
  if (0 < h) quickSort<kBlocks>(a, 0, h, before, allEqual, first, pivot, spare);
  if (second.joinable())
    second.join();
  else
    right();
}

}  // namespace sorting
