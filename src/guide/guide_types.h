#pragma once

// What the guide answers with. Times are UTC seconds since 1970; a guide channel is named by its
// XMLTV id (the "channel" attribute its programmes carry, a playlist's tvg-id).

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct GuideDisplayName {
  QString name;
  QString lang;  // "" when the guide gives none
};

struct GuideChannel {
  QString id;
  std::vector<GuideDisplayName> displayNames;  // in the guide's order; empty for a channel only
                                               // its programmes name
  QString icon;                                // the first icon's src, "" when none
};

// What a list row or a grid cell shows; the rest is in GuideProgrammeDetails.
struct GuideProgramme {
  qint64 id = 0;  // for details(); valid for this guide file only
  qint64 startUtc = 0;
  qint64 stopUtc = 0;  // after startUtc, at most the next programme's start
  QString title;
  QString subTitle;
};

struct GuideProgrammeDetails {
  QString description;
  QStringList categories;
  QString episodeXmltvNs;   // episode-num system="xmltv_ns" as written ("2.9.0/1")
  QString episodeOnScreen;  // episode-num system="onscreen" as written ("S03E10")
  QString icon;
};

struct NowAndNext {
  std::optional<GuideProgramme> now;   // running at the time asked
  std::optional<GuideProgramme> next;  // the first one starting after it
};

struct GuideSearchHit {
  QString channelId;
  GuideProgramme programme;
};

// Where the guide came from and how its import went.
struct GuideInfo {
  QString source;  // as the caller named it at import (an address, a file)
  qint64 importedAtUtc = 0;
  QString generator;  // <tv generator-info-name>, "" when none
  int channels = 0;
  qint64 programmes = 0;
  qint64 firstStartUtc = 0;  // 0 and 0 for a guide without programmes
  qint64 lastStopUtc = 0;
};
