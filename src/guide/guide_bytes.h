#pragma once

// An XMLTV file's bytes as XML: inflated when the file starts as gzip does (several gzip members
// follow each other), passed on as they are otherwise, a chunk at a time and bounded in how much
// it unpacks. The reader parses them; the guide build of the catalogue tool copies them.

#include <zlib.h>
#include <QByteArray>
#include <QIODevice>
#include <QString>

// "12 MiB", "3 KiB", "100 bytes".
QString guideSizeText(qint64 bytes);

class GuideBytes {
 public:
  GuideBytes(QIODevice& source, qint64 maxInflated) : source_(source), maxInflated_(maxInflated) {}
  ~GuideBytes();
  GuideBytes(const GuideBytes&) = delete;
  GuideBytes& operator=(const GuideBytes&) = delete;

  qint64 fileBytesRead() const { return fileRead_; }
  const QString& error() const { return error_; }

  // The next piece of XML; empty at the end or on an error (then error() says which).
  QByteArray next();

 private:
  bool fill();
  QByteArray plainSome();
  bool startInflate();
  QByteArray inflateSome();

  QIODevice& source_;
  const qint64 maxInflated_;
  QByteArray input_;
  qsizetype consumed_ = 0;
  qint64 fileRead_ = 0;
  qint64 inflated_ = 0;
  z_stream stream_{};
  bool started_ = false, gzip_ = false, inflating_ = false, memberEnded_ = false, finished_ = false;
  QString error_;
};
