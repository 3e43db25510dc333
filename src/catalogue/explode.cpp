#include "catalogue/explode.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

template <typename Element, typename View>
Element makeElement(View v) {
  if constexpr (std::is_same_v<Element, QString>)
    return v.toString();
  else
    return Element(v);
}

// Length of text up to its first NUL (a NUL ends the text).
qsizetype lengthToNul(QByteArrayView text) {
  if (text.isEmpty()) return 0;
  const void* nul = std::memchr(text.data(), 0, static_cast<size_t>(text.size()));
  return nul ? static_cast<const char*>(nul) - text.data() : text.size();
}

template <typename View, typename Element, typename Container>
Container explodeImpl(View separator, View text, int limit) {
  Container result;
  if (text.isEmpty() || limit < 0) return result;
  if (separator.isEmpty()) {
    result.append(makeElement<Element>(text));
    return result;
  }
  // A NUL ends the text.
  qsizetype end = 0;
  while (end < text.size() && text[end] != 0) ++end;
  qsizetype pos = 0;
  while (pos < end) {
    qsizetype next = text.first(end).indexOf(separator, pos);
    if (next < 0 || (limit > 0 && result.size() == limit - 1)) next = end;
    result.append(makeElement<Element>(text.sliced(pos, next - pos)));
    pos = next + std::min(separator.size(), end - next);
  }
  return result;
}

// Calls onLine(start, length) for every line of text (already cut at its NUL).
template <typename OnLine>
void forEachLine(QByteArrayView text, OnLine onLine) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  auto find = [end](const char* from, char c) {
    if (from == end) return end;
    const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
    return hit ? static_cast<const char*>(hit) : end;
  };
  const char* start = begin;
  const char* cr = find(begin, '\r');
  const char* lf = find(begin, '\n');
  while (start < end) {
    const char* stop = std::min(cr, lf);
    if (stop == end) break;
    onLine(start - begin, stop - start);
    start = stop + ((*stop == '\r' && stop + 1 < end && stop[1] == '\n') ? 2 : 1);
    if (cr < start) cr = find(start, '\r');
    if (lf < start) lf = find(start, '\n');
  }
  if (start < end) onLine(start - begin, end - start);
}

// High bit set in exactly those bytes of x that are zero (no borrow between bytes).
inline uint64_t zeroBytes(uint64_t x) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Appends the position of every sep in [begin, first NUL or end) to stops; returns where the
// text ends. Eight bytes per step: catalogue fields are short, so a library call per field
// costs more than the scan itself.
const char* findSeparators(const char* begin, const char* end, char sep, QVarLengthArray<const char*, 32>& stops) {
  const char* p = begin;
  if constexpr (std::endian::native == std::endian::little) {
    const uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(sep);
    for (; end - p >= 8; p += 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      uint64_t hits = zeroBytes(word ^ pattern);
      const uint64_t nul = zeroBytes(word);
      int stopAt = 64;
      if (nul) {
        stopAt = std::countr_zero(nul) & ~7;  // first NUL: the text ends there
        hits &= stopAt == 0 ? 0 : (~0ULL >> (64 - stopAt));
      }
      for (; hits; hits &= hits - 1) stops.append(p + std::countr_zero(hits) / 8);
      if (nul) return p + stopAt / 8;
    }
  }
  for (; p < end; ++p) {
    if (*p == '\0') return p;
    if (*p == sep) stops.append(p);
  }
  return end;
}

// Value of a Base64 character; 64 for the padding sign "=", -1 for a character that is skipped.
constexpr std::array<signed char, 256> kBase64Values = [] {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (int i = 0; i < 26; ++i) {
    table['A' + i] = static_cast<signed char>(i);
    table['a' + i] = static_cast<signed char>(26 + i);
  }
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(52 + i);
  table['+'] = 62;
  table['/'] = 63;
  table['='] = 64;
  return table;
}();

int base64Value(char c) { return kBase64Values[static_cast<unsigned char>(c)]; }

// Bytes one complete group yields: 1 with "=" third, 2 with "=" fourth, else 3.
int groupBytes(const int group[4]) { return group[2] == 64 ? 1 : group[3] == 64 ? 2 : 3; }

}  // namespace

QStringList explode(QStringView separator, QStringView text, int limit) {
  return explodeImpl<QStringView, QString, QStringList>(separator, text, limit);
}

void explodeBytesInto(QList<QByteArrayView>& fields, QByteArrayView separator, QByteArrayView text, int limit) {
  if (separator.size() != 1 || limit != 0) {
    fields = explodeBytes(separator, text, limit);
    return;
  }
  // The one-byte separator and no limit: what every line format uses. The ends are found first
  // and the list is then sized once and filled in place (QList::append per field is slow).
  fields.clear();  // keeps the capacity
  if (text.isEmpty()) return;
  const char* const begin = text.data();
  QVarLengthArray<const char*, 32> stops;
  const char* const end = findSeparators(begin, begin + text.size(), separator.front(), stops);
  // A separator at the very end adds no element.
  const char* const lastStart = stops.isEmpty() ? begin : stops.back() + 1;
  fields.resize(stops.size() + (lastStart < end ? 1 : 0));
  QByteArrayView* out = fields.data();
  const char* start = begin;
  for (const char* stop : stops) {
    *out++ = QByteArrayView(start, stop - start);
    start = stop + 1;
  }
  if (lastStart < end) *out = QByteArrayView(lastStart, end - lastStart);
}

