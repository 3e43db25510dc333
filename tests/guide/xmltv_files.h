#pragma once

// XMLTV files written by the tests, one shape each, and the folder a guide goes into.

#include "guide/guide_import.h"

#include <zlib.h>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

// Failures print texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// gzip's format, as guide servers send it (one member).
inline QByteArray gzipped(const QByteArray& data) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

// UTC seconds of a UTC date and time.
inline qint64 utc(int year, int month, int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
}

// A <programme> with the given attribute texts; stop "" leaves the attribute out.
inline QByteArray programmeXml(const QByteArray& channel, const QByteArray& start, const QByteArray& stop,
                               const QByteArray& title, const QByteArray& inside = {}) {
  return "<programme start=\"" + start + "\"" + (stop.isEmpty() ? QByteArray() : " stop=\"" + stop + "\"") +
         " channel=\"" + channel + "\"><title lang=\"en\">" + title + "</title>" + inside + "</programme>\n";
}

inline QByteArray guideXml(const QByteArray& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"test\">\n" + body + "</tv>\n";
}

// A guide folder and the XMLTV files imported into it.
class GuideFolder {
 public:
  QString path() const { return dir_.path() + QStringLiteral("/guide"); }
  QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

  QString write(const QString& name, const QByteArray& bytes) const {
    QFile out(file(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {};
    return out.fileName();
  }

  GuideImportResult import(const QByteArray& bytes, const GuideImportOptions& options = {}) const {
    return importGuide(write(QStringLiteral("guide.xml"), bytes), path(), options);
  }

  // What the folder holds besides the guide itself (leftovers of an import).
  QStringList others() const {
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("guide.sqlite"));
    return names;
  }

 private:
  QTemporaryDir dir_;
};
