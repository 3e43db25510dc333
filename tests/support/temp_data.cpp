/*
 * Gives each test a private temporary folder whose data subfolder becomes XDG_DATA_HOME, so the
 * code under test reads and writes there. The file helpers work under tellvaneDir().
 * writeCatalogue turns a JSON description into a packed channels.dat through the same parsing and
 * packing code the catalogue tool uses. The two free functions build fixture values.
 */
#include "support/temp_data.h"

#include "catalogue_source.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <stdexcept>

TempData::TempData() {
  // Thrown before the environment changes, so a test without its folder never redirects the data
  // location.
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
  QDir().mkpath(dataHome());
  // The variable is process-wide and nothing here restores it, so the most recently made TempData
  // wins.
  qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
}

void TempData::writeFile(const QString& name, const QByteArray& bytes) const {
  QDir().mkpath(tellvaneDir());
  QFile file(tellvaneDir() + QLatin1Char('/') + name);
  // A short write also counts as a failure.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write test file");
}

QByteArray TempData::readFile(const QString& name) const {
  QFile file(tellvaneDir() + QLatin1Char('/') + name);
  // A missing or unreadable file reads as an empty array, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempData::exists(const QString& name) const { return QFile::exists(tellvaneDir() + QLatin1Char('/') + name); }

void TempData::writeCatalogue(const QJsonObject& source) const {
  QString error;
  const auto parsed = catalogueSourceFromJson(source, &error);
  if (!parsed) throw std::runtime_error(error.toStdString());
  writeFile(QStringLiteral("channels.dat"), packCatalogue(*parsed));
}

QString versionStampDaysAgo(double daysAgo) {
  // Example: 1.5 days is 129600000 ms back, and the result keeps the minute while dropping the
  // seconds.
  const qint64 msecs = static_cast<qint64>(daysAgo * 86400000.0);
  return QDateTime::currentDateTime().addMSecs(-msecs).toString(QStringLiteral("yyyyMMddHHmm"));
}

QJsonObject channelJson(int id, const QString& name, int bitrate, int genreId, int countryId, const QString& url) {
  return QJsonObject{{"id", id},
                     {"name", name},
                     {"url", url},
                     {"bitrate", bitrate},
                     {"type_id", 1},
                     {"homepage", "http://example.org/"},
                     {"country_id", countryId},
                     {"genre_id", genreId},
                     {"comment", "comment"},
                     {"rating", 0},
                     {"rated", 0},
                     {"workfine", 0},
                     {"notworking", 0},
                     {"wrong", 0},
                     {"duplicate", 0},
                     {"spam", 0}};
}
