#pragma once

// Sorting the channel array in place by one of the five list columns.

#include "catalogue/model.h"

#include <cstdint>

// Process-wide sort state: the direction of the next sort and the column of the last request.
struct SortState {
  bool sort_toggle = false;
  int32_t sort_column = 0;
};

// Sorts positions 0..highest of info.channels by column (0 name, 1 genre, 2 rating, 3 bitrate,
// 4 comment) in the direction state.sort_toggle gives, then inverts sort_toggle; a column
// above 4 sorts nothing and keeps the toggle. Always sets state.sort_column to column.
void SortChannels(TInfo& info, int32_t highest, uint32_t column, SortState& state);
