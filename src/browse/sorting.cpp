#include "browse/sorting.h"

#include "catalogue/text_codec.h"

#include <QStringDecoder>
#include <QTypeInfo>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The channel order is that of one particular quicksort (middle pivot copied, strict scans,
// exchange also when the scans meet); equal keys end up wherever it leaves them, and users see
// that order. To keep it while staying fast, the keys are computed once, the same quicksort runs
// over small (key, position) entries making the same comparisons, and the records are then moved
// once into the order the entries ended in. The two recursive calls work on disjoint ranges, so
// taking the smaller one first (and looping on the larger) changes nothing but the stack depth.
//
// The outcome of that quicksort depends only on how the keys compare, so a text column sorted
// once leaves behind ranks (equal texts, equal rank) that stand in for its texts from then on:
// the next sorts of that column run the same quicksort over (rank, position) integers and read
// no text at all. Ranks belong to records, not positions: each record keeps the slot it had when
// the cache was made, and every sort carries the slots along with the records.

// A buffer of trivial elements that only grows: reused from sort to sort, never zero-filled.
template <typename T>
class GrowOnlyBuffer {
 public:
  T* take(size_t count) {
    if (count > capacity_) {
      data_.reset(new T[count]);  // default-initialised: no zero fill
      capacity_ = count;
    }
    return data_.get();
  }

  T* data() const { return data_.get(); }

 private:
  std::unique_ptr<T[]> data_;
  size_t capacity_ = 0;
};

// The ranks of one text column, by slot. Each slot also holds a shallow copy of the text its
// rank was made from: while the copy shares the record's text block, that block can neither be
// changed (a write to a shared text copies it first) nor freed and reused for another text, so
// "same block, same size" proves the text is unchanged.
struct TextRanks {
  bool valid = false;
  std::vector<QByteArray> text;
  std::vector<uint32_t> rank;  // ascending: a higher rank sorts after a lower one
};

class SortScratch {
 public:
  GrowOnlyBuffer<std::byte> entries;  // the sort entries of whichever kind the column needs
  GrowOnlyBuffer<char16_t> text;      // text keys, one after the other
  GrowOnlyBuffer<size_t> textStart;   // by position: where its key starts in text
  GrowOnlyBuffer<int32_t> order;
  GrowOnlyBuffer<uint32_t> slotSwap;
  GrowOnlyBuffer<int32_t> visits;

  // By position: the slot of the record there. Sized to the array the ranks were made for.
  std::vector<uint32_t> slotAt;
  TextRanks ranks[5];  // by column; only the text columns are used

  // Drops every rank when the array is not the one they were made for; the texts held for
  // them are let go, the memory is kept for the next ranks.
  void matchArray(size_t count) {
    if (slotAt.size() == count) return;
    for (TextRanks& r : ranks) {
      r.valid = false;
      r.text.clear();
      r.rank.clear();
    }
    slotAt.resize(count);
    for (size_t i = 0; i < count; ++i) slotAt[i] = static_cast<uint32_t>(i);
  }

  // After the records moved by order (channels[i] := old channels[order[i]]).
  void carrySlots(const int32_t* order, int32_t count) {
    uint32_t* next = slotSwap.take(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) next[i] = slotAt[static_cast<size_t>(order[i])];
    std::copy(next, next + count, slotAt.begin());
  }
};

namespace {

// A text key: the decoded text with a-z upper-cased, kept in one shared buffer. Its first eight
// code units are packed into two integers so most comparisons never touch the buffer.
struct TextEntry {
  uint64_t head0;
  uint64_t head1;
  int32_t pos;
  int32_t length;
};

constexpr int32_t kHeadUnits = 8;

struct TextKeys {
  const char16_t* buffer;
  const size_t* start;  // by position

