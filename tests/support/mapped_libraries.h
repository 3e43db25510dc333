#pragma once

// The files mapped into this process (shared libraries among them), from /proc/self/maps.

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

inline QSet<QString> mappedFiles() {
  QSet<QString> files;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return files;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (const int path = line.indexOf('/'); path >= 0) files.insert(QString::fromLocal8Bit(line.mid(path)));
  return files;
}

// Whether a file whose name starts with namePrefix (say "libmpv.so") is mapped.
inline bool libraryMapped(const QString& namePrefix) {
  for (const QString& path : mappedFiles())
    if (path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).startsWith(namePrefix)) return true;
  return false;
}
