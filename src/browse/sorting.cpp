#include "browse/sorting.h"

#include "catalogue/memory_zip.h"
#include "catalogue/text_codec.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

// The channel order is that of one particular quicksort (middle pivot copied, strict scans,
// exchange also when the scans meet); equal keys end up wherever it leaves them, and users see
// that order. To keep it while staying fast, the same quicksort runs over small (key, index)
// entries making the same comparisons, in the list order it is given, and only the list order
// (Catalogue::order) is rewritten: the records never move. The two recursive calls work on
// disjoint ranges, so taking the smaller one first (and looping on the larger) changes nothing
// but the stack depth.
//
// The outcome of that quicksort depends only on how the keys compare, so a text column's texts
// can be replaced by ranks (equal texts, equal rank; a higher rank sorts after): the sorts of a
// ranked column run the same quicksort over (rank, index) integers and read no text at all.
// Ranks belong to the records (by index in channels) and are made by the first text sort of the
// whole list or, ahead of it, by PrepareTextRanks.
//
// A range whose keys all compare equal is not partitioned: what the partitions would do to it
// depends on its length alone (see ArrangeEqualRange), and the bounds every partition leaves
// on its two sides tell when a range is such a one.

// A buffer of trivial elements, never zero-filled. Within one sort it is reused from step to
// step: it grows when a step needs more, and shrinking keeps the part already touched (a realloc
// to a smaller size), so a later step that fits in it takes no fresh pages.
template <typename T>
class SortBuffer {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));

 public:
  T* take(size_t count) {
    if (count > capacity_) {
      release();
      data_.reset(static_cast<T*>(std::malloc(count * sizeof(T))));
      if (!data_) throw std::bad_alloc();
      PreferHugePages(data_.get(), count * sizeof(T));
      capacity_ = count;
    }
    return data_.get();
  }

  void shrinkTo(size_t count) {
    if (count == 0) return release();
    if (count >= capacity_) return;
    if (void* kept = std::realloc(data_.get(), count * sizeof(T))) {
      (void)data_.release();
      data_.reset(static_cast<T*>(kept));
      capacity_ = count;
    }
  }

  void release() {
    data_.reset();
    capacity_ = 0;
  }

 private:
  struct Free {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Free> data_;
  size_t capacity_ = 0;
};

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

namespace {

constexpr uint32_t kTextColumns[] = {0, 1, 4};

ChannelText Channel::*TextField(uint32_t column) {
  switch (column) {
    case 0: return &Channel::name;
    case 1: return &Channel::genre;
    default: return &Channel::comment;
  }
}

}  // namespace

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

// The ranks of one text column being made on a thread of their own.
class RankMaker {
 public:
  explicit RankMaker(ColumnTexts texts);
  ~RankMaker() {
    cancel_.store(true, std::memory_order_relaxed);
    thread_.join();
  }
  RankMaker(const RankMaker&) = delete;
  RankMaker& operator=(const RankMaker&) = delete;

  uint32_t column() const { return column_; }
  bool made() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // The ranks once made (waits for them); invalid ranks when cancelled.
  TextRanks take() { return result_.get(); }

 private:
  uint32_t column_;
  std::atomic<bool> cancel_{false};
  std::future<TextRanks> result_;
  std::thread thread_;
};

class SortScratch {
 public:
  SortBuffer<std::byte> entries;     // the sort entries of whichever kind the column needs
  SortBuffer<std::byte> spare;       // as many entries again: equal ranges, entries by index
  SortBuffer<char16_t> text;         // text keys, one after the other
  SortBuffer<uint32_t> textStart;    // by index in channels: where its key starts in text
  SortBuffer<uint64_t> keys;         // number keys by index in channels
  TextRanks ranks[5];                // by column; only the text columns are used
  std::unique_ptr<RankMaker> maker;  // one column's ranks being made ahead of the first click

  // Given back after each sort: at a million channels they are 20 to 40 MB, and taking them
  // afresh costs a click a few milliseconds.
  void releaseBuffers() {
    entries.release();
    spare.release();
    text.release();
    textStart.release();
    keys.release();
  }

