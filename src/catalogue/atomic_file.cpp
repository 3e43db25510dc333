#include "catalogue/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace {

// The file a write to path lands in: symbolic links followed, as an editor would.
QString finalPath(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {  // not expected of a regular file; never spin on it
      errno = EIO;
      return false;
    }
    data += n;
    size -= n;
  }
  return true;
}

// A new file beside target that nobody else has; 0666 less the umask, as the kernel applies it.
int createTemporary(const QByteArray& target, QByteArray* temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(temp->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself durable; the file is already in place, so a failure here is not one
// the caller could act on.
void syncFolderOf(const QByteArray& file) {
  const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomically(const QString& path, QByteArrayView bytes, QString* errorText) {
  const QByteArray target = QFile::encodeName(finalPath(path));
  QByteArray temp;
  int error = 0;
  const int fd = createTemporary(target, &temp);
  if (fd < 0) {
    error = errno;
  } else {
    struct stat old {};
    const bool keepMode = ::stat(target.constData(), &old) == 0;
    if ((keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) || !writeAll(fd, bytes.data(), bytes.size()) ||
        ::fsync(fd) != 0)
      error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) error = errno;
    if (error != 0) ::unlink(temp.constData());
  }
  if (error != 0) {
    if (errorText)
      *errorText = QCoreApplication::translate("AtomicFile", "Cannot write %1: %2").arg(path, qt_error_string(error));
    return false;
  }
  syncFolderOf(target);
  return true;
}
