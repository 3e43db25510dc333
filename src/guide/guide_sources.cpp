/*
 * Reads and writes two small JSON files: the user's guide sources in the data folder, and the
 * record of fetched copies in the guide folder's "sources" subfolder. Writes make the folder first
 * and then go through writeFileAtomically. Reads fall back to defaults on a missing, oversized or
 * unparsable file, and only readGuideSources reports the damage. A fetched copy's file name is
 * derived from its address with SHA-1, and readFetchedGuides keeps only entries whose file matches
 * that derived name.
 */
#include "guide/guide_sources.h"

#include "catalogue/atomic_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr char kFetchedFileName[] = "fetched.json";
// Larger files are not ours: they are not read.
constexpr qint64 kMaxListBytes = 1 << 20;

// Returns empty bytes for a missing, unreadable or oversized file. Only *missing tells the first
// case apart; it is set before the open is tried.
QByteArray readSmallFile(const QString& path, bool* missing) {
  QFile file(path);
  *missing = !file.exists();
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxListBytes) return {};
  return file.readAll();
}

bool writeIn(const QString& folder, const QString& name, const QJsonObject& root, QString* error) {
  if (!QDir().mkpath(folder)) {
    if (error) *error = QCoreApplication::translate("GuideSources", "Cannot create %1").arg(folder);
    return false;
  }
  return writeFileAtomically(folder + QLatin1Char('/') + name, QJsonDocument(root).toJson(QJsonDocument::Indented),
                             error);
}

}  // namespace

bool GuideSource::isRemote() const {
  return location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

GuideSources readGuideSources(const QString& dataFolder, QString* error) {
  GuideSources sources;
  const QString path = dataFolder + QLatin1Char('/') + QString::fromLatin1(kGuideSourcesFileName);
  bool missing = false;
  const QByteArray bytes = readSmallFile(path, &missing);
  // Without a file the defaults apply and no error is given. An oversized or unreadable file
  // reaches the damaged branch below.
  if (missing) return sources;
  const QJsonDocument document = QJsonDocument::fromJson(bytes);
  if (!document.isObject()) {
    if (error)
      *error = QCoreApplication::translate("GuideSources", "The guide source list %1 is damaged; it is read as empty.")
                   .arg(path);
    return sources;
  }
  const QJsonObject root = document.object();
  // An absent or non-integer value gives the default of 24, and a negative one becomes 0. With 0,
  // isGuideStale always returns true.
  sources.maxAgeHours = std::max(0, root.value(QLatin1String("maxAgeHours")).toInt(kDefaultGuideMaxAgeHours));
  for (const QJsonValue& value : root.value(QLatin1String("sources")).toArray()) {
    const QJsonObject item = value.toObject();
    GuideSource source{item.value(QLatin1String("name")).toString(), item.value(QLatin1String("location")).toString()};
    // Entries without a location are skipped; after 32 kept entries the rest are dropped, and the
    // kept ones stay in file order.
    if (!source.location.isEmpty() && static_cast<int>(sources.list.size()) < kMaxGuideSources)
      sources.list.push_back(std::move(source));
  }
  return sources;
}

bool writeGuideSources(const GuideSources& sources, const QString& dataFolder, QString* error) {
  QJsonArray list;
  for (const GuideSource& source : sources.list)
    list.append(QJsonObject{{"name", source.name}, {"location", source.location}});
  return writeIn(dataFolder, QString::fromLatin1(kGuideSourcesFileName),
                 QJsonObject{{"maxAgeHours", sources.maxAgeHours}, {"sources", list}}, error);
}

const FetchedGuide* FetchedGuides::find(const QString& location) const {
  for (const FetchedGuide& guide : list)
    if (guide.location == location) return &guide;
  return nullptr;
}

QString fetchedGuidesFolder(const QString& guideFolder) { return guideFolder + QStringLiteral("/sources"); }

// The 40 hex digits of the SHA-1 are cut to 24, then ".xmltv" is appended.
QString fetchedGuideFileName(const QString& location) {
  return QString::fromLatin1(QCryptographicHash::hash(location.toUtf8(), QCryptographicHash::Sha1).toHex().left(24)) +
         QStringLiteral(".xmltv");
}

FetchedGuides readFetchedGuides(const QString& guideFolder) {
  FetchedGuides fetched;
  bool missing = false;
  const QJsonDocument document = QJsonDocument::fromJson(readSmallFile(
      fetchedGuidesFolder(guideFolder) + QLatin1Char('/') + QString::fromLatin1(kFetchedFileName), &missing));
  const QJsonObject root = document.object();
  // A missing or unparsable time leaves refreshed invalid, which isGuideStale treats as never
  // refreshed.
  fetched.refreshed = QDateTime::fromString(root.value(QLatin1String("refreshed")).toString(), Qt::ISODate);
  for (const QJsonValue& value : root.value(QLatin1String("imported")).toArray()) fetched.imported << value.toString();
  for (const QJsonValue& value : root.value(QLatin1String("fetched")).toArray()) {
    const QJsonObject item = value.toObject();
    FetchedGuide guide{item.value(QLatin1String("location")).toString(), item.value(QLatin1String("file")).toString(),
                       item.value(QLatin1String("etag")).toString().toLatin1(),
                       item.value(QLatin1String("lastModified")).toString().toLatin1()};
    // Only a name of our making: the copy lies in the folder, nowhere else.
    if (!guide.location.isEmpty() && guide.file == fetchedGuideFileName(guide.location))
      fetched.list.push_back(std::move(guide));
  }
  return fetched;
}

bool writeFetchedGuides(const FetchedGuides& fetched, const QString& guideFolder, QString* error) {
  QJsonArray list;
  for (const FetchedGuide& guide : fetched.list)
    list.append(QJsonObject{{"location", guide.location},
                            {"file", guide.file},
                            {"etag", QString::fromLatin1(guide.etag)},
                            {"lastModified", QString::fromLatin1(guide.lastModified)}});
  QJsonObject root{{"fetched", list}, {"imported", QJsonArray::fromStringList(fetched.imported)}};
  // refreshed is written in UTC and left out when invalid, so reading the file back gives an
  // invalid time again.
  if (fetched.refreshed.isValid()) root.insert("refreshed", fetched.refreshed.toUTC().toString(Qt::ISODate));
  return writeIn(fetchedGuidesFolder(guideFolder), QString::fromLatin1(kFetchedFileName), root, error);
}

bool isGuideStale(const FetchedGuides& fetched, int maxAgeHours, const QDateTime& nowUtc) {
  if (!fetched.refreshed.isValid()) return true;
  // With maxAgeHours 24, a refresh 23 hours ago is fresh and one exactly 24 hours ago is stale. A
  // refresh time later than nowUtc also counts as stale.
  return fetched.refreshed.secsTo(nowUtc) >= qint64{maxAgeHours} * 3600 || fetched.refreshed > nowUtc;
}
