#pragma once

// Read-only ZIP access to an archive held in memory (minizip's unzip API over our own I/O
// functions), so the decrypted catalogue never touches the disk.

#include <QByteArray>
#include <QByteArrayView>

// Entries that declare more than this are treated as unreadable instead of allocated.
inline constexpr quint64 kMaxEntryBytes = 256ull * 1024 * 1024;

class MemoryZip {
 public:
  // Does not copy: data must outlive this object.
  explicit MemoryZip(QByteArrayView data);
  ~MemoryZip();
  MemoryZip(const MemoryZip&) = delete;
  MemoryZip& operator=(const MemoryZip&) = delete;

  bool isOpen() const { return handle_ != nullptr; }

  // Makes the first entry whose name matches (ASCII letters without regard to case) current.
  bool locate(const char* name);

  // Whole content of the current entry. Empty when the entry cannot be opened or inflated,
  // or declares an absurd size; a CRC mismatch is ignored and the text used as read.
  QByteArray ReadEntryText();

  struct Stream {
    QByteArrayView data;
    quint64 pos = 0;
  };

 private:
  Stream stream_;
  void* handle_ = nullptr;  // unzFile
};
