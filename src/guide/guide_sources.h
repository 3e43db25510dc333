#pragma once

// Where guides come from besides the service and the playlists, and what the last refresh
// fetched. The user's XMLTV sources (a name and an address or a file each) and the age after
// which the guide is refreshed at start are kept in guidesources.json in the data folder. Each
// remote guide's last fetched copy lies in "<guide folder>/sources/", listed with its ETag and
// Last-Modified in fetched.json there, so the next refresh only asks whether it changed. Both
// files are written atomically.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr char kGuideSourcesFileName[] = "guidesources.json";
inline constexpr int kDefaultGuideMaxAgeHours = 24;
inline constexpr int kMaxGuideSources = 32;

struct GuideSource {
  QString name;
  QString location;  // an http(s) address or a local file path (.xml or .xml.gz)
  bool isRemote() const;
};

struct GuideSources {
  std::vector<GuideSource> list;  // in the order their programmes win
  int maxAgeHours = kDefaultGuideMaxAgeHours;
};

// The sources in dataFolder; defaults when there is no file. A damaged file gives the defaults
// and says so in error.
GuideSources readGuideSources(const QString& dataFolder, QString* error = nullptr);
bool writeGuideSources(const GuideSources& sources, const QString& dataFolder, QString* error);

struct FetchedGuide {
  QString location;  // the address it was fetched from
  QString file;      // its copy's name in fetchedGuidesFolder
  QByteArray etag;   // as the server sent them, for the next request's If-None-Match
  QByteArray lastModified;
};

struct FetchedGuides {
  std::vector<FetchedGuide> list;
  QDateTime refreshed;   // UTC; the last refresh that went through (invalid: never)
  QStringList imported;  // the files the guide in place was imported from, in order
  const FetchedGuide* find(const QString& location) const;
};

// "<guide folder>/sources".
QString fetchedGuidesFolder(const QString& guideFolder);
// The copy's file name for an address (the same address always gets the same name).
QString fetchedGuideFileName(const QString& location);
// What fetched.json lists; empty when there is none or it is damaged (everything is fetched anew).
FetchedGuides readFetchedGuides(const QString& guideFolder);
bool writeFetchedGuides(const FetchedGuides& fetched, const QString& guideFolder, QString* error);

// Whether the guide is due at start: never refreshed, or longer ago than maxAgeHours.
bool isGuideStale(const FetchedGuides& fetched, int maxAgeHours, const QDateTime& nowUtc);