  // The column's ranks, first taking over those made ahead if it has none.
  TextRanks& ranksOf(uint32_t column) {
    if (!ranks[column].valid && maker && maker->column() == column) {
      ranks[column] = maker->take();
      maker.reset();
    }
    return ranks[column];
  }
};

namespace {

// A text key: the decoded text with a-z upper-cased. Its first eight code units are packed into
// two integers so most comparisons never touch the rest, which alone is kept in one shared buffer.
struct TextEntry {
  uint64_t head0;
  uint64_t head1;
  int32_t pos;  // index in channels
  int32_t length;
};

constexpr int32_t kHeadUnits = 8;

struct TextKeys {
  const char16_t* buffer;
  const uint32_t* start;  // by index in channels: where the units after the head start in buffer

  // The units after the head (none for a key of at most eight).
  std::u16string_view tail(const TextEntry& e) const {
    return {buffer + start[e.pos], static_cast<size_t>(std::max(e.length - kHeadUnits, 0))};
  }

  bool less(const TextEntry& a, const TextEntry& b) const {
    if (a.head0 != b.head0) return a.head0 < b.head0;
    if (a.head1 != b.head1) return a.head1 < b.head1;
    // Equal heads: the first min(8, lengths) units are equal. A key shorter than eight is then a
    // prefix of the other (a prefix sorts first); else the tails decide by code unit.
    if (std::min(a.length, b.length) < kHeadUnits) return a.length < b.length;
    return tail(a) < tail(b);
  }
};

// Packed to 12 bytes: the rating sort's two buffers are the largest a number sort takes.
#pragma pack(push, 4)
struct DoubleEntry {
  double key;
  int32_t pos;
};
#pragma pack(pop)
static_assert(sizeof(DoubleEntry) == 12);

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
void Partition(Entry* a, int32_t lo, int32_t hi, const Entry& pivot, Before before, int32_t& lOut, int32_t& hOut) {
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
void PlainPartition(Entry* a, int32_t lo, int32_t hi, const Entry& pivot, Before before, int32_t& lOut, int32_t& hOut) {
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
void EmitEqualRange(const Entry* from, std::ptrdiff_t step, int32_t n, Entry* out) {
  if (n <= 3) {  // reversed; halves of one entry stay as they are
    for (int32_t i = 0; i < n; ++i) out[i] = from[(n - 1 - i) * step];
    return;
  }
  const int32_t half = n / 2;
  // The reversed range's first half is the last `half` entries read backwards, its second half
  // the first `half` entries read backwards.
  EmitEqualRange(from + (n - 1) * step, -step, half, out);
  if (n % 2) out[half] = from[half * step];
  EmitEqualRange(from + (half - 1) * step, -step, half, out + n - half);
}

template <typename Entry>
void ArrangeEqualRange(Entry* a, int32_t n, Entry* spare) {
  std::copy(a, a + n, spare);
  EmitEqualRange(spare, 1, n, a);
}

// Says whether every entry between two bounds compares equal to every other (see QuickSort).
struct SameRank {
  bool operator()(uint64_t first, uint64_t last) const { return (first >> 32) == (last >> 32); }
};
struct SameDouble {
  // Only a number equals itself: a NaN bound never says so.
  bool operator()(const DoubleEntry& first, const DoubleEntry& last) const { return first.key == last.key; }
};
struct NeverEqual {
  bool operator()(const TextEntry&, const TextEntry&) const { return false; }
};

// Quicksort of a[lo..hi] where before(x, y) says x comes before y. No entry of the range comes
// before `first` and none after `last`; when those two compare equal (for numbers: are the same
// number, so that every entry in between is that number or a NaN, which compares equal to any),
// every comparison the partitions would make says "not before", and the range is arranged
// without them. A partition leaves on its left side nothing after the pivot and on its right
// side nothing before it, so the pivot bounds both sides. Both partition forms leave the same
// order; the block form suits comparisons of a few machine instructions.
template <bool kBlocks, typename Entry, typename Before, typename AllEqual>
void QuickSort(Entry* a, int32_t lo, int32_t hi, Before before, AllEqual allEqual, Entry first, Entry last,
               Entry* spare) {
  for (;;) {
    if (allEqual(first, last)) {
      ArrangeEqualRange(a + lo, hi - lo + 1, spare + lo);
      return;
    }
    const Entry pivot = a[lo + (hi - lo) / 2];
    int32_t l;
    int32_t h;
    if constexpr (kBlocks)
      Partition(a, lo, hi, pivot, before, l, h);
    else
      PlainPartition(a, lo, hi, pivot, before, l, h);
    if (h - lo < hi - l) {
      if (lo < h) QuickSort<kBlocks>(a, lo, h, before, allEqual, first, pivot, spare);
      if (!(l < hi)) return;
      lo = l;
      first = pivot;
    } else {
      if (l < hi) QuickSort<kBlocks>(a, l, hi, before, allEqual, pivot, last, spare);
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
void SortRange(Entry* a, int32_t count, Before before, AllEqual allEqual, Entry* spare) {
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
    QuickSort<kBlocks>(a, 0, hi, before, allEqual, first, last, spare);
    return;
  }
  const Entry pivot = a[hi / 2];
  int32_t l;
  int32_t h;
  if constexpr (kBlocks)
    Partition(a, 0, hi, pivot, before, l, h);
  else
    PlainPartition(a, 0, hi, pivot, before, l, h);
  const auto right = [&] {
    if (l < hi) QuickSort<kBlocks>(a, l, hi, before, allEqual, pivot, last, spare);
  };
  std::thread second;
  try {
    second = std::thread(right);
  } catch (const std::system_error&) {
    // No thread to be had: both sides here.
  }
  if (0 < h) QuickSort<kBlocks>(a, 0, h, before, allEqual, first, pivot, spare);
  if (second.joinable())
    second.join();
  else
    right();
}

template <typename Entry>
Entry* EntryBuffer(SortBuffer<std::byte>& buffer, size_t count) {
  static_assert(std::is_trivially_copyable_v<Entry> && alignof(Entry) <= alignof(std::max_align_t));
  return reinterpret_cast<Entry*>(buffer.take(count * sizeof(Entry)));
}

constexpr int32_t kPrefetchAhead = 24;

char16_t UpperAscii(char16_t u) { return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - (u'a' - u'A')) : u; }

// Writes the text key of bytes at out and returns its length; out has room for
// Utf8Room(bytes.size()) units.
qsizetype Utf8Room(qsizetype bytes) {
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).requiredSpace(bytes);
}

int32_t WriteTextKey(QByteArrayView bytes, char16_t* out) {
  const char* p = bytes.constData();
  const auto n = static_cast<int32_t>(bytes.size());
  int32_t i = 0;
  for (; i < n; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    if (b >= 0x80) break;
    out[i] = UpperAscii(b);
  }
  if (i == n) return n;

  // The same decoding as DecodeText, straight into the buffer.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QChar* const first = reinterpret_cast<QChar*>(out);
  QChar* last = utf8.appendToBuffer(first, bytes);
  if (utf8.hasError()) {
    const QString text = DecodeText(bytes);
    std::copy(text.cbegin(), text.cend(), first);
    last = first + text.size();
  }
  const auto length = static_cast<int32_t>(last - first);
  for (int32_t k = 0; k < length; ++k) out[k] = UpperAscii(out[k]);
  return length;
}

// One step of a 64-bit mix (the splitmix64 finalizer): every input bit moves every output bit.
uint64_t Mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

// Where every channel's text of a column lies and how long it is, in index order, as one digest.
class PlaceDigest {
 public:
  explicit PlaceDigest(size_t count) : h_(Mix(count)) {}
  void add(QByteArrayView text) {
    h_ = Mix(h_ ^ reinterpret_cast<uintptr_t>(text.data())) + static_cast<uint64_t>(text.size());
  }
  uint64_t value() const { return Mix(h_); }

 private:
  uint64_t h_;
};

uint64_t DigestOf(const std::vector<Channel>& channels, ChannelText Channel::*field) {
  PlaceDigest digest(channels.size());
  for (const Channel& c : channels) digest.add((c.*field).view());
  return digest.value();
}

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

// The digest and blocks of a column as it is now (valid and rank unset).
TextRanks ProofOf(const std::vector<Channel>& channels, ChannelText Channel::*field) {
  TextRanks proof;
  BlockCollector blocks;
  for (const Channel& c : channels) blocks.add(c.*field);
  proof.blocks = blocks.take();
  proof.digest = DigestOf(channels, field);
  return proof;
}

bool SameKey(const TextKeys& keys, const TextEntry& a, const TextEntry& b) {
  if (a.head0 != b.head0 || a.head1 != b.head1 || a.length != b.length) return false;
  return keys.tail(a) == keys.tail(b);
}

// Sorts text entries ascending by key, where only the order of different keys matters (the
// callers rank equal keys alike). An in-place radix sort on the bytes of the heads, the most
// significant first, orders entries with different heads as keys.less does; a bucket that is
// small, or whose entries share both heads, is finished by keys.less. On catalogue names, whose
// heads mostly differ in their first units, it takes about two thirds of a comparison sort's time.
void SortTextEntries(TextEntry* entries, size_t n, const TextKeys& keys, unsigned byte = 0) {
  constexpr size_t kSmall = 48;
  constexpr unsigned kHeadBytes = 16;
  const auto digit = [&byte](const TextEntry& e) {
    const uint64_t head = byte < 8 ? e.head0 : e.head1;
    return static_cast<unsigned>(head >> (56 - 8 * (byte % 8))) & 0xFFu;
  };
  size_t count[256];
  // Bytes every entry shares (the high bytes of ASCII units) are passed over.
  for (;; ++byte) {
    if (n <= kSmall || byte == kHeadBytes) {
      std::sort(entries, entries + n, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); });
      return;
    }
    std::fill(std::begin(count), std::end(count), size_t{0});
    for (size_t i = 0; i < n; ++i) ++count[digit(entries[i])];
    if (count[digit(entries[0])] != n) break;
  }
  size_t next[256], end[256];
  size_t at = 0;
  for (unsigned d = 0; d < 256; ++d) {
    next[d] = at;
    at += count[d];
    end[d] = at;
  }
  // Each entry is swapped straight into the next free place of its bucket.
  for (unsigned d = 0; d < 256; ++d) {
    while (next[d] < end[d]) {
      const unsigned home = digit(entries[next[d]]);
      if (home == d)
        ++next[d];
      else
        std::swap(entries[next[d]], entries[next[home]++]);
    }
  }
  size_t first = 0;
  for (unsigned d = 0; d < 256; ++d) {
    if (count[d] > 1) SortTextEntries(entries + first, count[d], keys, byte + 1);
    first += count[d];
  }
}

uint64_t Pack(uint32_t key, int32_t index) { return (uint64_t{key} << 32) | static_cast<uint32_t>(index); }

// Sorts (key, index) pairs packed in one integer, compared by key alone, and writes the indexes
// back to order in their new order.
void SortPacked(uint64_t* entries, int32_t* order, int32_t count, SortScratch& scratch) {
  SortRange<true>(
      entries, count, [](uint64_t a, uint64_t b) { return (a >> 32) < (b >> 32); }, SameRank{},
      EntryBuffer<uint64_t>(scratch.spare, static_cast<size_t>(count)));
  for (int32_t k = 0; k < count; ++k) order[k] = static_cast<int32_t>(static_cast<uint32_t>(entries[k]));
}

// True when every channel still has the text its rank was made from.
bool RanksHold(const std::vector<Channel>& channels, ChannelText Channel::*field, const TextRanks& ranks) {
  return ranks.valid && ranks.rank.size() == channels.size() && DigestOf(channels, field) == ranks.digest;
}

// The ranked path: descending, flipped ranks sort ascending exactly as the ranks sort descending.
void SortByRank(int32_t* order, int32_t count, const TextRanks& ranks, bool ascending, SortScratch& scratch) {
  uint64_t* const entries = EntryBuffer<uint64_t>(scratch.entries, static_cast<size_t>(count));
  const uint32_t* const rank = ranks.rank.data();
  const uint32_t flip = ascending ? 0u : ~0u;
  for (int32_t k = 0; k < count; ++k) {
    if (k + kPrefetchAhead < count) __builtin_prefetch(&rank[order[k + kPrefetchAhead]]);
    entries[k] = Pack(rank[order[k]] ^ flip, order[k]);
  }
  SortPacked(entries, order, count, scratch);
}

// Bitrates as unsigned keys in the same order (the sign bit flipped), flipped again to descend.
void SortByBitrate(const std::vector<Channel>& channels, int32_t* order, int32_t count, bool ascending,
                   SortScratch& scratch) {
  const size_t n = channels.size();
  uint32_t* const key = reinterpret_cast<uint32_t*>(scratch.keys.take((n + 1) / 2));
  const uint32_t flip = ascending ? 0u : ~0u;
  // Read in memory order, then gathered in list order from the small key array.
  for (size_t i = 0; i < n; ++i) key[i] = (static_cast<uint32_t>(channels[i].bitrate) ^ 0x80000000u) ^ flip;
  uint64_t* const entries = EntryBuffer<uint64_t>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = Pack(key[order[k]], order[k]);
  SortPacked(entries, order, count, scratch);
}

// Ratings are doubles compared as they are (-0 equals 0, a NaN equals everything).
void SortByRating(const std::vector<Channel>& channels, int32_t* order, int32_t count, bool ascending,
                  SortScratch& scratch) {
  const size_t n = channels.size();
  double* const key = reinterpret_cast<double*>(scratch.keys.take(n));
  static_assert(sizeof(double) == sizeof(uint64_t));
  for (size_t i = 0; i < n; ++i) key[i] = channels[i].meanRating;
  DoubleEntry* const entries = EntryBuffer<DoubleEntry>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = {key[order[k]], order[k]};
  DoubleEntry* const spare = EntryBuffer<DoubleEntry>(scratch.spare, static_cast<size_t>(count));
  if (ascending)
    SortRange<true>(
        entries, count, [](const DoubleEntry& a, const DoubleEntry& b) { return a.key < b.key; }, SameDouble{}, spare);
  else
    SortRange<true>(
        entries, count, [](const DoubleEntry& a, const DoubleEntry& b) { return b.key < a.key; }, SameDouble{}, spare);
  for (int32_t k = 0; k < count; ++k) order[k] = entries[k].pos;
}

// Writes the text keys of the channels first..first+count-1 (textAt(i): the bytes of the channel
// at index i): the head and length of each to its entry in byIndex (the first one's at byIndex[0]),
// the units after the head to text (room for all of them), and to start[i] where they begin,
// counted from the buffer base that text lies `offset` units into.
template <typename TextAt>
void WriteTextKeys(size_t first, size_t count, TextAt textAt, char16_t* text, size_t offset, uint32_t* start,
                   TextEntry* byIndex) {
  size_t used = 0;
  const size_t end = first + count;
  for (size_t i = first; i < end; ++i) {
    // The texts lie scattered on the heap; ask for them a few records early.
    if (i + kPrefetchAhead < end) __builtin_prefetch(textAt(i + kPrefetchAhead).data());
    char16_t* key = text + used;
    const int32_t length = WriteTextKey(textAt(i), key);
    uint64_t head[2] = {0, 0};
    for (int32_t k = 0; k < kHeadUnits; ++k) head[k / 4] = (head[k / 4] << 16) | (k < length ? key[k] : 0u);
    byIndex[i - first] = TextEntry{head[0], head[1], static_cast<int32_t>(i), length};
    start[i] = static_cast<uint32_t>(offset + used);
    // The head lives in the entry: only the tail stays, moved down over it.
    const size_t tail = static_cast<size_t>(std::max(length - kHeadUnits, 0));
    if (tail > 0) std::char_traits<char16_t>::move(key, key + kHeadUnits, tail);
    used += tail;
  }
}

// Units a buffer for the keys of these texts needs: a key never has more units than bytes, so
// its tail never more than the bytes past the eighth, but the decoder may want some room past
// where it writes a whole key.
template <typename TextAt>
size_t TextKeyRoom(size_t first, size_t count, TextAt textAt) {
  size_t room = 0;
  qsizetype longest = 0;
  for (size_t i = first; i < first + count; ++i) {
    const qsizetype size = textAt(i).size();
    room += static_cast<size_t>(std::max<qsizetype>(size - kHeadUnits, 0));
    longest = std::max(longest, size);
  }
  room += static_cast<size_t>(std::max<qsizetype>(Utf8Room(longest), longest));
  // Keys are found by 32-bit offsets: four billion units are far beyond what a catalogue holds.
  if (room > std::numeric_limits<uint32_t>::max()) throw std::length_error("too much text to sort");
  return room;
}

// Dense ranks from entries sorted ascending by their keys: adjacent equal keys share a rank.
void DenseRanks(const TextKeys& keys, const TextEntry* sorted, size_t n, std::vector<uint32_t>& rank) {
  rank.resize(n);
  uint32_t group = 0;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && !SameKey(keys, sorted[k - 1], sorted[k])) ++group;
    rank[static_cast<size_t>(sorted[k].pos)] = group;
  }
}

