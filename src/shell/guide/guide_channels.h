#pragma once

// Which list channels the grid and the search show, and each one's guide channel. Matching a
// channel costs a little (guide/programme_guide.h keeps each answer), so the views look at a
// bounded number of channels: the favourites, else the rows the list shows.

#include "catalogue/model.h"

#include <QHash>
#include <QString>
#include <vector>

class ProgrammeGuide;

struct GuideListChannel {
  int32_t channelId = 0;
  QString name;
  QString guideId;
};

// Positions in model.catalogue.channels of the favourites in list order, or when there are none
// the first visibleRows rows of the list (model.visibleIndex).
std::vector<int32_t> guideCandidates(const CatalogueModel& model, int visibleRows);

// Of positions, in order, those the guide has a channel for: at most limit, looking at no more
// than scanLimit positions.
std::vector<GuideListChannel> channelsWithGuide(ProgrammeGuide& guide, const CatalogueModel& model,
                                                const std::vector<int32_t>& positions, int limit, int scanLimit = 2000);

// Guide channel id -> the first of those channels that has it.
QHash<QString, GuideListChannel> byGuideId(const std::vector<GuideListChannel>& channels);
