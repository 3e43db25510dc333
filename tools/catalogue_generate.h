#pragma once

// Synthetic catalogues of any size for tests and benchmarks.

#include "catalogue_source.h"

#include <QJsonObject>
#include <cstdint>

// A realistic source in the JSON form of catalogue_source.h: mixed-case names, some non-ASCII,
// all three categories, varied ratings and flag counters. Same seed, same channels; the
// version stamp is the current time, so the catalogue is never outdated.
QJsonObject generateCatalogueSource(int channels, uint32_t seed = 1);
// The same channels as generateCatalogueSource, straight to entry texts: no JSON between, so a
// catalogue of a million channels is made in seconds.
CatalogueSource generateCatalogueEntries(int channels, uint32_t seed = 1);
