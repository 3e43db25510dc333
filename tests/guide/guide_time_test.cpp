/*
 * Checks two guide time helpers: parseXmltvTime, which turns XMLTV timestamp texts into UTC
 * seconds or rejects them, and formatLocalTimeRange, which renders a start and stop as local clock
 * times. Expected values come from utc() in xmltv_files.h. The range test depends on the
 * namespace-scope initializer below having set the process zone to Europe/Berlin before any test
 * runs.
 */
#include "guide/guide_time.h"

#include "xmltv_files.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

namespace {

// The local-time cases are Berlin's, with its two clock changes of 2026; set before any test runs.
const bool kBerlin = [] {
  // The overwrite flag replaces any TZ the environment already had, so results do not depend on
  // the machine's zone.
  setenv("TZ", "Europe/Berlin", 1);
  // Makes the C library reread TZ; without it, local conversions could keep the zone read earlier.
  tzset();
  return true;
}();

}  // namespace

TEST(GuideTime, ParsesXmltvTimes) {
  // 01:30 UTC on the spring change day; every accepted row writes this one instant differently,
  // e.g. 07:00 at +0530 minus 5:30 gives 01:30.
  const qint64 at = utc(2026, 3, 29, 1, 30);
  const struct {
    const char* text;
    // nullopt marks text the parser must reject: a nonexistent 29 February, month 13, hour 24, a
    // short digit run, a +1500 offset, a trailing zone name, an unsigned offset, ISO form, or
    // nothing.
    std::optional<qint64> expected;
  } cases[] = {
      {"20260329013000 +0000", at},
      {"20260329013000", at},  // no offset: UTC
      {"202603290130 +0000", at},
      {"20260329070000 +0530", at},
      {"20260328193000 -0600", at},
      {"20260329070000 +05:30", at},
      {"20260329013000Z", at},
      {"  20260329033000   +0200 ", at},
      {"20240229120000 +0000", utc(2024, 2, 29, 12, 0)},
      {"20230229120000 +0000", std::nullopt},
      {"20261329013000 +0000", std::nullopt},
      {"20260329243000 +0000", std::nullopt},
      {"2026032901300 +0000", std::nullopt},
      {"20260329013000 +1500", std::nullopt},
      {"20260329013000 +0000 BST", std::nullopt},
      {"20260329013000 0000", std::nullopt},
      {"2026-03-29T01:30:00Z", std::nullopt},
      {"", std::nullopt},
  };
  // Streaming the text names the failing row.
  for (const auto& c : cases) EXPECT_EQ(parseXmltvTime(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(GuideTime, FormatsRangesInLocalTimeAcrossClockChanges) {
  ASSERT_TRUE(kBerlin);
  // A fixed locale keeps the expected 24-hour texts independent of the system locale.
  const QLocale german(QLocale::German, QLocale::Germany);  // short times as "20:15"
  const struct {
    qint64 start, stop;
    // Abbreviations appear only when start and stop fall in different offsets: 00:30 UTC is 02:30
    // CEST and 01:30 UTC is 02:30 CET, the same clock reading.
    const char* expected;
  } cases[] = {
      {utc(2026, 3, 29, 1, 30), utc(2026, 3, 29, 3, 30), "03:30\u201305:30"},    // after the spring change
      {utc(2026, 10, 25, 1, 30), utc(2026, 10, 25, 3, 30), "02:30\u201304:30"},  // after the autumn change
      {utc(2026, 3, 29, 0, 30), utc(2026, 3, 29, 1, 30), "01:30 CET\u201303:30 CEST"},
      {utc(2026, 10, 25, 0, 30), utc(2026, 10, 25, 1, 30), "02:30 CEST\u201302:30 CET"},
      {utc(2026, 7, 1, 18, 15), utc(2026, 7, 1, 19, 45), "20:15\u201321:45"},
  };
  for (const auto& range : cases)
    EXPECT_EQ(formatLocalTimeRange(range.start, range.stop, german).toStdString(), range.expected);
}
