#pragma once

// ChannelText: one 8-bit text of a channel record, in 8 bytes (a QByteArray takes 24): the five
// texts of a million records are, after the texts themselves, the largest part of a load.
//
// A text shares a QByteArray block as QByteArray copies do, but through a numbered slot: the
// slot holds the block and where in it the slot starts, and the text keeps only the slot's
// number, its own offset from the slot's start and its size. The texts of a slot are counted on
// the slot, so a million texts read from one entry share a handful of slots. A text is never
// changed in place, only replaced. Null and empty-but-not-null stay apart, as in QByteArray.

#include <QByteArray>
#include <QByteArrayView>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace channel_text_slots {

struct Slot {
  std::atomic<uint32_t> texts{0};  // the texts that use the slot; the last one frees it
  uint32_t longSize = 0;           // the size of a long text (which has a slot of its own); free: the next free slot
  QArrayData* block = nullptr;     // one reference, dropped when the slot is freed
  uintptr_t start = 0;             // from the block's header to the slot's first byte
};

inline constexpr unsigned kChunkBits = 12;
inline constexpr uint32_t kSlotLimit = 1u << 24;
// Slots are made a chunk at a time and never move, so a text reads its slot without a lock.
extern std::atomic<Slot*> gChunks[kSlotLimit >> kChunkBits];

inline Slot& slotAt(uint32_t slot) noexcept {
  return gChunks[slot >> kChunkBits].load(std::memory_order_relaxed)[slot & ((1u << kChunkBits) - 1)];
}

// Called by the text that dropped the slot's last count: drops the block reference and hands the
// slot out again.
void freeSlot(uint32_t slot) noexcept;

}  // namespace channel_text_slots

class ChannelText {
 public:
  ChannelText() noexcept = default;  // null
  // Implicit, so a record's text is assigned from a QByteArray like one. Shares the array's
  // block; bytes without a block of their own (QByteArray::fromRawData) are copied.
  ChannelText(const QByteArray& bytes);                             // NOLINT(google-explicit-constructor)
  ChannelText(const char* text) : ChannelText(QByteArray(text)) {}  // NOLINT(google-explicit-constructor)
  ChannelText(const ChannelText& other) noexcept : bits_(other.bits_) {
    if (const uint32_t s = slot()) channel_text_slots::slotAt(s).texts.fetch_add(1, std::memory_order_relaxed);
  }
  ChannelText(ChannelText&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
  ChannelText& operator=(const ChannelText& other) noexcept {
    ChannelText copy(other);
    return *this = std::move(copy);
  }
  ChannelText& operator=(ChannelText&& other) noexcept {
    if (this != &other) {
      release();
      bits_ = std::exchange(other.bits_, 0);
    }
    return *this;
  }
  ~ChannelText() { release(); }

  // A QByteArray sharing the block (no copy of the bytes).
  QByteArray toByteArray() const;
  operator QByteArray() const { return toByteArray(); }  // NOLINT(google-explicit-constructor)
  QByteArrayView view() const noexcept { return QByteArrayView(data(), size()); }

  const char* data() const noexcept {
    if (const uint32_t s = slot()) {
      const channel_text_slots::Slot& at = channel_text_slots::slotAt(s);
      return reinterpret_cast<const char*>(at.block) + at.start + offset();
    }
    return bits_ == kEmpty ? "" : nullptr;
  }
  const char* constData() const noexcept { return data(); }
  qsizetype size() const noexcept {
    const uint32_t n = uint32_t(bits_ & kSizeMask);
    return n == kLongSize ? qsizetype(channel_text_slots::slotAt(slot()).longSize) : qsizetype(n);
  }
  bool isEmpty() const noexcept { return (bits_ & kSizeMask) == 0; }
  bool isNull() const noexcept { return bits_ == 0; }
  // The block the bytes lie in (nullptr for null and empty texts): texts in the same block stay
  // where they are while any share of it lives.
  const void* blockId() const noexcept {
    const uint32_t s = slot();
    return s ? channel_text_slots::slotAt(s).block : nullptr;
  }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }

  friend bool operator==(const ChannelText& a, const ChannelText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const ChannelText& a, const QByteArray& b) noexcept { return a.view() == QByteArrayView(b); }
  friend bool operator==(const ChannelText& a, const char* b) noexcept { return a.view() == QByteArrayView(b); }

 private:
  friend class ChannelTextRun;

  // bits_: slot (24 bits, 0 for null and empty), offset from the slot's start (24), size (16;
  // kLongSize: the slot's longSize).
  static constexpr unsigned kSlotShift = 40;
  static constexpr unsigned kOffsetShift = 16;
  static constexpr uint64_t kOffsetMask = (uint64_t(1) << (kSlotShift - kOffsetShift)) - 1;
  static constexpr uint64_t kSizeMask = 0xFFFF;
  static constexpr uint32_t kLongSize = 0xFFFF;
  static constexpr uint64_t kEmpty = uint64_t(1) << kOffsetShift;  // size 0 without a slot

  static uint64_t pack(uint32_t slot, uint64_t offset, uint32_t size) noexcept {
    return uint64_t(slot) << kSlotShift | offset << kOffsetShift | (size < kLongSize ? size : kLongSize);
  }
  uint32_t slot() const noexcept { return uint32_t(bits_ >> kSlotShift); }
  uint64_t offset() const noexcept { return (bits_ >> kOffsetShift) & kOffsetMask; }
  void release() noexcept {
    if (const uint32_t s = slot())
      if (channel_text_slots::slotAt(s).texts.fetch_sub(1, std::memory_order_acq_rel) == 1)
        channel_text_slots::freeSlot(s);
  }

  uint64_t bits_ = 0;
};

Q_DECLARE_TYPEINFO(ChannelText, Q_RELOCATABLE_TYPE);

// The texts of many records written one after another into one buffer that still moves before
// it reaches its final place (the entry parser compacts them to the front of the entry, then
// shrinks it). Each is made by textAt as it is written and may be copied or dropped at once, but
// is read only after bind(buffer), which makes all of them shares of the buffer's block in one
// step per slot instead of one per text.
class ChannelTextRun {
 public:
  // For texts lying below bufferSize in the buffer.
  explicit ChannelTextRun(qsizetype bufferSize);
  ChannelTextRun(const ChannelTextRun&) = delete;
  ChannelTextRun& operator=(const ChannelTextRun&) = delete;
  // Texts never bound stay unreadable (dropping them is still safe).
  ~ChannelTextRun();

  // size 0 gives a null text. Throws std::bad_alloc when no slot is left.
  ChannelText textAt(uint32_t offset, uint32_t size);
  // Once, after the buffer's last move.
  void bind(QByteArray& buffer);

 private:
  struct Part {
    uint32_t slot;
    uint32_t texts;  // made by textAt; counted here, added to the slot's count by settle
    uint64_t from;   // where the slot starts in the buffer
  };
  void settle(const Part& part, QArrayData* block, uintptr_t bufferStart) noexcept;

  std::vector<Part> parts_;  // one per span of the buffer, then one per long text
};
