#include "browse/sorting.h"

#include "catalogue/text_codec.h"

#include <QStringDecoder>
#include <QTypeInfo>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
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

 private:
  std::unique_ptr<T[]> data_;
  size_t capacity_ = 0;
};

class SortScratch {
 public:
  GrowOnlyBuffer<std::byte> entries;  // the sort entries of whichever kind the column needs
  GrowOnlyBuffer<char16_t> text;      // text keys, one after the other
  GrowOnlyBuffer<size_t> textStart;   // by position: where its key starts in text
  GrowOnlyBuffer<int32_t> order;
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

// Quicksort of a[lo..hi] where before(x, y) says x comes before y.
template <typename Entry, typename Before>
void QuickSort(Entry* a, int32_t lo, int32_t hi, Before before) {
  for (;;) {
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
    if (h - lo < hi - l) {
      if (lo < h) QuickSort(a, lo, h, before);
      if (!(l < hi)) return;
      lo = l;
    } else {
      if (l < hi) QuickSort(a, l, hi, before);
      if (!(lo < h)) return;
      hi = h;
    }
  }
}

template <typename Entry, typename Less>
void SortEntries(Entry* entries, int32_t count, bool ascending, Less less) {
  if (count <= 0) return;
  if (ascending)
    QuickSort(entries, 0, count - 1, less);
  else
    QuickSort(entries, 0, count - 1, [&less](const Entry& x, const Entry& y) { return less(y, x); });
}

constexpr int32_t kPrefetchAhead = 16;

void PrefetchRecord(const Channel& item) {
  const char* p = reinterpret_cast<const char*>(&item);
  for (size_t offset = 0; offset < sizeof(Channel); offset += 64) __builtin_prefetch(p + offset, 1);
  __builtin_prefetch(p + sizeof(Channel) - 1, 1);
}

// Every member of a record (numbers and QByteArray, which Qt declares relocatable) may be moved
// by copying its bytes: records are relocated with memcpy instead of member-wise moves, which
// would also write each moved-from text back to empty and test it on every assignment.
static_assert(QTypeInfo<QByteArray>::isRelocatable);
static_assert(std::is_trivially_copyable_v<double> && std::is_trivially_copyable_v<int32_t>);

void Relocate(Channel* to, const void* from) { std::memcpy(static_cast<void*>(to), from, sizeof(Channel)); }

// Puts channels[i] := old channels[order[i]] for every i < count, relocating each record once.
// Consumes order.
void ApplyOrder(Channel* channels, int32_t* order, int32_t count) {
  alignas(Channel) std::byte held[sizeof(Channel)];
  for (int32_t start = 0; start < count; ++start) {
    if (order[start] == start) continue;
    std::memcpy(held, static_cast<const void*>(&channels[start]), sizeof(Channel));
    int32_t at = start;
    // Walks the cycle a few records ahead of the moves so their memory is on its way.
    int32_t ahead = start;
    for (int32_t k = 0; k < kPrefetchAhead; ++k) {
      ahead = order[ahead];
      PrefetchRecord(channels[ahead]);
    }
    for (;;) {
      ahead = order[ahead];
      PrefetchRecord(channels[ahead]);
      const int32_t from = order[at];
      order[at] = at;
      if (from == start) {
        Relocate(&channels[at], held);
        break;
      }
      Relocate(&channels[at], &channels[from]);
      at = from;
    }
  }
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

char16_t UpperAscii(char16_t u) {
  return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - (u'a' - u'A')) : u;
}

// Writes the text key of bytes at out and returns its length; out has room for
// Utf8Room(bytes.size()) units.
qsizetype Utf8Room(qsizetype bytes) {
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).requiredSpace(bytes);
}

int32_t WriteTextKey(const QByteArray& bytes, char16_t* out) {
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

int32_t* SortByText(const std::vector<Channel>& channels, int32_t count, QByteArray Channel::*field,
                    bool ascending, SortScratch& scratch) {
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
    for (int32_t k = 0; k < kHeadUnits; ++k)
      head[k / 4] = (head[k / 4] << 16) | (k < length ? text[k] : 0u);
    entries[i] = TextEntry{head[0], head[1], i, length};
    start[i] = used;
    used += static_cast<size_t>(length);
  }
  const TextKeys keys{buffer, start};
  SortEntries(entries, count, ascending,
              [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); });
  return OrderOf(entries, count, scratch);
}

template <typename Number>
int32_t* SortByNumber(const std::vector<Channel>& channels, int32_t count, Number Channel::*field,
                      bool ascending, SortScratch& scratch) {
  NumberEntry<Number>* const entries = EntryBuffer<NumberEntry<Number>>(scratch, count);
  for (int32_t i = 0; i < count; ++i) entries[i] = {channels[i].*field, i};
  SortEntries(entries, count, ascending, [](const NumberEntry<Number>& a, const NumberEntry<Number>& b) {
    return a.key < b.key;
  });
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
  int32_t* order = nullptr;
  switch (column) {
    case 0: order = SortByText(info.channels, count, &Channel::name, !toggle, scratch); break;
    case 1: order = SortByText(info.channels, count, &Channel::genre, !toggle, scratch); break;
    case 2: order = SortByNumber(info.channels, count, &Channel::meanRating, toggle, scratch); break;
    case 3: order = SortByNumber(info.channels, count, &Channel::bitrate, toggle, scratch); break;
    default: order = SortByText(info.channels, count, &Channel::comment, !toggle, scratch); break;
  }
  ApplyOrder(info.channels.data(), order, count);
}