  bool less(const TextEntry& a, const TextEntry& b) const {
    if (a.head0 != b.head0) return a.head0 < b.head0;
    if (a.head1 != b.head1) return a.head1 < b.head1;
    // Equal heads: the first min(8, lengths) units are equal; compare the rest by code unit.
    const int32_t skip = std::min({kHeadUnits, a.length, b.length});
    const std::u16string_view ra(buffer + start[a.pos] + skip, a.length - skip);
    const std::u16string_view rb(buffer + start[b.pos] + skip, b.length - skip);
    return ra < rb;  // code-unit order; a prefix sorts first
  }
};

template <typename Number>
struct NumberEntry {
  Number key;
  int32_t pos;
};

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

// One partition step of the quicksort: the scans stop at the same places and the same entries
// are exchanged as in the plain form
//   do { while (before(a[l], p)) ++l; while (before(p, a[h])) --h;
//        if (l <= h) swap(a[l++], a[h--]); } while (l <= h);
// Between exchanges both scans only read entries no exchange has touched yet, so the stops can
// be found ahead, a block at a time; an exchange writes only at the two stops it pairs.
// Returns the final l and h of the plain form.
template <typename Entry, typename Before>
void Partition(Entry* a, int32_t lo, int32_t hi, Before before, int32_t& lOut, int32_t& hOut) {
  const Entry pivot = a[lo + (hi - lo) / 2];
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
void PlainPartition(Entry* a, int32_t lo, int32_t hi, Before before, int32_t& lOut, int32_t& hOut) {
  int32_t l = lo;
  int32_t h = hi;
  const Entry pivot = a[lo + (hi - lo) / 2];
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

// Quicksort of a[lo..hi] where before(x, y) says x comes before y. Both partition forms leave
// the same order; the block form suits comparisons of a few machine instructions.
template <bool kBlocks, typename Entry, typename Before>
void QuickSort(Entry* a, int32_t lo, int32_t hi, Before before) {
  for (;;) {
    int32_t l;
    int32_t h;
    if constexpr (kBlocks)
      Partition(a, lo, hi, before, l, h);
    else
      PlainPartition(a, lo, hi, before, l, h);
    if (h - lo < hi - l) {
      if (lo < h) QuickSort<kBlocks>(a, lo, h, before);
      if (!(l < hi)) return;
      lo = l;
    } else {
      if (l < hi) QuickSort<kBlocks>(a, l, hi, before);
      if (!(lo < h)) return;
      hi = h;
    }
  }
}

template <bool kBlocks, typename Entry, typename Less>
void SortEntries(Entry* entries, int32_t count, bool ascending, Less less) {
  if (count <= 0) return;
  if (ascending)
    QuickSort<kBlocks>(entries, 0, count - 1, less);
  else
    QuickSort<kBlocks>(entries, 0, count - 1, [&less](const Entry& x, const Entry& y) { return less(y, x); });
}

constexpr int32_t kPrefetchAhead = 24;

void PrefetchRecord(const Channel& item) {
  const char* p = reinterpret_cast<const char*>(&item);
  for (size_t offset = 0; offset < sizeof(Channel); offset += 64) __builtin_prefetch(p + offset, 1);
  __builtin_prefetch(p + sizeof(Channel) - 1, 1);
}

// Every member of a record (numbers and ChannelText, declared relocatable) may be moved
// by copying its bytes: records are relocated with memcpy instead of member-wise moves, which
// would also write each moved-from text back to empty and test it on every assignment.
static_assert(QTypeInfo<ChannelText>::isRelocatable);
static_assert(std::is_trivially_copyable_v<double> && std::is_trivially_copyable_v<int32_t>);

void Relocate(Channel* to, const void* from) { std::memcpy(static_cast<void*>(to), from, sizeof(Channel)); }

// Puts channels[i] := old channels[order[i]] for every i < count, relocating each record once.
// Walking a cycle of the order is a chain of dependent reads, and with whole records in the
// chain the memory system waits on each link; so the cycles are first listed from the order
// alone (small, cached), then the records move along the list with their addresses known far
// enough ahead to be fetched in parallel. In the list a cycle begins with ~start.
// Consumes order; visits has room for count + count / 2 entries (a cycle has two or more).
void ApplyOrder(Channel* channels, int32_t* order, int32_t count, int32_t* visits) {
  int32_t listed = 0;
  for (int32_t start = 0; start < count; ++start) {
    if (order[start] == start) continue;
    visits[listed++] = ~start;
    for (int32_t at = start;;) {
      const int32_t from = order[at];
      order[at] = at;
      if (from == start) break;
      visits[listed++] = from;
      at = from;
    }
  }
  auto positionOf = [](int32_t visit) { return visit < 0 ? ~visit : visit; };
  for (int32_t j = 0; j < std::min(listed, kPrefetchAhead); ++j) PrefetchRecord(channels[positionOf(visits[j])]);
  alignas(Channel) std::byte held[sizeof(Channel)];
  int32_t at = -1;
  for (int32_t j = 0; j < listed; ++j) {
    if (j + kPrefetchAhead < listed) PrefetchRecord(channels[positionOf(visits[j + kPrefetchAhead])]);
    const int32_t visit = visits[j];
    if (visit < 0) {  // closes the previous cycle, opens the next
      if (at >= 0) Relocate(&channels[at], held);
      at = ~visit;
      std::memcpy(held, static_cast<const void*>(&channels[at]), sizeof(Channel));
      continue;
    }
    Relocate(&channels[at], &channels[visit]);
    at = visit;
  }
  if (at >= 0) Relocate(&channels[at], held);
}

template <typename Entry>
int32_t* OrderOf(const Entry* entries, int32_t count, SortScratch& scratch) {
  int32_t* order = scratch.order.take(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) order[i] = entries[i].pos;
  return order;
}

template <typename Entry>
Entry* EntryBuffer(SortScratch& scratch, int32_t count) {
  static_assert(std::is_trivially_copyable_v<Entry> && alignof(Entry) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  return reinterpret_cast<Entry*>(scratch.entries.take(static_cast<size_t>(count) * sizeof(Entry)));
}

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

bool SameText(const QByteArray& now, const QByteArray& held) {
  if (now.size() != held.size()) return false;
  return now.isEmpty() || (now.constData() == held.constData() && now.isSharedWith(held));
}

// The ranked path: (rank, position) pairs packed in one integer, compared by rank alone, as
// the text keys would compare. Returns nullptr when some text changed since the ranks were made.
int32_t* SortByRank(const std::vector<Channel>& channels, int32_t count, ChannelText Channel::*field,
                    const TextRanks& ranks, bool ascending, SortScratch& scratch) {
  uint64_t* const entries = EntryBuffer<uint64_t>(scratch, count);
  const uint32_t* const slotAt = scratch.slotAt.data();
  // Descending: flipped ranks sort ascending exactly as the ranks sort descending.
  const uint32_t flip = ascending ? 0u : ~0u;
  for (int32_t i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) {
      const uint32_t ahead = slotAt[i + kPrefetchAhead];
      __builtin_prefetch(&ranks.text[ahead]);
      __builtin_prefetch(&ranks.rank[ahead]);
    }
    const uint32_t slot = slotAt[i];
    if (!SameText(channels[static_cast<size_t>(i)].*field, ranks.text[slot])) return nullptr;
    entries[i] = (uint64_t{ranks.rank[slot] ^ flip} << 32) | static_cast<uint32_t>(i);
  }
  QuickSort<true>(entries, 0, count - 1, [](uint64_t a, uint64_t b) { return (a >> 32) < (b >> 32); });
  int32_t* order = scratch.order.take(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) order[i] = static_cast<int32_t>(static_cast<uint32_t>(entries[i]));
  return order;
}

bool SameKey(const TextKeys& keys, const TextEntry& a, const TextEntry& b) {
  if (a.head0 != b.head0 || a.head1 != b.head1 || a.length != b.length) return false;
  const int32_t skip = std::min(kHeadUnits, a.length);
  return std::char_traits<char16_t>::compare(keys.buffer + keys.start[a.pos] + skip,
                                             keys.buffer + keys.start[b.pos] + skip,
                                             static_cast<size_t>(a.length - skip)) == 0;
}

// Ranks from the entries of a text sort, once the records have moved and carried their slots:
// the record now at position i is the one sorted[i] describes, and adjacent equal keys share a
// rank. The walk goes through the records in array order; only the slots are scattered.
void MakeRanks(const std::vector<Channel>& channels, ChannelText Channel::*field, const TextKeys& keys,
               const TextEntry* sorted, int32_t count, bool ascending, const uint32_t* slotAt, TextRanks& ranks) {
  ranks.text.resize(static_cast<size_t>(count));
  ranks.rank.resize(static_cast<size_t>(count));
  uint32_t group = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) {
      const uint32_t ahead = slotAt[i + kPrefetchAhead];
      __builtin_prefetch(&ranks.text[ahead], 1);
      __builtin_prefetch(&ranks.rank[ahead], 1);
      // The copy below counts a reference in the text's header, next to its bytes.
      __builtin_prefetch((channels[static_cast<size_t>(i + kPrefetchAhead)].*field).constData(), 1);
    }
    if (i > 0 && !SameKey(keys, sorted[i - 1], sorted[i])) ++group;
    const uint32_t slot = slotAt[i];
    ranks.rank[slot] = group;
    ranks.text[slot] = channels[static_cast<size_t>(i)].*field;
  }
  if (!ascending)
    for (uint32_t& r : ranks.rank) r = group - r;
  ranks.valid = true;
}

// Leaves the sorted entries in scratch.entries and their keys in scratch.text and textStart.
int32_t* SortByText(const std::vector<Channel>& channels, int32_t count, ChannelText Channel::*field, bool ascending,
                    SortScratch& scratch) {
  size_t room = 0;
  qsizetype longest = 0;
  for (int32_t i = 0; i < count; ++i) {
    const qsizetype size = (channels[i].*field).size();
    room += static_cast<size_t>(size);
    longest = std::max(longest, size);
  }
  // A key never has more units than bytes, but the decoder may want some room past it.
  char16_t* const buffer =
      scratch.text.take(room + static_cast<size_t>(std::max<qsizetype>(Utf8Room(longest), longest)));
  size_t* const start = scratch.textStart.take(static_cast<size_t>(count));

  TextEntry* const entries = EntryBuffer<TextEntry>(scratch, count);
  size_t used = 0;
  for (int32_t i = 0; i < count; ++i) {
    // The texts lie scattered on the heap; ask for them a few records early.
    if (i + kPrefetchAhead < count) __builtin_prefetch((channels[i + kPrefetchAhead].*field).constData());
    char16_t* text = buffer + used;
    const int32_t length = WriteTextKey(channels[i].*field, text);
    uint64_t head[2] = {0, 0};
    for (int32_t k = 0; k < kHeadUnits; ++k) head[k / 4] = (head[k / 4] << 16) | (k < length ? text[k] : 0u);
    entries[i] = TextEntry{head[0], head[1], i, length};
    start[i] = used;
    used += static_cast<size_t>(length);
  }
  const TextKeys keys{buffer, start};
  SortEntries<false>(entries, count, ascending,
                     [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); });
  return OrderOf(entries, count, scratch);
}

