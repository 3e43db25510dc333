/*
 * Builds the MPRIS2 Metadata map from an MprisTrack. The channel key becomes a D-Bus object path
 * that serves as the track id, and the stream title is split into artist and song.
 */
#include "desktop/mpris_metadata.h"

#include <QDBusObjectPath>

namespace {

// The MPRIS2 path meaning no track, used when no channel is chosen.
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

QString trackPath(const QString& key) {
  // An object path element holds only [A-Za-z0-9_].
  QString element;
  // Non-ASCII letters and digits are replaced too, because isLetterOrNumber alone would accept
  // them; e.g. the key "fm-1 Ä" gives the element "fm_1__".
  for (QChar c : key) element += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' ? c : QChar(u'_');
  return QStringLiteral("/net/tellvane/Tellvane/channel/") + element;
}

}  // namespace

StreamTitleParts splitStreamTitle(const QString& streamTitle) {
  const QString text = streamTitle.trimmed();
  const qsizetype at = text.indexOf(QLatin1String(" - "));
  // at > 0 rejects a text that starts with " - ". E.g. "Artist - Song - Live" splits at the first
  // dash into "Artist" and "Song - Live".
  if (at > 0) {
    const QString artist = text.left(at).trimmed();
    const QString title = text.mid(at + 3).trimmed();
    if (!artist.isEmpty() && !title.isEmpty()) return {artist, title};
  }
  return {QString(), text};
}

QVariantMap mprisMetadata(const MprisTrack& track) {
  QVariantMap map;
  map.insert(QStringLiteral("mpris:trackid"),
             QVariant::fromValue(QDBusObjectPath(track.channelKey.isEmpty() ? kNoTrack : trackPath(track.channelKey))));
  // Without a channel the map holds only the no-track id.
  if (track.channelKey.isEmpty()) return map;
  const StreamTitleParts parts = splitStreamTitle(track.nowPlaying);
  map.insert(QStringLiteral("xesam:title"), parts.title.isEmpty() ? track.channelName : parts.title);
  if (!parts.artist.isEmpty()) map.insert(QStringLiteral("xesam:artist"), QStringList{parts.artist});
  map.insert(QStringLiteral("xesam:album"), track.channelName);
  if (!track.artUrl.isEmpty()) map.insert(QStringLiteral("mpris:artUrl"), track.artUrl);
  return map;
}
