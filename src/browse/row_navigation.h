#pragma once

// Next and previous channel: moving through the rows the list shows, whatever filter made them.

// The row after (forward) or before current among visibleCount rows; -1 when there is none.
// With no current row (-1) forward starts at the first row and backward at the last. Past the
// last row forward wraps to the first, before the first backward wraps to the last, so the
// keys keep cycling through a short list.
int NextRow(int visibleCount, int current, bool forward);
