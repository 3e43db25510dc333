#pragma once

// The working buffers of a sort: raw blocks reused from step to step, and the entries they hold.

#include "catalogue/memory_zip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace sorting {

// A buffer of trivial elements, never zero-filled. Within one sort it is reused from step to
// step: it grows when a step needs more, and shrinking keeps the part already touched (a realloc
// to a smaller size), so a later step that fits in it takes no fresh pages.
template <typename T>
class SortBuffer {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t));

 public:
  T* take(size_t count) {
    if (count > capacity_) {
      release();
      data_.reset(static_cast<T*>(std::malloc(count * sizeof(T))));
      if (!data_) throw std::bad_alloc();
      preferHugePages(data_.get(), count * sizeof(T));
      capacity_ = count;
    }
    return data_.get();
  }

  void shrinkTo(size_t count) {
    if (count == 0) return release();
    if (count >= capacity_) return;
    if (void* kept = std::realloc(data_.get(), count * sizeof(T))) {
      (void)data_.release();
      data_.reset(static_cast<T*>(kept));
      capacity_ = count;
    }
  }

  void release() {
    data_.reset();
    capacity_ = 0;
  }

 private:
  struct Free {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Free> data_;
  size_t capacity_ = 0;
};

// A byte buffer taken as room for count entries of one kind.
template <typename Entry>
Entry* entryBuffer(SortBuffer<std::byte>& buffer, size_t count) {
  static_assert(std::is_trivially_copyable_v<Entry> && alignof(Entry) <= alignof(std::max_align_t));
  return reinterpret_cast<Entry*>(buffer.take(count * sizeof(Entry)));
}

// The rating sort's entry. Packed to 12 bytes: the rating sort's two buffers are the largest a
// number sort takes (a rank or bitrate entry is one 8-byte integer); making a column's ranks
// shrinks its buffers to this much a channel for the steps that follow.
#pragma pack(push, 4)
struct DoubleEntry {
  double key;
  int32_t pos;
};
#pragma pack(pop)
static_assert(sizeof(DoubleEntry) == 12);

}  // namespace sorting
