#include "catalogue/explode.h"

#include <type_traits>

namespace {

template <typename Element, typename View>
Element MakeElement(View v) {
  if constexpr (std::is_same_v<Element, QString>)
    return v.toString();
  else
    return Element(v);
}

template <typename View, typename Element, typename Container>
Container ExplodeImpl(View separator, View text, int limit) {
  Container result;
  if (text.isEmpty() || limit < 0) return result;
  if (separator.isEmpty()) {
    result.append(MakeElement<Element>(text));
    return result;
  }
  // A NUL ends the text.
  qsizetype end = 0;
  while (end < text.size() && text[end] != 0) ++end;
  qsizetype pos = 0;
  while (pos < end) {
    qsizetype next = text.first(end).indexOf(separator, pos);
    if (next < 0 || (limit > 0 && result.size() == limit - 1)) next = end;
    result.append(MakeElement<Element>(text.sliced(pos, next - pos)));
    pos = next + std::min(separator.size(), end - next);
  }
  return result;
}

}  // namespace

TDynStringArray Explode(QStringView separator, QStringView text, int limit) {
  return ExplodeImpl<QStringView, QString, QStringList>(separator, text, limit);
}

QList<QByteArrayView> ExplodeBytes(QByteArrayView separator, QByteArrayView text, int limit) {
  return ExplodeImpl<QByteArrayView, QByteArrayView, QList<QByteArrayView>>(separator, text, limit);
}

QList<QByteArrayView> SplitLines(QByteArrayView text) {
  QList<QByteArrayView> lines;
  const qsizetype nul = text.indexOf('\0');
  if (nul >= 0) text = text.first(nul);
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.append(text.sliced(start, i - start));
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.append(text.sliced(start));
  return lines;
}

QByteArray DecodeBase64Text(QByteArrayView text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return 64;  // padding
    return -1;
  };
  QByteArray out;
  out.reserve(text.size() / 4 * 3 + 3);
  int group[4];
  int count = 0;
  for (char c : text) {
    const int v = value(c);
    if (v < 0) continue;
    group[count++] = v;
    if (count < 4) continue;
    count = 0;
    // A padding sign in a data place counts as zero bits; the group yields 1, 2 or 3 bytes.
    const int a = group[0] & 63, b = group[1] & 63, c3 = group[2] & 63, d = group[3] & 63;
    const uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c3) << 6) | uint32_t(d);
    out.append(char(bits >> 16));
    if (group[2] == 64) continue;
    out.append(char((bits >> 8) & 0xFF));
    if (group[3] == 64) continue;
    out.append(char(bits & 0xFF));
  }
  return out;
}
