#pragma once

// Readable catalogue sources and the channels.dat they pack into, for the catalogue tool and
// the test fixtures.
//
// A source is a folder holding the six entry texts (version.dat, countries.dat, genres.dat,
// tv.dat, radio.dat, video.dat; channel names and comments as plain text), or one JSON file:
//
//   { "version": "202612121530",
//     "countries": [{"id": 1, "name": "Germany"}],
//     "genres":    [{"id": 7, "name": "News"}],
//     "tv":    [{"id": 10, "name": "ABC", "url": "http://...", "bitrate": 300, "type_id": 1,
//                "homepage": "http://...", "country_id": 1, "genre_id": 7, "comment": "...",
//                "rating": 13.5, "rated": 3, "workfine": 0, "notworking": 0, "wrong": 0,
//                "duplicate": 0, "spam": 0}],
//     "radio": [...], "video": [...],
//     "raw":   {"tv.dat": "verbatim entry text"},        // optional: replaces a built entry
//     "names": {"tv.dat": "TV.DAT"},                      // optional: name inside the archive
//     "repeat": {"tv.dat": {"text": "\n", "times": 1000}} } // optional: text written that often
//                                                          // (large entries without holding them)
//
// A key that is absent leaves its entry out of the archive.

#include "catalogue/cipher.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct CatalogueEntry {
  QString name;       // name inside the archive
  QByteArray text;    // entry text as stored (names and comments already Base64)
  qint64 repeat = 1;  // the entry holds text this many times over
};

struct CatalogueSource {
  QList<CatalogueEntry> entries;  // archive order
  int compressionLevel = -1;      // zlib's 1 (fastest) to 9 (smallest); -1 its default
};

// Returns std::nullopt and sets error when the source cannot be read.
std::optional<CatalogueSource> readCatalogueSource(const QString& path, QString* error);
std::optional<CatalogueSource> catalogueSourceFromJson(const QJsonObject& json, QString* error);
// Folder form: channel entries carry plain names and comments, which are Base64-encoded here.
std::optional<CatalogueSource> catalogueSourceFromFolder(const QString& folder, QString* error);

// The ZIP archive (deflate) of the entries, built in memory with minizip's zip API.
QByteArray buildCatalogueZip(const CatalogueSource& source);
// buildCatalogueZip, then encrypted with the catalogue cipher: the bytes of channels.dat.
QByteArray packCatalogue(const CatalogueSource& source, const CatalogueKeys& keys = {});
