#include "browse/row_navigation.h"
#include "browse/filter_engine.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
  int rows;
  int current;
  RowStep step;
  int expected;
};

TEST(NeighbourRowTest, StepsWithinTheListWithoutWrapping) {
  const StepCase cases[] = {
      {0, -1, RowStep::Next, -1}, {0, -1, RowStep::Previous, -1},  // empty list
      {3, -1, RowStep::Next, 0},  {3, -1, RowStep::Previous, 2},   // nothing selected
      {3, 0, RowStep::Next, 1},   {3, 1, RowStep::Previous, 0},
      {3, 2, RowStep::Next, -1},  {3, 0, RowStep::Previous, -1},  // the ends
      {1, 0, RowStep::Next, -1},  {3, 7, RowStep::Next, 0},       // a row the list lost
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(neighbourRow(c.rows, c.current, c.step), c.expected)
        << c.rows << " rows, current " << c.current << ", step " << static_cast<int>(c.step);
}

TEST(NeighbourRowTest, FollowsTheFilteredList) {
  // Five channels, the radio ones hidden by the TV category: the next row after the first
  // visible one is the second visible one, whatever lies between them in the catalogue.
  CatalogueModel model;
  for (int i = 0; i < 5; ++i) {
    Channel c;
    c.id = i + 1;
    c.category = i % 2 == 0 ? kGroupTv : kGroupRadio;
    c.playerType = kTypeMediaPlayer;
    c.status = kStatusWorkFine;
    model.catalogue.channels.push_back(c);
  }
  model.catalogue.filter.category = kGroupTv;
  const int rows = buildVisibleIndex(model);
  ASSERT_EQ(rows, 3);
  const int next = neighbourRow(rows, 0, RowStep::Next);
  ASSERT_EQ(next, 1);
  EXPECT_EQ(model.catalogue.channels[static_cast<size_t>(model.visibleIndex[1])].id, 3);
  EXPECT_EQ(neighbourRow(rows, 2, RowStep::Next), -1);
}

}  // namespace
