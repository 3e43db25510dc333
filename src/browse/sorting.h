#pragma once

// Sorting the channel array in place by one of the five list columns.

#include "catalogue/model.h"

#include <cstdint>
#include <memory>

// Working memory a sort reuses from one click to the next (defined in sorting.cpp).
class SortScratch;

// Process-wide sort state: the direction of the next sort and the column of the last request.
struct SortState {
  bool descending = false;
  int32_t column = 0;
  // Made on the first sort. Keeps the key and order buffers, so that later sorts neither
  // allocate nor fault in fresh pages, and the ranks of the text columns sorted so far, so
  // that sorting one of them again reads no text. The ranks check themselves against the
  // array on every sort (a changed, added or removed channel is noticed), so callers never
  // have to tell it about changes; about 28 bytes per channel per text column sorted.
  std::shared_ptr<SortScratch> scratch;
};

// Sorts positions 0..highest of info.channels by column (0 name, 1 genre, 2 rating, 3 bitrate,
// 4 comment) in the direction state.descending gives, then inverts descending; a column
// above 4 sorts nothing and keeps the toggle. Always sets state.column to column.
void SortChannels(Catalogue& info, int32_t highest, uint32_t column, SortState& state);
