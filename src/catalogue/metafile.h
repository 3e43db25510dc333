#pragma once

// Metafiles: the small files a stream address often leads to instead of the stream itself (ASX
// with its .wax/.wvx variants, ASF reference files, XSPF, RAM, PLS and M3U). readMetafile says
// what a fetched resource is, from its content first (servers send these as text/plain, text/html
// or application/octet-stream as often as under their own types) with the content type and the
// address's extension as hints, and lists its entries.
//
// The files come from anywhere, so reading is bounded (size, entries, line length), markup is
// read without a DTD or any entity beyond XML's own, and only network addresses
// (catalogue/stream_address.h) are kept; relative ones are resolved against the metafile's URL.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

// A resource larger than this is not read as a metafile (a caller fetching one needs at most
// this many bytes plus one to tell).
inline constexpr qsizetype kMaxMetafileBytes = 4 * 1024 * 1024;
// Entries beyond this many are dropped (counted in skipped).
inline constexpr int kMaxMetafileEntries = 1000;
// Addresses beyond this many in one entry are dropped (counted in skipped).
inline constexpr int kMaxMetafileMirrors = 32;

enum class MetafileKind {
  // Metafiles.
  Asx,
  AsfReference,
  Xspf,
  Ram,
  Pls,
  M3u,
  // Everything else.
  Empty,
  TooLarge,
  Html,
  Binary,  // not text: most likely the stream itself
  Other,   // text or markup that names no stream
};

struct MetafileEntry {
  QString title;          // "" when the file gives none
  QString abstract;       // ASX <abstract>, "" otherwise
  QStringList addresses;  // mirrors of one stream, in the order to try them
  QString nested;         // ASX <entryref>: another metafile to fetch (then addresses is empty)
};

struct MetafileReadResult {
  MetafileKind kind = MetafileKind::Other;
  QString title;  // the file's own title, "" when none
  std::vector<MetafileEntry> entries;
  int skipped = 0;  // addresses or entries dropped: not network addresses, too long, over a bound
  QString error;    // why the resource is not a metafile; "" for a metafile

  bool isMetafile() const { return error.isEmpty(); }
};

struct MetafileHints {
  QString contentType;  // as the server sent it ("audio/x-ms-wax; charset=..."), may be ""
  QString url;          // where the bytes came from (relative entries resolve against it), may be ""
};

// Reads a fetched resource. A metafile has at least one entry; anything else has a kind from the
// second group and an error that says what it is.
MetafileReadResult readMetafile(QByteArrayView bytes, const MetafileHints& hints = {});

// "ASX", "XSPF", ... for messages and logs.
QString metafileKindName(MetafileKind kind);
