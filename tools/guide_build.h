#pragma once

// tellvane-catalog guide: the programme guide the service publishes. It takes an XMLTV guide
// (plain or gzipped) and writes a gzipped XMLTV that holds only the guide channels matched to
// catalogue channels, each under its catalogue id, their programmes otherwise as they were.
// Guide channels are matched through an id map file ("guide-id<TAB>catalogue-id" per line; a
// guide channel may serve several catalogue channels) and, for the catalogue channels the map
// does not name, by name and country (guide/channel_matching.h).

#include "catalogue/model.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// guide channel id -> the catalogue ids it is written under, in the order found.
using GuideIdMap = QHash<QString, std::vector<int32_t>>;

// The map file's lines; blank lines and lines starting with "#" are skipped. nullopt (error
// says which line) when a line is not "id<TAB>number".
std::optional<GuideIdMap> readGuideIdMap(const QString& path, QString* error);

struct GuideBuildOptions {
  QString xmltvPath;
  QString outputPath;  // replaced in one step when the build succeeds
  GuideIdMap map;
  const CatalogueModel* catalogue = nullptr;  // when set, its channels the map leaves out are matched by name
};

struct GuideBuildResult {
  QString error;                 // "" when the guide was written
  int guideChannels = 0;         // guide channels written (under one catalogue id or more)
  int catalogueChannels = 0;     // catalogue ids that got a guide channel
  qint64 programmes = 0;         // programme elements written
  int unmatchedChannels = 0;     // guide channels dropped
  qint64 droppedProgrammes = 0;  // programmes of those
};

GuideBuildResult buildServiceGuide(const GuideBuildOptions& options);

// Command-line entry point; args start with the program name.
int runGuideBuild(const QStringList& args);
