#pragma once

// The Metadata map of the MPRIS2 Player interface, built from what plays.

#include <QString>
#include <QStringList>
#include <QVariantMap>

struct StreamTitleParts {
  QString artist;  // "" when the title names none
  QString title;
};

// Internet radio sends "Artist - Song" as one text; split at the first " - " when both sides
// hold text, else the whole text is the title.
StreamTitleParts splitStreamTitle(const QString& streamTitle);

struct MprisTrack {
  QString channelKey;  // "" when no channel is chosen
  QString channelName;
  QString nowPlaying;
  QString artUrl;
};

// mpris:trackid (always), xesam:title (the song, else the channel name), xesam:artist (when the
// title names one), xesam:album (the channel name), mpris:artUrl (when there is an icon).
QVariantMap mprisMetadata(const MprisTrack& track);
