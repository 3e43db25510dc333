/*
 * Decodes stored bytes as ASCII, then as UTF-8, and falls back to Windows-1252 when UTF-8 fails;
 * also cuts byte strings to a length without splitting UTF-8 characters and folds ASCII letters to
 * upper case.
 */
#include "catalogue/text_codec.h"

#include <QStringDecoder>

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined bytes map to the C1 control of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

QString decodeCp1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* dst = out.data();
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    *dst++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
  }
  return out;
}

}  // namespace

QString decodeText(QByteArrayView bytes) {
  // Pure ASCII takes the Latin-1 path, which gives the same text UTF-8 would.
  if (isAscii(bytes)) return QString::fromLatin1(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // Any invalid sequence sets hasError, and then the whole input is decoded as Windows-1252, not
  // only the bad part.
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return decodeCp1252(bytes);
}

QByteArray encodeText(QStringView text) { return text.toUtf8(); }

QByteArray cutBounded(QByteArray bytes, int maxBytes) {
  bytes.truncate(cutBoundedLength(bytes, maxBytes));
  return bytes;
}

qsizetype cutBoundedLength(QByteArrayView bytes, int maxBytes) {
  // Bytes that are not valid UTF-8 are cut at exactly maxBytes.
  if (bytes.size() <= maxBytes) return bytes.size();
  qsizetype cut = maxBytes;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  (void)utf8.decode(bytes);
  // Example: the bytes 61 C3 A9 ("a" then "é") with maxBytes 2; bytes[2] is A9, a continuation
  // byte, so cut steps back to 1 and only "a" is kept.
  if (!utf8.hasError()) {
    // Step back over continuation bytes so the cut lands on a character start.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
  }
  return cut;
}

QString asciiUpper(QStringView text) {
  QString result = text.toString();
  for (QChar& c : result) {
    const char16_t u = c.unicode();
    // Only a..z change, so the length and every non-ASCII letter stay as they are.
    if (u >= u'a' && u <= u'z') c = QChar(static_cast<char16_t>(u - (u'a' - u'A')));
  }
  return result;
}
