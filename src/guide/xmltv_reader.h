#pragma once

// XMLTV read as a stream: plain or gzipped (told by its first bytes, not its name), inflated in
// chunks into QXmlStreamReader, each channel and programme handed on as it ends, so a guide of
// any size passes through a bounded amount of memory. Hostile guides stop with a message: a
// document type that declares entities (no DTD or external entity is ever loaded), nesting
// deeper than a guide has, an element or a whole guide larger than its bound, too many
// channels or programmes, damaged gzip, XML that is not well formed or ends early.

#include "guide/guide_types.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

struct XmltvChannel {
  QString id;
  std::vector<GuideDisplayName> displayNames;
  QString icon;
};

struct XmltvProgramme {
  QString channelId;
  qint64 startUtc = 0;
  std::optional<qint64> stopUtc;  // none when the guide gives no stop
  QString title;                  // the first title
  QString subTitle;
  QString description;
  QStringList categories;
  QString episodeXmltvNs;
  QString episodeOnScreen;
  QString icon;
};

// The defaults take any real guide; tests pass small ones.
struct XmltvLimits {
  qint64 maxInflatedBytes = qint64(2) << 30;
  qint64 maxProgrammes = 5'000'000;
  qint64 maxChannels = 200'000;  // distinct channel ids, declared or named by programmes (kept by
                                 // the import, which numbers them)
  int maxDepth = 32;
  qint64 maxElementBytes = 4 << 20;  // a single token (one text, one start tag)
};

struct XmltvHandlers {
  // Each returns "" to go on, or a message that ends the read with it.
  std::function<QString(XmltvChannel&)> channel;
  std::function<QString(XmltvProgramme&)> programme;
  std::function<void(qint64 bytesRead, qint64 bytesTotal)> progress;  // after each chunk of the file
  const std::atomic<bool>* cancel = nullptr;                          // polled between chunks
};

struct XmltvReadResult {
  QString error;  // "" when the whole guide was read
  bool cancelled = false;
  QString generator;      // <tv generator-info-name>
  qint64 programmes = 0;  // handed on
  qint64 channels = 0;    // <channel> elements handed on
  qint64 badTimes = 0;    // programmes skipped for a missing or unreadable start or stop
  qint64 noChannel = 0;   // programmes skipped for a missing channel attribute
};

// Reads source (opened for reading; totalBytes its size for progress, or 0 when unknown).
XmltvReadResult readXmltv(QIODevice& source, qint64 totalBytes, const XmltvLimits& limits,
                          const XmltvHandlers& handlers);
