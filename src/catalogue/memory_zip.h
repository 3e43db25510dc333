#pragma once

// Read-only ZIP access to an archive held in memory (minizip's unzip API over our own I/O
// functions), so the decrypted catalogue never touches the disk.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

// Asks the kernel to back a large fresh buffer with huge pages: the load writes each of its big
// buffers once, front to back, and a 4 KiB page fault for every page was a third of its time.
// Only a hint (nothing happens where transparent huge pages are off).
void preferHugePages(void* data, size_t size);

// What reading one entry gave.
struct EntryRead {
  QByteArray text;
  // The entry declares more than the caller allows (nothing was allocated), cannot be opened,
  // or its data ends or fails to inflate before its declared size: text then holds what
  // inflated before the fault.
  bool damaged = false;
};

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

  // What the current entry declares it inflates to; nothing when its header cannot be read.
  std::optional<quint64> declaredSize() const;

  // Whole content of the current entry, inflated straight into the returned buffer. An entry
  // that declares more than maxBytes is damaged and nothing is allocated for it; a CRC
  // mismatch is ignored and the text used as read.
  EntryRead readEntry(quint64 maxBytes);
  // The current entry inflated a piece at a time through a small buffer, each piece handed to
  // take, up to maxBytes in all: for what needs to see an entry once but not to hold it.
  void scanEntry(quint64 maxBytes, const std::function<void(QByteArrayView)>& take);

  struct Stream {
    QByteArrayView data;
    quint64 pos = 0;
  };

 private:
  Stream stream_;
  void* handle_ = nullptr;  // unzFile
};