template <typename Number>
int32_t* SortByNumber(const std::vector<Channel>& channels, int32_t count, Number Channel::*field, bool ascending,
                      SortScratch& scratch) {
  NumberEntry<Number>* const entries = EntryBuffer<NumberEntry<Number>>(scratch, count);
  for (int32_t i = 0; i < count; ++i) entries[i] = {channels[i].*field, i};
  SortEntries<true>(entries, count, ascending,
                    [](const NumberEntry<Number>& a, const NumberEntry<Number>& b) { return a.key < b.key; });
  return OrderOf(entries, count, scratch);
}

}  // namespace

void SortChannels(Catalogue& info, int32_t highest, uint32_t column, SortState& state) {
  state.column = static_cast<int32_t>(column);
  if (column > 4) return;

  // Text columns run A to Z with the toggle off; number columns run high to low.
  const bool toggle = state.descending;
  state.descending = !toggle;

  // Callers pass the channel count minus 1; never read past the array whatever they pass.
  const auto available = static_cast<int64_t>(info.channels.size());
  const auto count = static_cast<int32_t>(std::min<int64_t>(int64_t{highest} + 1, available));
  if (count <= 1) return;

  if (!state.scratch) state.scratch = std::make_shared<SortScratch>();
  SortScratch& scratch = *state.scratch;
  // Ranks cover whole arrays only; the program always sorts the whole array.
  const bool whole = static_cast<size_t>(count) == info.channels.size();
  if (whole)
    scratch.matchArray(info.channels.size());
  else
    scratch.matchArray(0);

  ChannelText Channel::*rankField = nullptr;  // set when this sort is to leave ranks behind
  auto byText = [&](ChannelText Channel::*field) {
    const bool ascending = !toggle;
    if (!whole) return SortByText(info.channels, count, field, ascending, scratch);
    const TextRanks& ranks = scratch.ranks[column];
    if (ranks.valid) {
      if (int32_t* order = SortByRank(info.channels, count, field, ranks, ascending, scratch)) return order;
    }
    rankField = field;
    return SortByText(info.channels, count, field, ascending, scratch);
  };
  int32_t* order = nullptr;
  switch (column) {
    case 0: order = byText(&Channel::name); break;
    case 1: order = byText(&Channel::genre); break;
    case 2: order = SortByNumber(info.channels, count, &Channel::meanRating, toggle, scratch); break;
    case 3: order = SortByNumber(info.channels, count, &Channel::bitrate, toggle, scratch); break;
    default: order = byText(&Channel::comment); break;
  }
  if (whole) scratch.carrySlots(order, count);
  ApplyOrder(info.channels.data(), order, count,
             scratch.visits.take(static_cast<size_t>(count) + static_cast<size_t>(count) / 2));
  if (rankField) {
    const TextKeys keys{scratch.text.data(), scratch.textStart.data()};
    MakeRanks(info.channels, rankField, keys, reinterpret_cast<const TextEntry*>(scratch.entries.data()), count,
              !toggle, scratch.slotAt.data(), scratch.ranks[column]);
  }
}
