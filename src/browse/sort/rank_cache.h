#pragma once

// What a sort keeps from one click to the next: its working buffers (given back after each sort),
// the ranks of the text columns (kept), and the thread that makes a column's ranks ahead of the
// first click on it.

#include "browse/sort/sort_buffer.h"
#include "browse/sort/text_ranks.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>

namespace sorting {

struct ColumnTexts;

// The ranks of one text column being made on a thread of their own.
class RankMaker {
 public:
  explicit RankMaker(ColumnTexts texts);
  ~RankMaker() {
    cancel_.store(true, std::memory_order_relaxed);
    thread_.join();
  }
  RankMaker(const RankMaker&) = delete;
  RankMaker& operator=(const RankMaker&) = delete;

  uint32_t column() const { return column_; }
  bool made() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // The ranks once made (waits for them); invalid ranks when cancelled.
  TextRanks take() { return result_.get(); }

 private:
  uint32_t column_;
  std::atomic<bool> cancel_{false};
  std::future<TextRanks> result_;
  std::thread thread_;
};

}  // namespace sorting

// The state SortState keeps (through a pointer, so that its callers never see these parts).
class SortScratch {
 public:
  sorting::SortBuffer<std::byte> entries;     // the sort entries of whichever kind the column needs
  sorting::SortBuffer<std::byte> spare;       // as many entries again: equal ranges, entries by index
  sorting::SortBuffer<char16_t> text;         // text keys, one after the other
  sorting::SortBuffer<uint32_t> textStart;    // by index in channels: where its key starts in text
  sorting::SortBuffer<uint64_t> keys;         // number keys by index in channels
  sorting::TextRanks ranks[5];                // by column; only the text columns are used
  std::unique_ptr<sorting::RankMaker> maker;  // one column's ranks being made ahead of the first click

  // Given back after each sort: at a million channels they are 20 to 40 MB, and taking them
  // afresh costs a click a few milliseconds.
  void releaseBuffers() {
    entries.release();
    spare.release();
    text.release();
    textStart.release();
    keys.release();
  }

  // The column's ranks, first taking over those made ahead if it has none.
  sorting::TextRanks& ranksOf(uint32_t column) {
    if (!ranks[column].valid && maker && maker->column() == column) {
      ranks[column] = maker->take();
      maker.reset();
    }
    return ranks[column];
  }
};