// The text path for part of the list, where no ranks hold: keys made from the texts and compared
// as text.
void SortByText(const std::vector<Channel>& channels, int32_t* order, int32_t count, ChannelText Channel::*field,
                bool ascending, SortScratch& scratch) {
  const size_t n = channels.size();
  const auto textAt = [&channels, field](size_t i) { return (channels[i].*field).view(); };
  char16_t* const buffer = scratch.text.take(TextKeyRoom(0, n, textAt));
  uint32_t* const start = scratch.textStart.take(n);
  TextEntry* const byIndex = EntryBuffer<TextEntry>(scratch.spare, n);
  WriteTextKeys(0, n, textAt, buffer, 0, start, byIndex);
  TextEntry* const entries = EntryBuffer<TextEntry>(scratch.entries, static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) entries[k] = byIndex[order[k]];
  const TextKeys keys{buffer, start};
  if (ascending)
    SortRange<false>(
        entries, count, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); }, NeverEqual{},
        static_cast<TextEntry*>(nullptr));
  else
    SortRange<false>(
        entries, count, [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(b, a); }, NeverEqual{},
        static_cast<TextEntry*>(nullptr));
  for (int32_t k = 0; k < count; ++k) order[k] = entries[k].pos;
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
MergeEnd MergeRanks(const TextKeys& keys, const TextEntry* a, size_t na, const TextEntry* b, size_t nb, uint32_t* rank) {
  size_t i = 0, j = 0;
  MergeEnd end;
  while (i < na || j < nb) {
    const bool fromSecond = i == na || (j < nb && keys.less(b[j], a[i]));
    const TextEntry* e = fromSecond ? &b[j++] : &a[i++];
    if (end.last && !SameKey(keys, *end.last, *e)) ++end.group;
    rank[static_cast<size_t>(e->pos)] = end.group;
    end.last = e;
  }
  return end;
}

