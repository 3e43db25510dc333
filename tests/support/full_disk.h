#pragma once

// Full disks for tests. FileSizeLimit makes this process's file writes fail as on a full disk,
// without root: while it lives, a regular file cannot grow past `bytes`, and a write beyond that
// fails with EFBIG (SIGXFSZ, which would end the process, is ignored meanwhile). Keep assertions
// outside its lifetime: a test log written to a file would hit the limit too. SmallTmpfs is the
// real thing: a small file system that fills up, which needs root to mount.

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <stdexcept>
#include <string>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit");
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit");
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// A tmpfs of the given size ("64k", "1m") mounted over a temporary folder for as long as it
// lives; mounted() is false when this process may not mount (not root, or no mount rights).
class SmallTmpfs {
 public:
  explicit SmallTmpfs(const char* size) : mountPoint_(QFile::encodeName(dir_.path())) {
    const std::string options = std::string("size=") + size;
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", mountPoint_.constData(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(mountPoint_.constData(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool mounted() const { return mounted_; }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray mountPoint_;
  bool mounted_ = false;
};
