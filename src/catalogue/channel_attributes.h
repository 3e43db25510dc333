#pragma once

// What a playlist says about a channel beyond name and address: guide id and name, logo, group,
// country and language, and the request headers its stream needs. Kept for user and playlist
// channels in a file of their own beside userdef.dat (whose format stays as it is), keyed by
// channel id; the channel record itself stays as small as it is.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <utility>

// Request headers an address needs: the player sends them, export writes them back.
struct StreamHeaders {
  QByteArray userAgent;                              // "User-Agent", "" when the default
  QByteArray referrer;                               // "Referer"
  QList<std::pair<QByteArray, QByteArray>> others;  // any other header (Origin, Cookie, ...), in order
  bool isEmpty() const { return userAgent.isEmpty() && referrer.isEmpty() && others.isEmpty(); }
  bool operator==(const StreamHeaders&) const = default;
};

struct ChannelAttributes {
  QString tvgId;        // the guide's channel id
  QString tvgName;      // the guide's channel name
  QString tvgLogo;      // logo address
  QString groupTitle;   // the playlist's group, also when it is not a catalogue genre
  QString tvgCountry;
  QString tvgLanguage;
  StreamHeaders headers;
  // Further "#EXTVLCOPT:" options (without the prefix, e.g. "http-reconnect=true"), written back
  // on export as they came.
  QList<QString> playerOptions;
  bool isEmpty() const {
    return tvgId.isEmpty() && tvgName.isEmpty() && tvgLogo.isEmpty() && groupTitle.isEmpty() &&
           tvgCountry.isEmpty() && tvgLanguage.isEmpty() && headers.isEmpty() && playerOptions.isEmpty();
  }
  bool operator==(const ChannelAttributes&) const = default;
};

// Channel id -> attributes; only channels that have some are present.
using ChannelAttributeMap = std::unordered_map<int32_t, ChannelAttributes>;
