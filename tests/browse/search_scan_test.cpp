/*
 * Checks findChannelRow, which looks for a text among the first rows of a model's visible index
 * and returns the matching row or -1, and checks asciiUpper. modelWithRows puts a hidden channel
 * before each shown one, so row k holds channel position 2k+1, and a scan that confused rows with
 * positions would fail. One table of cases covers direction, start row and case matching. The
 * other tests cover an empty model and a row count larger than the index.
 */
#include "browse/search_scan.h"
#include "catalogue/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A model whose visible rows show these names, in this order; one hidden channel lies between
// so rows and positions differ.
CatalogueModel modelWithRows(const std::vector<QString>& names) {
  CatalogueModel model;
  for (const QString& name : names) {
    Channel hidden;
    hidden.name = "hidden tv";
    model.catalogue.channels.push_back(hidden);
    Channel shown;
    shown.name = name.toUtf8();
    model.catalogue.channels.push_back(shown);
    // Row k maps to position 2k+1; for example, row 2, "TV Polska", is channel 5.
    model.visibleIndex.push_back(static_cast<int32_t>(model.catalogue.channels.size()) - 1);
  }
  return model;
}

struct ScanCase {
  const char* label;
  int start;
  const char* text;
  bool matchCase;
  bool down;
  // The expected row, or -1 when no row matches.
  int found;
};

// Rows: 0 "alpha tv", 1 "Bravo", 2 "TV Polska", 3 "Äpfel", 4 "äpfel tv".
const ScanCase kCases[] = {
    {"fresh search toward the end", 0, "tv", false, false, 0},
    {"next match further down", 1, "tv", false, false, 2},
    {"after the last match", 5, "tv", false, false, -1},
    {"match case", 1, "tv", true, false, 4},
    {"capitals with match case", 0, "TV", true, false, 2},
    {"down from a fresh start tests row 0 only", 0, "Bravo", false, true, -1},
    {"down from further below", 4, "Bravo", false, true, 1},
    {"down from beyond the end starts at the last row", 99, "TV", false, true, 4},
    {"a start before row 0 begins at row 0", -1, "alpha", false, false, 0},
    {"a start before row 0, down", -1, "alpha", false, true, 0},
    {"only a to z fold: ä does not find Ä", 0, "äpfel", false, false, 4},
    {"ä with capitals", 0, "ÄPFEL", false, false, 3},
    {"nothing matches", 0, "zulu", false, false, -1},
};

}  // namespace

TEST(SearchScan, FindsTheRowInEitherDirection) {
  const CatalogueModel model =
      modelWithRows({"alpha tv", "Bravo", "TV Polska", QString::fromUtf8("Äpfel"), QString::fromUtf8("äpfel tv")});
  for (const ScanCase& c : kCases) {
    SCOPED_TRACE(c.label);
    // 5 is the number of visible rows the scan may look at.
    EXPECT_EQ(findChannelRow(model, 5, c.start, QString::fromUtf8(c.text), c.matchCase, c.down), c.found);
  }
}

TEST(SearchScan, AnEmptyListFindsNothing) {
  const CatalogueModel model;
  EXPECT_EQ(findChannelRow(model, 0, 0, u"tv", false, false), -1);
  EXPECT_EQ(findChannelRow(model, 0, 0, u"tv", false, true), -1);
}

TEST(SearchScan, NeverReadsBeyondTheRowsOfTheIndex) {
  const CatalogueModel model = modelWithRows({"alpha", "beta"});
  EXPECT_EQ(findChannelRow(model, 50, 0, u"gamma", false, false), -1);
  // The call claims 50 rows but the index holds two, so a start of 40 scanning down begins at row
  // 1 and finds "beta" there.
  EXPECT_EQ(findChannelRow(model, 50, 40, u"beta", false, true), 1);
}

TEST(SearchScan, UpperCasesOnlyAsciiLetters) {
  // Non-ASCII letters such as ä, ß and é stay as they are.
  EXPECT_EQ(asciiUpper(u"abc xyz äß é 1"), QString::fromUtf8("ABC XYZ äß é 1"));
}
