#pragma once

// The shared libraries mapped into this process, from /proc/self/maps.

#include <QByteArray>
#include <QFile>
#include <QString>

// The path of the first mapped file whose name starts with namePrefix (say "libmpv.so");
// empty when none is mapped.
inline QString MappedLibraryPath(const QByteArray& namePrefix) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const int path = line.indexOf('/');
    if (path >= 0 && line.mid(line.lastIndexOf('/') + 1).startsWith(namePrefix))
      return QString::fromLocal8Bit(line.mid(path));
  }
  return {};
}

inline bool LibraryMapped(const QByteArray& namePrefix) { return !MappedLibraryPath(namePrefix).isEmpty(); }
