#pragma once

// ChannelText: one 8-bit text of a channel record. It holds a reference to a QByteArray block
// and the place of its bytes there, in 16 bytes instead of a QByteArray's 24: the five texts of
// a million records are 40 MB smaller. Copies share the block as QByteArray copies do; a text
// is never changed in place, only replaced. Null and empty-but-not-null stay apart, as in
// QByteArray.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <utility>

class ChannelText {
 public:
  ChannelText() noexcept = default;  // null
  // Implicit, so a record's text is assigned from a QByteArray like one. Shares the array's
  // block; bytes without a block of their own (QByteArray::fromRawData) are copied.
  ChannelText(const QByteArray& bytes);                             // NOLINT(google-explicit-constructor)
  ChannelText(const char* text) : ChannelText(QByteArray(text)) {}  // NOLINT(google-explicit-constructor)
  ChannelText(const ChannelText& other) noexcept;
  ChannelText(ChannelText&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)),
        offset_(std::exchange(other.offset_, 0)),
        size_(std::exchange(other.size_, 0)) {}
  ChannelText& operator=(const ChannelText& other) noexcept;
  ChannelText& operator=(ChannelText&& other) noexcept;
  ~ChannelText() { release(); }

  // A QByteArray sharing the block (no copy of the bytes).
  QByteArray toByteArray() const;
  operator QByteArray() const { return toByteArray(); }  // NOLINT(google-explicit-constructor)
  QByteArrayView view() const noexcept { return QByteArrayView(data(), size()); }

  const char* data() const noexcept {
    if (block_) return reinterpret_cast<const char*>(block_) + offset_;
    return offset_ == kEmpty ? "" : nullptr;
  }
  const char* constData() const noexcept { return data(); }
  qsizetype size() const noexcept { return qsizetype(size_); }
  bool isEmpty() const noexcept { return size_ == 0; }
  bool isNull() const noexcept { return !block_ && offset_ != kEmpty; }
  // The block the bytes lie in (nullptr for null and empty texts): texts in the same block stay
  // where they are while any share of it lives.
  const void* blockId() const noexcept { return block_; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size_; }

  friend bool operator==(const ChannelText& a, const ChannelText& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const ChannelText& a, const QByteArray& b) noexcept { return a.view() == QByteArrayView(b); }
  friend bool operator==(const ChannelText& a, const char* b) noexcept { return a.view() == QByteArrayView(b); }

  // For the entry parser, which writes the texts of many records into one buffer before that
  // buffer reaches its final place: a text known only by its offset in the buffer, until
  // bindTo(buffer) makes it a share of the buffer's block. Nothing else is valid on it before.
  static ChannelText pendingAt(uint32_t offset, uint32_t size) noexcept;
  void bindTo(QByteArray& buffer);

 private:
  static constexpr uint32_t kEmpty = 1;  // offset_ of an empty text without a block

  void release() noexcept;

  QArrayData* block_ = nullptr;
  uint32_t offset_ = 0;  // from the block's header to the first byte; without a block 0 (null) or kEmpty
  uint32_t size_ = 0;
};

Q_DECLARE_TYPEINFO(ChannelText, Q_RELOCATABLE_TYPE);
