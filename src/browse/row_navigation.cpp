/*
 * Steps one row through the visible list without wrapping, starting at an end when no row is
 * current.
 */
#include "browse/row_navigation.h"

int neighbourRow(int rowCount, int currentRow, RowStep step) {
  if (rowCount <= 0) return -1;
  if (currentRow < 0 || currentRow >= rowCount) return step == RowStep::Next ? 0 : rowCount - 1;
  const int row = currentRow + static_cast<int>(step);
  return row >= 0 && row < rowCount ? row : -1;
}
