/*
 * Finds the list row whose decoded channel name contains a text, mapping rows to channels through
 * visibleIndex.
 */
#include "browse/search_scan.h"

#include "catalogue/text_codec.h"

#include <algorithm>

bool rowTextMatches(QStringView rowText, QStringView text, bool matchCase) {
  if (matchCase) return rowText.contains(text, Qt::CaseSensitive);
  return asciiUpper(rowText).contains(asciiUpper(text), Qt::CaseSensitive);
}

int findChannelRow(const CatalogueModel& model, int rowCount, int start, QStringView text, bool matchCase,
                   bool downOption) {
  // Never read past the rows the index holds, whatever count the caller passes.
  const int rows = std::min<int>(rowCount, static_cast<int>(model.visibleIndex.size()));
  // Uppercased once here, so each row only uppercases its own name.
  const QString wanted = matchCase ? text.toString() : asciiUpper(text);
  auto matches = [&](int row) {
    const int position = model.visibleIndex[static_cast<size_t>(row)];
    // An index entry pointing outside channels counts as no match and is not read.
    if (position < 0 || position >= static_cast<int>(model.catalogue.channels.size())) return false;
    const QString name = decodeText(model.catalogue.channels[static_cast<size_t>(position)].name);
    return matchCase ? name.contains(wanted, Qt::CaseSensitive) : asciiUpper(name).contains(wanted, Qt::CaseSensitive);
  };
  start = std::max(start, 0);
  if (!downOption) {
    for (int row = start; row < rows; ++row)
      if (matches(row)) return row;
  } else {
    // With no rows, min gives -1 and the loop never runs; a start past the end begins at the last
    // row.
    for (int row = std::min(start, rows - 1); row >= 0; --row)
      if (matches(row)) return row;
  }
  return -1;
}
