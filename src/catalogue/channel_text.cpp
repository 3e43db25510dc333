#include "catalogue/channel_text.h"

#include <limits>
#include <stdexcept>

namespace {

using Block = QTypedArrayData<char>;

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace

ChannelText::ChannelText(const QByteArray& bytes) {
  if (bytes.isNull()) return;
  if (bytes.isEmpty()) {
    offset_ = kEmpty;
    return;
  }
  if (quint64(bytes.size()) > std::numeric_limits<uint32_t>::max())
    throw std::length_error("a channel text is limited to 4 GiB");
  QByteArray& source = const_cast<QByteArray&>(bytes);  // only its block pointer is read
  Block* block = source.data_ptr().d_ptr();
  const uintptr_t offset = block ? Address(bytes.constData()) - Address(block) : 0;
  if (!block || offset > std::numeric_limits<uint32_t>::max()) {
    // No block to share, or the bytes lie too far into it: a block of their own.
    *this = ChannelText(QByteArray(bytes.constData(), bytes.size()));
    return;
  }
  block->ref();
  block_ = block;
  offset_ = uint32_t(offset);
  size_ = uint32_t(bytes.size());
}

ChannelText::ChannelText(const ChannelText& other) noexcept
    : block_(other.block_), offset_(other.offset_), size_(other.size_) {
  if (block_) block_->ref();
}

ChannelText& ChannelText::operator=(const ChannelText& other) noexcept {
  ChannelText copy(other);
  return *this = std::move(copy);
}

ChannelText& ChannelText::operator=(ChannelText&& other) noexcept {
  if (this != &other) {
    release();
    block_ = std::exchange(other.block_, nullptr);
    offset_ = std::exchange(other.offset_, 0);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void ChannelText::release() noexcept {
  if (!block_) return;
  // Adopted by a DataPointer, whose destructor drops the reference and frees the block with
  // the last one, exactly as a QByteArray's would.
  QByteArray::DataPointer adopted(static_cast<Block*>(block_), const_cast<char*>(data()), size());
  block_ = nullptr;
}

QByteArray ChannelText::toByteArray() const {
  if (!block_) return isNull() ? QByteArray() : QByteArray("", 0);
  block_->ref();
  return QByteArray(QByteArray::DataPointer(static_cast<Block*>(block_), const_cast<char*>(data()), size()));
}

ChannelText ChannelText::pendingAt(uint32_t offset, uint32_t size) noexcept {
  ChannelText text;
  text.offset_ = offset;
  text.size_ = size;
  return text;
}

void ChannelText::bindTo(QByteArray& buffer) {
  if (block_ || size_ == 0) return;  // already bound, or null or empty
  Block* block = buffer.data_ptr().d_ptr();
  const uintptr_t offset = Address(buffer.constData()) - Address(block) + offset_;
  if (!block || offset > std::numeric_limits<uint32_t>::max()) {
    *this = ChannelText(QByteArray(buffer.constData() + offset_, size_));
    return;
  }
  block->ref();
  block_ = block;
  offset_ = uint32_t(offset);
}
