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
  // Made on the first sort; keeps the key and order buffers so that later sorts of an array of
  // about the same size neither allocate nor fault in fresh pages.
  std::shared_ptr<SortScratch> scratch;
};

// Sorts positions 0..highest of info.channels by column (0 name, 1 genre, 2 rating, 3 bitrate,
// 4 comment) in the direction state.descending gives, then inverts descending; a column
// above 4 sorts nothing and keeps the toggle. Always sets state.column to column.
void SortChannels(Catalogue& info, int32_t highest, uint32_t column, SortState& state);
