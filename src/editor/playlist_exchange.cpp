#include "editor/playlist_exchange.h"

#include "catalogue/stream_address.h"
#include "catalogue/text_codec.h"
#include "editor/user_channel_edit.h"

#include <QStringList>

namespace {

QString categoryName(int category) {
  switch (category) {
    case kGroupRadio: return QStringLiteral("Radio");
    case kGroupVideo: return QStringLiteral("Video");
    default: return QStringLiteral("TV");
  }
}

QString countText(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

}  // namespace

PlaylistImportResult importPlaylistEntries(Catalogue& catalogue, const std::vector<PlaylistEntry>& entries,
                                           int category, int unusable) {
  PlaylistImportResult result;
  for (const PlaylistEntry& entry : entries) {
    const QString url = QString::fromUtf8(entry.url).trimmed();
    if (!isNetworkStreamAddress(url)) {
      ++result.unplayable;
      continue;
    }
    if (findDuplicateUrl(catalogue, url) >= 0) {
      ++result.duplicates;
      continue;
    }
    Channel fields;
    fields.category = category;
    fields.name = cutBounded(encodeText(entry.name.trimmed()), kMaxNameBytes);
    fields.url = encodeText(url);
    fields.playerType = kTypeMediaPlayer;
    fields.genreId = entry.group.isEmpty() ? 0 : genreIdByName(catalogue, entry.group);
    if (fields.genreId != 0)
      fields.genre = nameById(fields.genreId, catalogue.genres);
    else
      fields.comment = cutBounded(encodeText(entry.group), kMaxNameBytes);
    appendUserChannel(catalogue, fields);
    ++result.added;
  }

  result.summary = result.added == 0 ? QStringLiteral("No channels added.")
                                     : QStringLiteral("Added %1 to %2.")
                                           .arg(countText(result.added, "channel", "channels"), categoryName(category));
  QStringList skipped;
  if (result.duplicates > 0) skipped << QStringLiteral("%1 already in the list").arg(result.duplicates);
  if (result.unplayable > 0) skipped << QStringLiteral("%1 not a network stream").arg(result.unplayable);
  if (unusable > 0) skipped << QStringLiteral("%1 unusable").arg(unusable);
  if (!skipped.isEmpty()) result.summary += QStringLiteral("\nSkipped: ") + skipped.join(QStringLiteral(", ")) + u'.';
  return result;
}

std::vector<PlaylistEntry> playlistEntriesOf(const Catalogue& catalogue, const std::vector<int32_t>& positions) {
  std::vector<PlaylistEntry> entries;
  entries.reserve(positions.size());
  for (const int32_t position : positions) {
    if (position < 0 || static_cast<size_t>(position) >= catalogue.channels.size()) continue;
    const Channel& channel = catalogue.channels[static_cast<size_t>(position)];
    entries.push_back({decodeText(channel.name), channel.url, decodeText(channel.genre)});
  }
  return entries;
}

std::vector<int32_t> favoritePositions(const Catalogue& catalogue) {
  std::vector<int32_t> positions;
  forEachInListOrder(catalogue, [&](size_t i) {
    if (catalogue.channels[i].favorited == 1) positions.push_back(static_cast<int32_t>(i));
  });
  return positions;
}
