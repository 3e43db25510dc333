// libFuzzer target: the metafile readers (ASX, ASF reference, XSPF, RAM, PLS, M3U) behind
// readMetafile.
//
// The first byte picks the hints (content type and address) the rest is read with, so the
// content-first recognition meets misleading types and relative entries meet a base.

#include "catalogue/metafile.h"
#include "catalogue/playlist_file.h"
#include "catalogue/stream_address.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

namespace {

const MetafileHints kHints[] = {
    {},
    {QStringLiteral("video/x-ms-asf"), QStringLiteral("http://h.example/dir/list.asx")},
    {QStringLiteral("audio/x-pn-realaudio"), QStringLiteral("http://h.example/a.ram")},
    {QStringLiteral("text/html; charset=utf-8"), QStringLiteral("https://h.example/x.xspf?q=1")},
    {QStringLiteral("application/octet-stream"), QStringLiteral("not an address")},
};

bool isMetafileKind(MetafileKind kind) {
  switch (kind) {
    case MetafileKind::Asx:
    case MetafileKind::AsfReference:
    case MetafileKind::Xspf:
    case MetafileKind::Ram:
    case MetafileKind::Pls:
    case MetafileKind::M3u: return true;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const MetafileHints& hints = kHints[data[0] % (sizeof(kHints) / sizeof(kHints[0]))];
  const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const MetafileReadResult result = readMetafile(bytes, hints);
  // A metafile has entries and no error; anything else has an error, no entries, and is not
  // claimed to be a metafile unless it is a playlist the engine reads itself (PLS, M3U/HLS).
  FUZZ_CHECK(result.isMetafile() == !result.entries.empty());
  FUZZ_CHECK(result.skipped >= 0);
  if (result.isMetafile())
    FUZZ_CHECK(isMetafileKind(result.kind));
  else
    FUZZ_CHECK(!result.error.isEmpty());
  FUZZ_CHECK(result.entries.size() <= size_t(kMaxMetafileEntries));
  for (const MetafileEntry& entry : result.entries) {
    FUZZ_CHECK(entry.addresses.isEmpty() != entry.nested.isEmpty());
    FUZZ_CHECK(entry.addresses.size() <= kMaxMetafileMirrors);
    QStringList all = entry.addresses;
    if (!entry.nested.isEmpty()) all.append(entry.nested);
    for (const QString& address : all) {
      FUZZ_CHECK(isNetworkStreamAddress(address));
      FUZZ_CHECK(address.size() <= kMaxPlaylistLineBytes);
      for (QChar c : address) FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() != 0x7f);
    }
  }
  // The reading depends on the bytes and hints alone.
  const MetafileReadResult again = readMetafile(bytes, hints);
  FUZZ_CHECK(again.kind == result.kind && again.entries.size() == result.entries.size() &&
             again.error == result.error && again.skipped == result.skipped);
  return 0;
}
