#pragma once

// The model as JSON, after the program's own load sequence.

#include "catalogue/cipher.h"
#include "catalogue/model.h"

#include <QJsonObject>
#include <QString>

struct DumpOptions {
  QString cataloguePath;
  QString favoritesPath;  // optional
  QString userdefPath;    // optional
  CatalogueKeys keys;
};

// Runs resetModel, favourites, user channels and loadCatalogueFile; returns the JSON document
// (versionStamp, versionDate, countries, genres, highestUserId, channels, error). ok is false when a
// load step failed.
QJsonObject dumpCatalogue(const DumpOptions& options, bool* ok);
QJsonObject modelToJson(const CatalogueModel& model);