// Adds offset to the ranks of these entries.
void RaiseRanks(const TextEntry* e, size_t count, uint32_t offset, uint32_t* rank) {
  for (size_t k = 0; k < count; ++k) rank[static_cast<size_t>(e[k].pos)] += offset;
}

// Dense ranks from the two sorted halves of entries (0..half-1 and half..n-1), merged as they are
// read. A long merge is cut where the first half of its output ends (a binary search for how
// much of each input lies before that point) and the two parts merged on two threads, the
// second numbering its groups from 0; its ranks are then raised by the groups before it.
void MergedDenseRanks(const TextKeys& keys, const TextEntry* entries, size_t half, size_t n, uint32_t* rank) {
  const TextEntry* const a = entries;
  const TextEntry* const b = entries + half;
  const size_t na = half, nb = n - half;
  if (n < kSecondThreadFrom) {
    MergeRanks(keys, a, na, b, nb, rank);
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
  const auto mergeSecond = [&] { second = MergeRanks(keys, a + i, na - i, b + j, nb - j, rank); };
  try {
    other = std::thread(mergeSecond);
  } catch (const std::system_error&) {
    // No thread to be had: both parts here.
  }
  const MergeEnd first = MergeRanks(keys, a, i, b, j, rank);
  if (other.joinable())
    other.join();
  else
    mergeSecond();
  if (!first.last || !second.last) return;
  const TextEntry& secondFirst = (i == na || (j < nb && keys.less(b[j], a[i]))) ? b[j] : a[i];
  const uint32_t offset = first.group + (SameKey(keys, *first.last, secondFirst) ? 0u : 1u);
  if (offset == 0) return;
  // Each thread raises the part of one input.
  try {
    other = std::thread([&] { RaiseRanks(b + j, nb - j, offset, rank); });
  } catch (const std::system_error&) {
    // Both parts here, below.
  }
  RaiseRanks(a + i, na - i, offset, rank);
  if (other.joinable())
    other.join();
  else
    RaiseRanks(b + j, nb - j, offset, rank);
}

// The ranks of a column from its texts, the keys of each half of the channels made and sorted on
// a thread of their own, then merged.
void MakeRanks(const std::vector<Channel>& channels, ChannelText Channel::*field, SortScratch& scratch,
               TextRanks& ranks) {
  const size_t n = channels.size();
  const size_t half = n / 2;
  const auto textAt = [&channels, field](size_t i) { return (channels[i].*field).view(); };
  // The ranks stay: made before the buffers freed below, so that they do not sit above those
  // and keep the heap from giving their pages back.
  std::vector<uint32_t> rank(n);
  const size_t firstRoom = TextKeyRoom(0, half, textAt);
  const size_t room = firstRoom + TextKeyRoom(half, n - half, textAt);
  if (room > std::numeric_limits<uint32_t>::max()) throw std::length_error("too much text to sort");
  char16_t* const buffer = scratch.text.take(room);
  uint32_t* const start = scratch.textStart.take(n);
  TextEntry* const entries = EntryBuffer<TextEntry>(scratch.entries, n);
  const TextKeys keys{buffer, start};
  const auto sortHalf = [&](size_t first, size_t count, size_t offset) {
    WriteTextKeys(first, count, textAt, buffer + offset, offset, start, entries + first);
    SortTextEntries(entries + first, count, keys);
  };
  // The proof is taken while the other half is still being sorted.
  TextRanks proof;
  if (n < kSecondThreadFrom) {
    sortHalf(0, half, 0);
    sortHalf(half, n - half, firstRoom);
    proof = ProofOf(channels, field);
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
      proof = ProofOf(channels, field);
    } catch (...) {
      second.join();
      throw;
    }
    second.join();
    if (failed) std::rethrow_exception(failed);
  }
  MergedDenseRanks(keys, entries, half, n, rank.data());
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

// Dense ranks of texts, on the thread that makes them ahead. Only which texts are equal and which
// comes first matter, so any sort will do. False when cancelled.
template <typename Texts>
bool RankTexts(const Texts& texts, std::vector<uint32_t>& rank, const std::atomic<bool>& cancel) {
  const size_t n = texts.size();
  const auto textAt = [&texts](size_t i) { return texts[i]; };
  // The ranks stay: made before the buffers freed on return, so that they do not sit above
  // those and keep the heap from giving their pages back.
  rank.resize(n);
  std::vector<char16_t> buffer(TextKeyRoom(0, n, textAt));
  std::vector<uint32_t> start(n);
  std::vector<TextEntry> entries(n);
  WriteTextKeys(0, n, textAt, buffer.data(), 0, start.data(), entries.data());
  if (cancel.load(std::memory_order_relaxed)) return false;
  const TextKeys keys{buffer.data(), start.data()};
  SortTextEntries(entries.data(), n, keys);
  if (cancel.load(std::memory_order_relaxed)) return false;
  DenseRanks(keys, entries.data(), n, rank);
  return true;
}

// The different texts of a column and, in which, the one each channel has; false (and nothing
// kept) once they are more than one in sixteen channels, where ranking them apart saves nothing.
bool FewDifferentTexts(const TextPlaces& texts, std::vector<QByteArrayView>& different, std::vector<uint32_t>& which) {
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
TextRanks RanksOf(ColumnTexts column, const std::atomic<bool>& cancel) {
  TextRanks ranks = std::move(column.proof);
  PlaceDigest digest(column.texts.size());
  for (size_t i = 0; i < column.texts.size(); ++i) digest.add(column.texts[i]);
  ranks.digest = digest.value();
  std::vector<QByteArrayView> different;
  if (FewDifferentTexts(column.texts, different, ranks.rank)) {
    // Genres share a few names and many comments repeat: rank the different texts alone.
    column.texts.clear();
    std::vector<uint32_t> differentRank;
    if (!RankTexts(different, differentRank, cancel)) return {};
    for (uint32_t& r : ranks.rank) r = differentRank[r];
  } else if (!RankTexts(column.texts, ranks.rank, cancel)) {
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
    promise.set_value(RanksOf(std::move(texts), cancel_));
  });
}

void SortChannels(Catalogue& info, int32_t highest, uint32_t column, SortState& state) {
  state.column = static_cast<int32_t>(column);
  if (column > 4) return;

  // Text columns run A to Z with the toggle off; number columns run high to low.
  const bool toggle = state.descending;
  state.descending = !toggle;

  // Callers pass the channel count minus 1; never read past the list whatever they pass.
  const auto available = static_cast<int64_t>(info.channels.size());
  const auto count = static_cast<int32_t>(std::min<int64_t>(int64_t{highest} + 1, available));
  if (count <= 1) return;

  if (!state.scratch) state.scratch = std::make_shared<SortScratch>();
  SortScratch& scratch = *state.scratch;
  CompleteListOrder(info);
  int32_t* const order = info.order.data();
  switch (column) {
    case 2: SortByRating(info.channels, order, count, toggle, scratch); break;
    case 3: SortByBitrate(info.channels, order, count, toggle, scratch); break;
    default: {
      ChannelText Channel::*field = TextField(column);
      TextRanks& ranks = scratch.ranksOf(column);
      // Ranks cover every channel: a sort of the whole list makes them (on both cores) and then
      // sorts by them; a sort of part of the list without them compares the texts.
      const bool hold = RanksHold(info.channels, field, ranks);
      if (hold || static_cast<size_t>(count) == info.channels.size()) {
        if (!hold) MakeRanks(info.channels, field, scratch, ranks);
        SortByRank(order, count, ranks, !toggle, scratch);
      } else {
        SortByText(info.channels, order, count, field, !toggle, scratch);
      }
    }
  }
  scratch.releaseBuffers();
}

bool PrepareTextRanks(const Catalogue& info, SortState& state) {
  if (!state.scratch) state.scratch = std::make_shared<SortScratch>();
  SortScratch& scratch = *state.scratch;
  if (scratch.maker) {
    if (!scratch.maker->made()) return true;
    scratch.ranksOf(scratch.maker->column());
  }
  if (info.channels.size() < 2) return false;
  // One column at a time: the places of a million texts take 8 MB while their ranks are made.
  ColumnTexts texts;
  bool started = false;
  for (uint32_t column : kTextColumns) {
    ChannelText Channel::*field = TextField(column);
    TextRanks& ranks = scratch.ranks[column];
    if (RanksHold(info.channels, field, ranks)) continue;
    ranks = TextRanks();  // outdated ranks hold blocks of texts that may be gone
    if (started) continue;
    // One pass over the channels; the other thread works out the digest from the places. The
    // blocks held keep the places valid for it.
    texts.column = column;
    texts.texts.reserve(info.channels.size());
    BlockCollector blocks;
    for (const Channel& c : info.channels) {
      texts.texts.add((c.*field).view());
      blocks.add(c.*field);
    }
    texts.proof.blocks = blocks.take();
    scratch.maker = std::make_unique<RankMaker>(std::move(texts));
    started = true;
  }
  return started;
}

void FinishTextRanks(SortState& state) {
  if (state.scratch && state.scratch->maker) state.scratch->ranksOf(state.scratch->maker->column());
}
