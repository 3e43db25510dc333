#pragma once

// Field splitting shared by every "|"-separated line of the catalogue and the user files.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

using QStringList = QStringList;

// Splits text at each occurrence of separator. A separator at the very end adds no empty
// element; a U+0000 ends the text; limit > 0 caps the number of elements, limit < 0 gives none.
QStringList explode(QStringView separator, QStringView text, int limit = 0);

// The same rule over bytes; the views point into text.
QList<QByteArrayView> explodeBytes(QByteArrayView separator, QByteArrayView text, int limit = 0);
// The same into a list the caller reuses from line to line (cleared first, capacity kept).
void explodeBytesInto(QList<QByteArrayView>& fields, QByteArrayView separator, QByteArrayView text, int limit = 0);

// Lines end at CR LF, lone CR or lone LF; a final line end adds no empty line; NUL ends the text.
QList<QByteArrayView> splitLines(QByteArrayView text);
// The number of lines splitLines would give, without building the list.
qsizetype countLines(QByteArrayView text);

// Reads the lines of a text one at a time by the rules of splitLines, so a caller can check
// each line before it looks at the next (nothing is sized from a line count).
class LineReader {
 public:
  explicit LineReader(QByteArrayView text);
  bool next(QByteArrayView& line);

 private:
  const char* p_;
  const char* end_;
};

// Base64 (RFC 4648 alphabet) with every character outside the alphabet and "=" skipped.
QByteArray decodeBase64Text(QByteArrayView text);
// The same into out, which has room for text.size() / 4 * 3 bytes; returns the length. out may
// be text.data() itself (or lie before it): the writes never overtake the reads.
qsizetype decodeBase64Into(QByteArrayView text, char* out);
inline QByteArray decodeBase64Text(QStringView text) { return decodeBase64Text(QByteArrayView(text.toLatin1())); }
