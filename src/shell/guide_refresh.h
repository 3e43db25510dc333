#pragma once

// The guide's refresh, as the work thread runs it: each place a guide comes from is fetched
// (a remote one with a conditional GET against its last copy, so an unchanged guide costs a
// 304), then all of them are imported together into the one guide (guide/guide_import.h). A
// source that fails keeps its last copy and is told; one whose new copy cannot be read is
// imported from its last copy instead; the guide in place stays whenever no new one could be
// made. The service's guide missing (404) is no failure: the service simply has none.

#include "catalogue/playlist_sources.h"
#include "guide/guide_sources.h"

#include <QString>
#include <QStringList>
#include <vector>

struct WorkProgress;

// Guides are larger than anything else the program fetches; the import bounds what they unpack.
inline constexpr qint64 kMaxGuideDownloadBytes = qint64{2} << 30;

// One place a guide comes from.
struct GuideFeed {
  QString name;      // as messages name it
  QString location;  // an http(s) address or a local file
  bool fromService = false;
};

// In the order their programmes win: the user's sources, each playlist source's x-tvg-url
// addresses (several may be given, comma-separated), the service's guide at serviceGuideUrl
// (none when empty). An address already listed is asked once.
std::vector<GuideFeed> guideFeeds(const GuideSources& sources, const PlaylistSources& playlists,
                                  const QString& serviceGuideUrl);

struct GuideRefreshResult {
  QStringList problems;         // one sentence each, for the user
  QStringList serviceProblems;  // the same for the service's guide
  bool cancelled = false;
  bool guideChanged = false;  // a new guide is in place (or none is left): open it again
  qint64 channels = 0;        // in the new guide
  qint64 programmes = 0;
};

// Runs on the work thread; guideFolder holds guide.sqlite and the copies (guide_sources.h).
GuideRefreshResult refreshGuide(const std::vector<GuideFeed>& feeds, const QString& guideFolder,
                                WorkProgress& progress);
