#pragma once

// Imports XMLTV files into the guide folder, merged into one guide. The new guide is written to a file of its own
// beside the old one and renamed over it only when the whole import succeeded, so a failed,
// cancelled or killed import leaves the last good guide in place (and at most leftovers that the
// next import removes). Memory stays bounded whatever the guide's size: the XML is streamed
// (xmltv_reader.h) and everything lands on disk in one transaction.
//
// Programmes are put right on the way in: sorted by start per channel; of two with the same
// channel and start the first in the file is kept; one whose stop is not after its start is
// dropped; one that overlaps the next ends where the next starts; one without a stop ends where
// the next starts, and the last of its channel without a stop is dropped (there is nothing to
// tell how long it runs, and an invented end would show wrong in the grid).
//
// Several files are merged in the order given: a channel is one by its id wherever it is
// declared (its names and icon from the first file that declares it), and a channel's programmes
// come from the first file that has any for it, so the sources the user put first win. The
// bounds hold for the whole guide, not for each file.
//
// Runs on any thread (the caller's worker); one import per folder at a time.

#include "guide/xmltv_reader.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

struct GuideImportOptions {
  QString source;  // kept as the guide's source (GuideInfo::source)
  XmltvLimits limits;
  const std::atomic<bool>* cancel = nullptr;                          // polled between chunks
  std::function<void(qint64 bytesRead, qint64 bytesTotal)> progress;  // of the XMLTV file
};

struct GuideImportResult {
  QString error;  // "" when the new guide replaced the old one
  bool cancelled = false;
  qint64 channels = 0;    // in the new guide
  qint64 programmes = 0;  // in the new guide
  // Programmes read but not kept, and those changed:
  qint64 badTimes = 0;         // start or stop missing or unreadable
  qint64 noChannel = 0;        // no channel attribute
  qint64 notAfterStart = 0;    // stop at or before start
  qint64 duplicates = 0;       // same channel and start as one before
  qint64 noStopAtEnd = 0;      // the last of a channel, without a stop
  qint64 overlapsTrimmed = 0;  // stop moved back to the next start
  qint64 stopsFilled = 0;      // no stop, given the next start
  qint64 shadowed = 0;         // for a channel an earlier file already gave programmes
  int failedFile = -1;         // the file (index) error is about; -1 when it is about none
};

GuideImportResult importGuide(const QStringList& xmltvPaths, const QString& guideFolder,
                              const GuideImportOptions& options = {});
inline GuideImportResult importGuide(const QString& xmltvPath, const QString& guideFolder,
                                     const GuideImportOptions& options = {}) {
  return importGuide(QStringList{xmltvPath}, guideFolder, options);
}
