/*
 * Writes the bytes to a temporary sibling that mkstemp makes from path plus ".XXXXXX", then
 * renames it over path. Every failure removes the temporary, puts the path, the failed step and
 * the strerror text into *error, and returns false.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
  // errno is read first, because unlink and the string building can change it before strerror sees
  // it.
  auto fail = [&](const std::string& what, const std::string& temp) {
    const int code = errno;
    if (!temp.empty()) ::unlink(temp.c_str());
    if (error) *error = path + ": " + what + ": " + std::strerror(code);
    return false;
  };
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail("cannot create a temporary file", {});
  // mkstemp makes the file 0600; the result is read by other users (a front, a web server).
  if (::fchmod(fd, 0644) != 0) {
    ::close(fd);
    return fail("cannot set permissions", temp);
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk.
      if (n == 0) errno = ENOSPC;
      ::close(fd);
      return fail("cannot write", temp);
    }
    written += size_t(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("cannot flush to disk", temp);
  }
  if (::close(fd) != 0) return fail("cannot close", temp);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace", temp);
  // The rename itself is durable once the folder is flushed.
  const size_t slash = path.rfind('/');
  // For "a/b" the folder is "a", for "/b" it is "/", and for a bare "b" it is ".".
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or flushed still gives true, because the rename has already
  // replaced the file.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}
