/*
 * Tests writeFileAtomically, which replaces a file's contents in one step. New files take the mode
 * the umask gives, existing files keep their mode, and a symbolic link stays in place while its
 * target gets the new bytes. On any failure the old file is kept byte for byte and the error names
 * the path and the system's reason. Each test runs in its own temporary directory, and entries()
 * checks that no temporary file is left behind. A full disk is simulated with FileSizeLimit, or
 * made real on a small tmpfs when running as root.
 */
#include "catalogue/atomic_file.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// Each test gets a fresh QTemporaryDir, which is removed with the fixture when the test ends.
struct AtomicFile : ::testing::Test {
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  static QByteArray read(const QString& file) {
    QFile f(file);
    // A file that cannot be opened reads as "<missing>", so it never matches expected contents,
    // not even the empty string.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    // A failed ASSERT here only ends this helper, as gtest's fatal assertions do in void
    // functions; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
  }
  std::string entries() const {
    // QDir::System also lists special entries such as dangling links, so any leftover shows up;
    // names come sorted and joined by spaces.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).join(' ').toStdString();
  }
};

mode_t modeOf(const QString& file) {
  struct stat info {};
  // Masking with 07777 keeps the permission and setuid/setgid/sticky bits and drops the file type;
  // a failed stat gives 0, so a missing file fails any mode check.
  return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

}  // namespace

TEST_F(AtomicFile, NewFileGetsTheUmaskModeAndAnExistingOneKeepsItsMode) {
  // With umask 022 the new file is expected to get 0644; the old mask is restored before the first
  // EXPECT that could end the check.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(writeFileAtomically(path("new.dat"), "fresh"));
  EXPECT_EQ(read(path("new.dat")), "fresh");
  EXPECT_EQ(modeOf(path("new.dat")), mode_t(0644));

  write(path("old.dat"), "old bytes");
  ASSERT_EQ(::chmod(QFile::encodeName(path("old.dat")).constData(), 0640), 0);
  // Empty contents are a valid write that leaves a zero-byte file.
  ASSERT_TRUE(writeFileAtomically(path("old.dat"), ""));
  ::umask(mask);
  EXPECT_EQ(read(path("old.dat")), "");
  EXPECT_EQ(modeOf(path("old.dat")), mode_t(0640));
  EXPECT_EQ(entries(), "new.dat old.dat");  // no temporary file left behind
}

TEST_F(AtomicFile, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  write(path("target.dat"), "old");
  ASSERT_TRUE(QFile::link(path("target.dat"), path("link.dat")));
  ASSERT_TRUE(writeFileAtomically(path("link.dat"), "new"));
  // The link must still be a link, not a regular file put in its place.
  EXPECT_TRUE(QFileInfo(path("link.dat")).isSymLink());
  EXPECT_EQ(read(path("target.dat")), "new");
}

// Every failure keeps the old file byte for byte, leaves no temporary file and says why.
TEST_F(AtomicFile, FailuresKeepTheOldFileAndGiveTheReason) {
  write(path("kept.dat"), "old bytes");
  QString error;
  {
    const FileSizeLimit fullDisk(4);  // the first 4 bytes go in, the rest fails
    EXPECT_FALSE(writeFileAtomically(path("kept.dat"), "more than four bytes", &error));
  }
  EXPECT_EQ(error.toStdString(), ("Cannot write " + path("kept.dat") + ": File too large").toStdString());
  {
    // With a limit of 0 even the first byte fails.
    const FileSizeLimit fullDisk(0);
    EXPECT_FALSE(writeFileAtomically(path("kept.dat"), "x", &error));
  }
  EXPECT_TRUE(error.endsWith(": File too large")) << error.toStdString();
  EXPECT_FALSE(writeFileAtomically(path("missing/new.dat"), "x", &error));
  EXPECT_EQ(error.toStdString(),
            ("Cannot write " + path("missing/new.dat") + ": No such file or directory").toStdString());
  // A directory under the target name makes the write fail with "Is a directory".
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
  EXPECT_FALSE(writeFileAtomically(path("folder.dat"), "x", &error));
  EXPECT_TRUE(error.endsWith(": Is a directory")) << error.toStdString();

  // These checks run after all four failures, so none of them touched kept.dat or left anything
  // behind.
  EXPECT_EQ(read(path("kept.dat")), "old bytes");
  EXPECT_EQ(entries(), "folder.dat kept.dat");
}

// The real thing: a small tmpfs filled to the last block. Mounting needs root.
TEST_F(AtomicFile, AFullFileSystemKeepsTheOldFile) {
  const QByteArray mountPoint = QFile::encodeName(dir.path());
  if (::geteuid() != 0 || ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "skipped: no 64 KiB tmpfs could be mounted (needs root with mount rights); "
                    "the file size limit test covers the same path";
  // The guard unmounts when the test ends, before the fixture removes the directory.
  const auto unmount = qScopeGuard([&] { ::umount(mountPoint.constData()); });
  write(path("favorites.dat"), "12\r\n7\r\n");
  // 60 KiB of filler leaves less room in the 64 KiB tmpfs than the 16 KiB that follow.
  write(path("filler"), QByteArray(60 * 1024, 'x'));
  QString error;
  const bool written = writeFileAtomically(path("favorites.dat"), QByteArray(16 * 1024, '1'), &error);
  const QByteArray kept = read(path("favorites.dat"));
  const std::string left = entries();
  EXPECT_FALSE(written);
  EXPECT_EQ(error.toStdString(), ("Cannot write " + path("favorites.dat") + ": No space left on device").toStdString());
  EXPECT_EQ(kept, "12\r\n7\r\n");
  EXPECT_EQ(left, "favorites.dat filler");
}
