// libFuzzer target: the M3U/PLS reader and writer, and the reader of userattr.dat.
//
// The first byte picks the reader. A playlist's entries keep their bounds, and written out and
// read again they give the same names and addresses; an attributes text that reads is written
// and must read again unchanged.

#include "catalogue/channel_attribute_file.h"
#include "catalogue/playlist_file.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool hasControl(QByteArrayView bytes) {
  return std::any_of(bytes.begin(), bytes.end(),
                     [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; });
}

void checkPlaylist(QByteArrayView bytes) {
  const PlaylistReadResult read = parsePlaylist(bytes);
  FUZZ_CHECK(read.skipped >= 0);
  FUZZ_CHECK(read.error.isEmpty() || read.entries.empty());
  if (read.kind != PlaylistKind::Channels) FUZZ_CHECK(!read.error.isEmpty());
  FUZZ_CHECK(read.entries.size() <= size_t(kMaxPlaylistEntries));
  for (const PlaylistEntry& entry : read.entries) {
    const QByteArray name = entry.name.toUtf8();
    FUZZ_CHECK(!name.isEmpty() && name.size() <= 255 && !name.contains('|') && !hasControl(name));
    FUZZ_CHECK(!entry.url.isEmpty() && entry.url.size() <= kMaxPlaylistLineBytes && entry.url.contains("://"));
    for (char c : entry.url) FUZZ_CHECK(static_cast<unsigned char>(c) > 0x20 && c != 0x7f && c != '|');
    const ChannelAttributes& a = entry.attributes;
    for (const QString* text : {&a.tvgId, &a.tvgName, &a.tvgLogo, &a.tvgCountry, &a.tvgLanguage, &a.groupTitle})
      FUZZ_CHECK(text->size() <= kMaxPlaylistAttributeBytes);
    FUZZ_CHECK(a.headers.others.size() <= kMaxPlaylistAttributes && a.playerOptions.size() <= kMaxPlaylistAttributes);
    FUZZ_CHECK(!hasControl(a.headers.userAgent) && !hasControl(a.headers.referrer));
    for (const auto& [headerName, value] : a.headers.others)
      FUZZ_CHECK(!headerName.isEmpty() && !hasControl(headerName) && !hasControl(value));
  }
  const PlaylistReadResult again = parsePlaylist(writeM3u(read.entries, read.guideUrl));
  FUZZ_CHECK(again.error.isEmpty() && again.entries.size() == read.entries.size());
  for (size_t i = 0; i < read.entries.size(); ++i) {
    FUZZ_CHECK(again.entries[i].url == read.entries[i].url);
    FUZZ_CHECK(again.entries[i].name == read.entries[i].name);
  }
}

void checkAttributeText(QByteArrayView bytes) {
  const ChannelAttributeMap map = parseChannelAttributeText(bytes);
  std::vector<int32_t> ids;
  for (const auto& [id, attributes] : map) {
    FUZZ_CHECK(!attributes.isEmpty());
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  // Written back, a line can grow (an invalid UTF-8 byte becomes U+FFFD): the check stays clear
  // of the line bound.
  if (bytes.size() < kMaxAttributeLineBytes / 3)
    FUZZ_CHECK(parseChannelAttributeText(channelAttributeFileText(map, ids)) == map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  if (data[0] % 2 == 0)
    checkPlaylist(bytes);
  else
    checkAttributeText(bytes);
  return 0;
}
