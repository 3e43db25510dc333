#include "browse/row_navigation.h"

#include <gtest/gtest.h>

TEST(RowNavigation, MovesThroughTheVisibleRowsAndWraps) {
  struct Case {
    int count, current;
    bool forward;
    int expected;
  };
  const Case cases[] = {
      {0, -1, true, -1},  {0, -1, false, -1}, {0, 3, true, -1},   // nothing listed
      {3, -1, true, 0},   {3, -1, false, 2},                       // no row chosen
      {3, 0, true, 1},    {3, 1, true, 2},    {3, 2, true, 0},     // forward, wrapping at the end
      {3, 2, false, 1},   {3, 0, false, 2},                        // backward, wrapping at the start
      {1, 0, true, 0},    {1, 0, false, 0},                        // a single row stays
      {3, 7, true, 0},    {3, 7, false, 2},                        // a row the list no longer has
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextRow(c.count, c.current, c.forward), c.expected)
        << "count " << c.count << " current " << c.current << " forward " << c.forward;
}
