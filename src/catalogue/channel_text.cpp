#include "catalogue/channel_text.h"

#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>

namespace channel_text_slots {

std::atomic<Slot*> gChunks[kSlotLimit >> kChunkBits];

namespace {

using Block = QTypedArrayData<char>;

constexpr uint32_t kChunkSlots = 1u << kChunkBits;

// Slots handed back, linked through longSize, and the first never handed out. Slot 0 stands for
// "no slot" and is never handed out.
std::mutex gMutex;
uint32_t gFreeHead = 0;
uint32_t gNextNew = 1;

}  // namespace

// A slot for one share of a block, with its first count; throws std::bad_alloc when all are in use.
uint32_t makeSlot(QArrayData* block, uintptr_t start, uint32_t texts) {
  uint32_t slot = 0;
  {
    std::lock_guard lock(gMutex);
    if (gFreeHead != 0) {
      slot = gFreeHead;
      gFreeHead = slotAt(slot).longSize;
    } else {
      if (gNextNew == kSlotLimit) throw std::bad_alloc();
      std::atomic<Slot*>& chunk = gChunks[gNextNew >> kChunkBits];
      if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Slot[kChunkSlots](), std::memory_order_release);
      slot = gNextNew++;
    }
  }
  Slot& at = slotAt(slot);
  at.longSize = 0;
  at.block = block;
  at.start = start;
  at.texts.store(texts, std::memory_order_relaxed);
  if (block) block->ref();
  return slot;
}

void freeSlot(uint32_t slot) noexcept {
  Slot& at = slotAt(slot);
  if (QArrayData* block = std::exchange(at.block, nullptr)) {
    // Adopted by a DataPointer, whose destructor drops the reference and frees the block with
    // the last one, exactly as a QByteArray's would.
    QByteArray::DataPointer adopted(static_cast<Block*>(block), reinterpret_cast<char*>(block) + at.start, 0);
  }
  std::lock_guard lock(gMutex);
  at.longSize = gFreeHead;
  gFreeHead = slot;
}

}  // namespace channel_text_slots

namespace {

namespace text_slots = channel_text_slots;

uintptr_t addressOf(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Offsets below 16 MiB fit a text's offset field; a buffer is cut into spans of that size, one
// slot each.
constexpr unsigned kSpanBits = 24;

// What a run's slot counts until bind: far above any number of texts a run makes, so texts
// dropped before bind never bring the count to zero.
constexpr uint32_t kHeld = 1u << 31;

}  // namespace

ChannelText::ChannelText(const QByteArray& bytes) {
  if (bytes.isNull()) return;
  if (bytes.isEmpty()) {
    bits_ = kEmpty;
    return;
  }
  if (quint64(bytes.size()) > std::numeric_limits<uint32_t>::max())
    throw std::length_error("a channel text is limited to 4 GiB");
  QByteArray& source = const_cast<QByteArray&>(bytes);  // only its block pointer is read
  QArrayData* block = source.data_ptr().d_ptr();
  if (!block) {  // no block to share: a block of its own
    *this = ChannelText(QByteArray(bytes.constData(), bytes.size()));
    return;
  }
  const uint32_t size = uint32_t(bytes.size());
  const uint32_t slot = text_slots::makeSlot(block, addressOf(bytes.constData()) - addressOf(block), 1);
  text_slots::slotAt(slot).longSize = size;
  bits_ = pack(slot, 0, size);
}

QByteArray ChannelText::toByteArray() const {
  const uint32_t s = slot();
  if (!s) return isNull() ? QByteArray() : QByteArray("", 0);
  auto* block = static_cast<QTypedArrayData<char>*>(text_slots::slotAt(s).block);
  block->ref();
  return QByteArray(QByteArray::DataPointer(block, const_cast<char*>(data()), size()));
}

ChannelTextRun::ChannelTextRun(qsizetype bufferSize) {
  const size_t spans = bufferSize > 0 ? (size_t(bufferSize - 1) >> kSpanBits) + 1 : 0;
  parts_.reserve(spans);
  for (size_t k = 0; k < spans; ++k)
    parts_.push_back({text_slots::makeSlot(nullptr, 0, kHeld), 0, uint64_t(k) << kSpanBits});
}

ChannelTextRun::~ChannelTextRun() {
  for (const Part& part : parts_) settle(part, nullptr, 0);
}

ChannelText ChannelTextRun::textAt(uint32_t offset, uint32_t size) {
  ChannelText text;
  if (size == 0) return text;
  if (size < ChannelText::kLongSize) {
    Part& part = parts_[offset >> kSpanBits];
    ++part.texts;
    text.bits_ = ChannelText::pack(part.slot, offset & ChannelText::kOffsetMask, size);
    return text;
  }
  parts_.reserve(parts_.size() + 1);
  const uint32_t slot = text_slots::makeSlot(nullptr, 0, kHeld);
  text_slots::slotAt(slot).longSize = size;
  parts_.push_back({slot, 1, offset});
  text.bits_ = ChannelText::pack(slot, 0, size);
  return text;
}

void ChannelTextRun::bind(QByteArray& buffer) {
  if (parts_.empty()) return;
  if (!buffer.data_ptr().d_ptr()) buffer = QByteArray(buffer.constData(), buffer.size());  // bytes of its own
  QArrayData* block = buffer.data_ptr().d_ptr();
  const uintptr_t bufferStart = block ? addressOf(buffer.constData()) - addressOf(block) : 0;
  for (const Part& part : parts_) settle(part, block, bufferStart);
  parts_.clear();
}

// Trades the run's hold on a slot for the texts made in it: frees the slot when none is left,
// else gives it its block.
void ChannelTextRun::settle(const Part& part, QArrayData* block, uintptr_t bufferStart) noexcept {
  text_slots::Slot& at = text_slots::slotAt(part.slot);
  // Wraps as the count would: the texts dropped before now were already taken off it.
  const uint32_t texts = at.texts.load(std::memory_order_relaxed) + part.texts - kHeld;
  if (texts == 0) {
    text_slots::freeSlot(part.slot);
    return;
  }
  if (block) {
    block->ref();
    at.block = block;
    at.start = bufferStart + part.from;
  }
  at.texts.store(texts, std::memory_order_release);
}
