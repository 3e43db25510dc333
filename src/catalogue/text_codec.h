#pragma once

// The one code-page rule: bytes that are valid UTF-8 decode as UTF-8, any other bytes as
// Windows-1252 (the code page of legacy catalogues). Text the user types is stored as UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString decodeText(QByteArrayView bytes);
QByteArray encodeText(QStringView text);

// Cuts to at most maxBytes, never inside a UTF-8 character of valid UTF-8 text.
QByteArray cutBounded(QByteArray bytes, int maxBytes);

// The program's one case folding: a to z become A to Z, every other character stays as it is
// (names, addresses and player texts compare this way whatever the user's locale).
QString asciiUpper(QStringView text);

// The length cutBounded would keep.
qsizetype cutBoundedLength(QByteArrayView bytes, int maxBytes);
