#pragma once

// Which channels the list shows.

#include "catalogue/model.h"

// The filter predicate; reads only the filter and the channel.
bool passesFilter(const ChannelFilter& filter, const Channel& channel);

// Sizes model.visibleIndex to the channel count and stores, in list order (Catalogue::order),
// the index in channels of every channel that passes; returns how many passed (the list's row
// count).
int buildVisibleIndex(CatalogueModel& model);

// True when any of the five on-flags is on (the "Clear Filter" link shows).
bool anyFilterOn(const ChannelFilter& filter);
