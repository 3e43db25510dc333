#pragma once

// The one way the program and its tools replace a file: the bytes go to a temporary file beside
// it, which is renamed over the old file only after every write, the flush to the disk (fsync)
// and the close succeeded. Any failure removes the temporary file and leaves the old file as it
// was. (QSaveFile is not used: Qt 6.4 commits after a failed buffered flush, so a full disk
// replaced files with empty ones.)

#include <QByteArrayView>
#include <QString>

// Replaces path with bytes. A symbolic link is followed (its target is replaced); an existing
// file keeps its permissions, a new one gets 0666 less the umask. The folder must exist.
// On failure returns false and, when errorText is given, sets it to
// "Cannot write <path>: <the system's reason>".
bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* errorText = nullptr);
