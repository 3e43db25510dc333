#pragma once

// A temporary data folder and settings file per test, and catalogue fixtures built with the
// catalogue tool's own code from a readable description.

#include "catalogue/model.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

class TempData {
 public:
  TempData();
  // The XDG data folder (also exported as XDG_DATA_HOME for the code under test).
  QString dataHome() const { return dir_.path() + QStringLiteral("/data"); }
  // The folder the program keeps its files in: dataHome() + "/Tellvane".
  QString tellvaneDir() const { return dataHome() + QStringLiteral("/Tellvane"); }
  QString settingsPath() const { return dir_.path() + QStringLiteral("/settings.ini"); }
  QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

  // Writes bytes to a file under tellvaneDir() (folder created).
  void writeFile(const QString& name, const QByteArray& bytes) const;
  QByteArray readFile(const QString& name) const;
  bool exists(const QString& name) const;

  // Packs a JSON source (see tools/catalogue_source.h) into tellvaneDir()/channels.dat.
  void writeCatalogue(const QJsonObject& source) const;

 private:
  QTemporaryDir dir_;
};

// A version stamp ("YYYYMMDDhhmm") for a catalogue made `daysAgo` days before now.
QString versionStampDaysAgo(double daysAgo);

// One channel of the JSON source form, with the fields tests usually vary.
QJsonObject channelJson(int id, const QString& name, int bitrate = 128, int genreId = 1, int countryId = 1,
                        const QString& url = QStringLiteral("http://127.0.0.1/stream"));
