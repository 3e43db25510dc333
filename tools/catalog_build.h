#pragma once

// tellvane-catalog build: the next channels.dat from a JSON source plus the notices the
// reference service recorded. tellvane-catalog submissions: the channels users submitted.

#include "notice_store.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>

// The source with every channel's rating total and count and its five flag counters raised
// by the recorded notices, and its version set to the stamp of `now` ("yyyyMMddHHmm", local
// time, as the program reads it), or to the minute after `published` when that is not older. Sums beyond the 32-bit
// fields of the catalogue stop at their largest value.
struct FoldedSource {
  QJsonObject source;
  int channelsChanged = 0;
  int unknownIds = 0;  // channels with notices that the source does not hold
};
FoldedSource foldNotices(const QJsonObject& source, const std::map<int32_t, ChannelNoticeTotals>& totals,
                         const QDateTime& now, const QString& published = {});
// The stamp of the catalogue at path (empty when there is none), and the stamp a new build
// made at `now` takes after it.
QString publishedStamp(const QString& cataloguePath);
QString nextStamp(const QDateTime& now, const QString& published);

// Command-line entry points; args start with the program name, as QCoreApplication gives them.
int runCatalogBuild(const QStringList& args);
int runCatalogSubmissions(const QStringList& args);
