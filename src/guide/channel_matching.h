#pragma once

// Which guide channel a list channel is: by its tvg-id, else by its name. Pure functions over
// the guide's channel list; the index is built once per guide, so a whole catalogue is matched
// in one pass of hash lookups.

#include "guide/guide_types.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The name as a matching key: case folded, accents removed, a leading country tag ("DE:",
// "UK |") and bracketed parts ("(720p)", "[Geo-blocked]") dropped, trailing quality and
// time-shift marks ("HD", "FHD", "UHD", "4K", "SD", "+1", "1080p") dropped, and what is left
// reduced to its letters and digits ("Das Erste HD" and "das-erste" are both "daserste").
// A name that is nothing but such marks keeps them.
QString normaliseChannelName(QStringView name);

// The guide's channels indexed for matching. Build it once after a guide is opened.
class GuideChannelIndex {
 public:
  explicit GuideChannelIndex(const std::vector<GuideChannel>& channels);

 private:
  friend std::optional<QString> matchGuideChannel(QStringView, QStringView, QStringView, const GuideChannelIndex&);
  struct Entry {
    QString id;
    QStringList countries;  // lower-case two-letter codes the id or display names carry
  };
  std::vector<Entry> entries_;
  QHash<QString, int> byId_;
  QHash<QString, int> byFoldedId_;
  QHash<QString, std::vector<int>> byName_;  // normalised display name -> entries, guide order
};

// The guide channel id for a list channel: its tvg-id as it is, then ignoring case; else its
// name's normalised form against every display name. When several guide channels have that
// name, country (a two-letter code, any case; "" when unknown) narrows them to those whose id
// ends in ".<country>" or whose display names carry it; a channel carrying no country is kept
// as a fallback. The first remaining in guide order wins; none when nothing matches.
std::optional<QString> matchGuideChannel(QStringView tvgId, QStringView name, QStringView country,
                                         const GuideChannelIndex& guideChannels);

// The two-letter code (upper case) of a country the catalogue names in English words
// ("Germany" -> "DE"); "" when no country has that name.
QString countryCodeOfName(QStringView name);
