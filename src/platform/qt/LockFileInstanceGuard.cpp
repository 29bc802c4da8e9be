#include "platform/qt/LockFileInstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "platform/DataRoot.h"
#include "storage/FileSystem.h"

namespace platform {
namespace {

// One copy per data folder: two copies on one data folder would write over
// each other's files, whatever their runtime folders. The folder is made
// here when it is missing, as the start would make it next.
QString LockFolder() {
  const QString folder = DataFolderPath();
  QDir().mkpath(folder);
  return folder;
}

// Letters, digits, '.', '-' and '_' stay; anything else becomes '_', so the
// name can never leave the folder.
QString FileNamePart(const QString& name) {
  QString part;
  for (const QChar c : name) {
    const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                       (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                       c == QLatin1Char('-') || c == QLatin1Char('_');
    part += plain ? c : QLatin1Char('_');
  }
  return part;
}

}  // namespace

LockFileInstanceGuard::~LockFileInstanceGuard() { Release(); }

QString LockFileInstanceGuard::LockFilePath(const QString& name) {
  return LockFolder() + QStringLiteral("/ladovir-%1-%2.lock").arg(FileNamePart(name)).arg(getuid());
}

bool LockFileInstanceGuard::Acquire(const QString& name) {
  if (fd_ >= 0) return true;
  const QByteArray path = QFile::encodeName(LockFilePath(name));
  // Close-on-exec: programs we hand a link to must not inherit the lock.
  // Only a regular file of its own is taken, opened without waiting: a link
  // is not followed, and a pipe, a device or a folder in its place is no lock
  // file. Such an entry holds nothing: it goes and a lock file takes its
  // place.
  int fd = -1;
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    if (!storage::RemoveStrayEntry(QFile::decodeName(path), storage::EntryKind::File)) break;
    struct stat st {};
    fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    // Without a lock file we cannot tell: the program starts, unguarded, and
    // says so (Guarding).
    std::fprintf(stderr, "Instance guard: cannot make the lock file %s (errno %d)\n", path.constData(), errno);
    return true;
  }
  int rc;
  do rc = flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void LockFileInstanceGuard::Release() {
  if (fd_ < 0) return;
  // The file stays: removing it would let a later start lock a new file while
  // an earlier one still holds the old one.
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}

}  // namespace platform
