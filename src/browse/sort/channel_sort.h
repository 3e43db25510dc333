#pragma once

// Sorting the channel list by one of the five list columns: the one header the rest of the
// program includes from this folder.

#include "catalogue/model.h"

#include <cstdint>
#include <memory>

// What a sort keeps from one click to the next (defined in rank_cache.h).
class SortScratch;

// Process-wide sort state: the direction of the next sort and the column of the last request.
struct SortState {
  bool descending = false;
  int32_t column = 0;
  // Made on the first sort. Keeps the ranks of the text columns, so that sorting one of them
  // reads no text. The ranks check themselves against the channels on every sort (a changed,
  // added or removed channel is noticed), so callers never have to tell it about changes; 4 bytes
  // per channel per text column.
  std::shared_ptr<SortScratch> scratch;
};

// Sorts list positions 0..highest of catalogue (catalogue.order; the records stay where they are) by
// column (0 name, 1 genre, 2 rating, 3 bitrate, 4 comment) in the direction state.descending
// gives, then inverts descending; a column above 4 sorts nothing and keeps the toggle. Always
// sets state.column to column.
void sortChannels(Catalogue& catalogue, int32_t highest, uint32_t column, SortState& state);

// Works out, ahead of the first click on it, the ranks of a text column that has none, on a
// thread of its own and one column at a time. Copies the texts it needs now (shallow copies, on
// the calling thread) and never touches catalogue afterwards. True while there is more to do: call it
// again (a moment later) to take over the ranks made and start on the next column. A sort that
// needs ranks still being made waits for them: they are the work it would otherwise do itself.
bool prepareTextRanks(const Catalogue& catalogue, SortState& state);

// Waits for the ranks prepareTextRanks is making and takes them over (a benchmark times the
// first click after them; the program never needs to wait).
void finishTextRanks(SortState& state);