QList<QByteArrayView> explodeBytes(QByteArrayView separator, QByteArrayView text, int limit) {
  if (separator.size() == 1 && limit == 0) {
    QList<QByteArrayView> fields;
    explodeBytesInto(fields, separator, text, limit);
    return fields;
  }
  return explodeImpl<QByteArrayView, QByteArrayView, QList<QByteArrayView>>(separator, text, limit);
}

QList<QByteArrayView> splitLines(QByteArrayView text) {
  text = text.first(lengthToNul(text));
  // Reserve from the LF count: exact for CR LF and LF texts; lone-CR texts grow as needed.
  qsizetype lf = 0;
  for (const char *p = text.data(), *end = p + text.size(); p < end; ++p) {
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!p) break;
    ++lf;
  }
  QList<QByteArrayView> lines;
  lines.reserve(lf + 1);
  forEachLine(text, [&lines, text](qsizetype start, qsizetype length) { lines.append(text.sliced(start, length)); });
  return lines;
}

qsizetype countLines(QByteArrayView text) {
  text = text.first(lengthToNul(text));
  const auto* const s = reinterpret_cast<const unsigned char*>(text.data());
  const qsizetype n = text.size();
  if (n == 0) return 0;
  // Every LF ends a line, and so does every CR that no LF follows. A plain loop over blocks
  // with a byte counter, which the compiler turns into vector code.
  qsizetype count = 0;
  constexpr qsizetype kBlock = 255;
  qsizetype i = 0;
  for (; i + kBlock < n; i += kBlock) {
    unsigned char block = 0;
    for (qsizetype j = i; j < i + kBlock; ++j)
      block += static_cast<unsigned char>((s[j] == '\n') | ((s[j] == '\r') & (s[j + 1] != '\n')));
    count += block;
  }
  for (; i + 1 < n; ++i) count += (s[i] == '\n') | ((s[i] == '\r') & (s[i + 1] != '\n'));
  count += s[n - 1] == '\n' || s[n - 1] == '\r';  // the last byte: no LF can follow it
  // A last line without a line end.
  if (s[n - 1] != '\n' && s[n - 1] != '\r') ++count;
  return count;
}

LineReader::LineReader(QByteArrayView text) : p_(text.data()), end_(text.data() + lengthToNul(text)) {}

bool LineReader::next(QByteArrayView& line) {
  if (p_ >= end_) return false;
  const char* stop = p_;
  while (stop < end_ && *stop != '\r' && *stop != '\n') {
    const void* hit = std::memchr(stop, '\n', static_cast<size_t>(end_ - stop));
    const char* lf = hit ? static_cast<const char*>(hit) : end_;
    const void* crHit = std::memchr(stop, '\r', static_cast<size_t>(lf - stop));
    stop = crHit ? static_cast<const char*>(crHit) : lf;
  }
  line = QByteArrayView(p_, stop - p_);
  p_ = stop;
  if (p_ < end_) p_ += (*p_ == '\r' && p_ + 1 < end_ && p_[1] == '\n') ? 2 : 1;
  return true;
}

QByteArray decodeBase64Text(QByteArrayView text) {
  // At most 3 bytes per 4 characters; allocated once, and not at all for an empty field.
  const qsizetype bound = text.size() / 4 * 3;
  if (bound == 0) return {};
  QByteArray out(bound, Qt::Uninitialized);
  const qsizetype n = decodeBase64Into(text, out.data());
  if (n == 0) return {};
  out.truncate(n);
  // Skipped characters can leave spare room; do not keep much of it in the model.
  if (bound - out.size() > 16) out.squeeze();
  return out;
}

qsizetype decodeBase64Into(QByteArrayView text, char* const first) {
  char* dst = first;
  const char* p = text.data();
  const char* const end = p + text.size();
  int group[4];
  int count = 0;
  while (p < end) {
    // Whole groups of four data characters, the common case, go in one step.
    if (count == 0) {
      while (end - p >= 4) {
        const int a = base64Value(p[0]), b = base64Value(p[1]), c = base64Value(p[2]), d = base64Value(p[3]);
        if ((a | b | c | d) & ~63) break;  // a skipped character or "="
        const uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        dst[0] = char(bits >> 16);
        dst[1] = char((bits >> 8) & 0xFF);
        dst[2] = char(bits & 0xFF);
        dst += 3;
        p += 4;
      }
      if (p == end) break;
      // The usual end: a last group padded with "=" or "==".
      if (end - p == 4 && p[3] == '=') {
        const int a = base64Value(p[0]), b = base64Value(p[1]), c = base64Value(p[2]);
        if (((a | b) & ~63) == 0 && (c == 64 || (c & ~63) == 0)) {
          const uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c & 63) << 6);
          *dst++ = char(bits >> 16);
          if (c != 64) *dst++ = char((bits >> 8) & 0xFF);
          break;
        }
      }
    }
    const int v = base64Value(*p++);
    if (v < 0) continue;
    group[count++] = v;
    if (count < 4) continue;
    count = 0;
    // A padding sign in a data place counts as zero bits.
    const uint32_t bits = (uint32_t(group[0] & 63) << 18) | (uint32_t(group[1] & 63) << 12) |
                          (uint32_t(group[2] & 63) << 6) | uint32_t(group[3] & 63);
    const int n = groupBytes(group);
    *dst++ = char(bits >> 16);
    if (n > 1) *dst++ = char((bits >> 8) & 0xFF);
    if (n > 2) *dst++ = char(bits & 0xFF);
  }
  return dst - first;
}
