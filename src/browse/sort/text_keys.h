#pragma once

// Text keys: what a text column sorts by when no ranks hold, and what its ranks are made from.

#include <QByteArrayView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorting {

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

// How many records ahead a pass asks for the scattered data it reads next.
constexpr int32_t kPrefetchAhead = 24;

// The units a decoded text of this many bytes may need.
qsizetype utf8Room(qsizetype bytes);

// Writes the text key of bytes at out and returns its length; out has room for
// utf8Room(bytes.size()) units.
int32_t writeTextKey(QByteArrayView bytes, char16_t* out);

// Writes the text keys of the channels first..first+count-1 (textAt(i): the bytes of the channel
// at index i): the head and length of each to its entry in byIndex (the first one's at byIndex[0]),
// the units after the head to text (room for all of them), and to start[i] where they begin,
// counted from the buffer base that text lies `offset` units into.
template <typename TextAt>
void writeTextKeys(size_t first, size_t count, TextAt textAt, char16_t* text, size_t offset, uint32_t* start,
                   TextEntry* byIndex) {
  size_t used = 0;
  const size_t end = first + count;
  for (size_t i = first; i < end; ++i) {
    // The texts lie scattered on the heap; ask for them a few records early.
    if (i + kPrefetchAhead < end) __builtin_prefetch(textAt(i + kPrefetchAhead).data());
    char16_t* key = text + used;
    const int32_t length = writeTextKey(textAt(i), key);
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
size_t textKeyRoom(size_t first, size_t count, TextAt textAt) {
  size_t room = 0;
  qsizetype longest = 0;
  for (size_t i = first; i < first + count; ++i) {
    const qsizetype size = textAt(i).size();
    room += static_cast<size_t>(std::max<qsizetype>(size - kHeadUnits, 0));
    longest = std::max(longest, size);
  }
  room += static_cast<size_t>(std::max<qsizetype>(utf8Room(longest), longest));
  // Keys are found by 32-bit offsets: four billion units are far beyond what a catalogue holds.
  if (room > std::numeric_limits<uint32_t>::max()) throw std::length_error("too much text to sort");
  return room;
}

// Whether two entries hold the same key.
inline bool sameKey(const TextKeys& keys, const TextEntry& a, const TextEntry& b) {
  if (a.head0 != b.head0 || a.head1 != b.head1 || a.length != b.length) return false;
  return keys.tail(a) == keys.tail(b);
}

// Sorts text entries ascending by key, where only the order of different keys matters (the
// callers rank equal keys alike).
void sortTextEntries(TextEntry* entries, size_t n, const TextKeys& keys, unsigned byte = 0);

}  // namespace sorting
