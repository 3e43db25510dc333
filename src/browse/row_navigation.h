#pragma once

// Next and previous channel over the visible list: the rows the window shows, in their order.

enum class RowStep { Previous = -1, Next = 1 };

// The row one step from currentRow in a visible list of rowCount rows (the count
// buildVisibleIndex returned), or -1 when there is none: the list is empty, or the step would
// leave it (the list does not wrap around). With no current row (-1), Next gives the first row
// and Previous the last.
int neighbourRow(int rowCount, int currentRow, RowStep step);
