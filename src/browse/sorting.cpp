#include "browse/sorting.h"

#include "catalogue/text_codec.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

// The channel order is that of one particular quicksort (middle pivot copied, strict scans,
// exchange also when the scans meet); equal keys end up wherever it leaves them, and users see
// that order. To keep it while staying fast, the keys are computed once, the same quicksort runs
// over small (key, position) entries making the same comparisons, and the records are then moved
// once into the order the entries ended in. The two recursive calls work on disjoint ranges, so
// taking the smaller one first (and looping on the larger) changes nothing but the stack depth.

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
  std::vector<char16_t> buffer;
  std::vector<size_t> start;  // by position

  bool less(const TextEntry& a, const TextEntry& b) const {
    if (a.head0 != b.head0) return a.head0 < b.head0;
    if (a.head1 != b.head1) return a.head1 < b.head1;
    // Equal heads: the first min(8, lengths) units are equal; compare the rest by code unit.
    const int32_t skip = std::min({kHeadUnits, a.length, b.length});
    const std::u16string_view ra(buffer.data() + start[a.pos] + skip, a.length - skip);
    const std::u16string_view rb(buffer.data() + start[b.pos] + skip, b.length - skip);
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
void SortEntries(std::vector<Entry>& entries, bool ascending, Less less) {
  if (entries.empty()) return;
  const auto last = static_cast<int32_t>(entries.size() - 1);
  if (ascending)
    QuickSort(entries.data(), 0, last, less);
  else
    QuickSort(entries.data(), 0, last,
              [&less](const Entry& x, const Entry& y) { return less(y, x); });
}

constexpr int32_t kPrefetchAhead = 8;

void PrefetchRecord(const Channel& item) {
  const char* p = reinterpret_cast<const char*>(&item);
  for (size_t offset = 0; offset < sizeof(Channel); offset += 64) __builtin_prefetch(p + offset, 1);
}

// Puts channels[i] := old channels[order[i]] for every i, moving each record once.
// Consumes order.
void ApplyOrder(std::vector<Channel>& channels, std::vector<int32_t>& order) {
  const auto n = static_cast<int32_t>(order.size());
  for (int32_t start = 0; start < n; ++start) {
    if (order[start] == start) continue;
    Channel held = std::move(channels[start]);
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
        channels[at] = std::move(held);
        break;
      }
      channels[at] = std::move(channels[from]);
      at = from;
    }
  }
}

template <typename Entry>
std::vector<int32_t> OrderOf(const std::vector<Entry>& entries) {
  std::vector<int32_t> order(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].pos;
  return order;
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

std::vector<int32_t> SortByText(const std::vector<Channel>& channels, int32_t count,
                                QByteArray Channel::*field, bool ascending) {
  TextKeys keys;
  keys.start.resize(static_cast<size_t>(count));
  size_t room = 0;
  qsizetype longest = 0;
  for (int32_t i = 0; i < count; ++i) {
    const qsizetype size = (channels[i].*field).size();
    room += static_cast<size_t>(size);
    longest = std::max(longest, size);
  }
  // A key never has more units than bytes, but the decoder may want some room past it.
  keys.buffer.resize(room + static_cast<size_t>(std::max<qsizetype>(Utf8Room(longest), longest)));

  std::vector<TextEntry> entries(static_cast<size_t>(count));
  size_t used = 0;
  for (int32_t i = 0; i < count; ++i) {
    // The texts lie scattered on the heap; ask for them a few records early.
    if (i + kPrefetchAhead < count) __builtin_prefetch((channels[i + kPrefetchAhead].*field).constData());
    char16_t* text = keys.buffer.data() + used;
    const int32_t length = WriteTextKey(channels[i].*field, text);
    uint64_t head[2] = {0, 0};
    for (int32_t k = 0; k < kHeadUnits; ++k)
      head[k / 4] = (head[k / 4] << 16) | (k < length ? text[k] : 0u);
    entries[i] = TextEntry{head[0], head[1], i, length};
    keys.start[i] = used;
    used += static_cast<size_t>(length);
  }
  SortEntries(entries, ascending,
              [&keys](const TextEntry& a, const TextEntry& b) { return keys.less(a, b); });
  return OrderOf(entries);
}

template <typename Number>
std::vector<int32_t> SortByNumber(const std::vector<Channel>& channels, int32_t count,
                                  Number Channel::*field, bool ascending) {
  std::vector<NumberEntry<Number>> entries(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) entries[i] = {channels[i].*field, i};
  SortEntries(entries, ascending, [](const NumberEntry<Number>& a, const NumberEntry<Number>& b) {
    return a.key < b.key;
  });
  return OrderOf(entries);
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

  std::vector<int32_t> order;
  switch (column) {
    case 0: order = SortByText(info.channels, count, &Channel::name, !toggle); break;
    case 1: order = SortByText(info.channels, count, &Channel::genre, !toggle); break;
    case 2: order = SortByNumber(info.channels, count, &Channel::meanRating, toggle); break;
    case 3: order = SortByNumber(info.channels, count, &Channel::bitrate, toggle); break;
    default: order = SortByText(info.channels, count, &Channel::comment, !toggle); break;
  }
  ApplyOrder(info.channels, order);
}
