#pragma once

// Synthetic catalogues of any size for tests and benchmarks.

#include <QJsonObject>
#include <cstdint>

// A realistic source in the JSON form of catalogue_source.h: mixed-case names, some non-ASCII,
// all three categories, varied ratings and flag counters. Same seed, same channels; the
// version stamp is the current time, so the catalogue is never outdated.
QJsonObject GenerateCatalogueSource(int channels, uint32_t seed = 1);
