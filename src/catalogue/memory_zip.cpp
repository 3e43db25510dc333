/*
 * Serves a ZIP archive held in memory to minizip by filling its 64-bit file-function table with
 * callbacks that all work on the one Stream the MemoryZip owns: the view of the bytes and a read
 * position. The Stream's address is the opaque value, so open hands it back as the file handle,
 * read copies from it and advances pos, seek moves pos within the data, and write, close and error
 * do nothing. A caller makes an entry current with locate, then reads it whole with readEntry or
 * in pieces with scanEntry; both open and close the current entry themselves.
 */
#include "catalogue/memory_zip.h"

#include <unzip.h>

#include <sys/mman.h>
#include <cstdint>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using Stream = MemoryZip::Stream;

// The opaque value is &stream_ from the constructor, so every later callback gets that Stream as
// its handle; the file name is ignored.
voidpf ZCALLBACK openStream(voidpf opaque, const void* /*filename*/, int /*mode*/) { return opaque; }

// Copies at most size bytes from pos and advances pos. Example: 100 bytes of data, pos 90, size 64
// copies 10; with pos at the end it returns 0, the end of data.
uLong ZCALLBACK readStream(voidpf /*opaque*/, voidpf s, void* buf, uLong size) {
  auto* stream = static_cast<Stream*>(s);
  const quint64 total = static_cast<quint64>(stream->data.size());
  if (stream->pos >= total) return 0;
  const quint64 n = std::min<quint64>(size, total - stream->pos);
  std::memcpy(buf, stream->data.data() + stream->pos, n);
  stream->pos += n;
  return static_cast<uLong>(n);
}

// The archive is read-only: a write always reports 0 bytes written.
uLong ZCALLBACK writeStream(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellStream(voidpf /*opaque*/, voidpf s) { return static_cast<Stream*>(s)->pos; }

// Example: SEEK_END with offset 0 puts pos at total. target < base catches an unsigned wrap from a
// huge offset, and target > total refuses a place past the end; both, like an unknown origin,
// return -1 and leave pos as it was.
long ZCALLBACK seekStream(voidpf /*opaque*/, voidpf s, ZPOS64_T offset, int origin) {
  auto* stream = static_cast<Stream*>(s);
  const quint64 total = static_cast<quint64>(stream->data.size());
  quint64 base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = stream->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = total; break;
    default: return -1;
  }
  const quint64 target = base + offset;
  if (target > total || target < base) return -1;
  stream->pos = target;
  return 0;
}

int ZCALLBACK closeStream(voidpf, voidpf) { return 0; }
int ZCALLBACK errorStream(voidpf, voidpf) { return 0; }

}  // namespace

// Rounds the start up and the end down to 2 MiB. Example: data at 0x1F0000, size 0x500000: begin
// 0x200000, end 0x600000, so 4 MiB is advised. A buffer holding no whole huge page gets no advice;
// madvise's result is ignored.
void preferHugePages(void* data, size_t size) {
#if defined(MADV_HUGEPAGE)
  constexpr uintptr_t kHuge = 2 * 1024 * 1024;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
  // Only whole huge pages inside the buffer: the advice must not reach memory it does not own.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

// stream_ is set before its address goes into the table. The object cannot be copied, so that
// address stays valid. If unzOpen2_64 fails, handle_ stays null and every method returns early.
MemoryZip::MemoryZip(QByteArrayView data) : stream_{data, 0} {
  zlib_filefunc64_def funcs{};
  funcs.zopen64_file = openStream;
  funcs.zread_file = readStream;
  funcs.zwrite_file = writeStream;
  funcs.ztell64_file = tellStream;
  funcs.zseek64_file = seekStream;
  funcs.zclose_file = closeStream;
  funcs.zerror_file = errorStream;
  funcs.opaque = &stream_;
  handle_ = unzOpen2_64("memory", &funcs);
}

MemoryZip::~MemoryZip() {
  if (handle_) unzClose(static_cast<unzFile>(handle_));
}

bool MemoryZip::locate(const char* name) {
  // Case sensitivity 2: ASCII letters compare without regard to case.
  return handle_ && unzLocateFile(static_cast<unzFile>(handle_), name, 2) == UNZ_OK;
}

// Reads only the current entry's header; nothing is inflated.
std::optional<quint64> MemoryZip::declaredSize() const {
  if (!handle_) return std::nullopt;
  unz_file_info64 fileInfo{};
  if (unzGetCurrentFileInfo64(static_cast<unzFile>(handle_), &fileInfo, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return std::nullopt;
  return fileInfo.uncompressed_size;
}

// damaged starts true, so each early return reports damage with an empty text. The second size
// bound keeps the cast to qsizetype in range.
EntryRead MemoryZip::readEntry(quint64 maxBytes) {
  EntryRead read;
  read.damaged = true;
  if (!handle_) return read;
  auto* uf = static_cast<unzFile>(handle_);
  unz_file_info64 fileInfo{};
  if (unzGetCurrentFileInfo64(uf, &fileInfo, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return read;
  const quint64 size = fileInfo.uncompressed_size;
  if (size > maxBytes || size > quint64(std::numeric_limits<qsizetype>::max() / 2)) return read;
  if (unzOpenCurrentFile(uf) != UNZ_OK) return read;
  read.text = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
  preferHugePages(read.text.data(), size);
  // In steps, so a fault mid-way leaves the text before it (and where it was found).
  constexpr quint64 kStep = 256 * 1024;
  quint64 done = 0;
  while (done < size) {
    // Each step asks for at most 256 KiB, which fits the unsigned count that unzReadCurrentFile
    // takes.
    const unsigned ask = static_cast<unsigned>(std::min(kStep, size - done));
    const int got = unzReadCurrentFile(uf, read.text.data() + done, ask);
    if (got <= 0) break;  // an inflate error, or the data ends early
    done += static_cast<quint64>(got);
  }
  unzCloseCurrentFile(uf);  // a CRC mismatch reported here is ignored
  read.damaged = done != size;
  if (read.damaged) read.text.truncate(static_cast<qsizetype>(done));
  return read;
}
// Unlike readEntry, it checks no declared size and reports no damage: it stops at maxBytes or at
// the first read that gives nothing or fails. Each piece is a view into one reused buffer, valid
// only during its call to take.
void MemoryZip::scanEntry(quint64 maxBytes, const std::function<void(QByteArrayView)>& take) {
  auto* uf = static_cast<unzFile>(handle_);
  if (!uf || unzOpenCurrentFile(uf) != UNZ_OK) return;
  constexpr unsigned kPiece = 256 * 1024;
  const std::unique_ptr<char[]> piece(new char[kPiece]);
  quint64 done = 0;
  while (done < maxBytes) {
    const int got =
        unzReadCurrentFile(uf, piece.get(), static_cast<unsigned>(std::min<quint64>(kPiece, maxBytes - done)));
    if (got <= 0) break;
    take(QByteArrayView(piece.get(), got));
    done += static_cast<quint64>(got);
  }
  unzCloseCurrentFile(uf);
}
