#pragma once

// Parsers of the six catalogue entries. Each fills its part of the model; a malformed line
// stops the entry (what was parsed before stays) and is reported by its 1-based line number.

#include "catalogue/model.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

struct EntryError {
  QString entry;  // e.g. "tv.dat"
  int line = 0;   // 1-based
};

// Strict decimal 32-bit integer: optional sign, then digits.
std::optional<int32_t> ParseInt32(QByteArrayView text);
// Decimal with "." as separator, whatever the user's locale.
std::optional<double> ParseDouble(QByteArrayView text);

bool ParseVersionEntry(QByteArrayView text, Catalogue& info);
std::optional<int> ParseNamedListEntry(QByteArrayView text, QList<CatalogueName>& out);
// Also refreshes the genre text of the channels already in the array.
std::optional<int> ParseGenresEntry(QByteArrayView text, Catalogue& info);
// lineCount: CountLines(text) when the caller has it already, else -1.
std::optional<int> ParseChannelEntry(QByteArrayView text, int32_t groupId, CatalogueModel& model,
                                     qsizetype lineCount = -1);
