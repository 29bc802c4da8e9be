#include "platform/qt/copyguard/LockFileInstanceGuard.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "storage/FileError.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/RegularFile.h"

namespace platform {
namespace {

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

QString LockFileInstanceGuard::LockFilePath(const QString& name) const {
  return DataFolderPath(place_.Root()) + QStringLiteral("/ladovir-%1-%2.lock").arg(FileNamePart(name)).arg(getuid());
}

bool LockFileInstanceGuard::Acquire(const QString& name) {
  if (lock_.isOpen()) return true;
  // One copy per data folder: two copies on one data folder would write over
  // each other's files, whatever their runtime folders. The folder is made
  // here when it is missing, as the start would make it next; when it
  // cannot be, the open below says so.
  storage::MakeFolderPath(DataFolderPath(place_.Root()));
  const QString path = LockFilePath(name);
  // Only a regular file of its own is taken, opened without waiting and
  // kept from the programs we hand a link to (close-on-exec): a pipe, a
  // device or a folder in its place is no lock file. Such an entry holds
  // nothing: it goes (a link, never what it leads to) and a lock file of
  // its owner's alone takes its place.
  QString failure;
  for (int attempt = 0; attempt < 2 && !lock_.isOpen(); ++attempt) {
    if (!storage::RemoveStrayEntry(path, storage::EntryKind::File)) break;
    try {
      storage::OpenRegular(lock_, path, QIODevice::ReadWrite, storage::Privacy::OwnersAlone);
    } catch (const storage::FileError& e) {
      failure = e.Description();
    }
  }
  if (!lock_.isOpen()) {
    // Without a lock file we cannot tell: the program starts, unguarded, and
    // says so (Guarding).
    std::fprintf(stderr, "Instance guard: cannot make the lock file %s: %s\n", qPrintable(path),
                 failure.isEmpty() ? "something else stands in its place" : qPrintable(failure));
    return true;
  }
  int rc;
  do rc = flock(lock_.handle(), LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    lock_.close();
    return false;
  }
  return true;
}

void LockFileInstanceGuard::Release() {
  if (!lock_.isOpen()) return;
  // The file stays: removing it would let a later start lock a new file while
  // an earlier one still holds the old one.
  flock(lock_.handle(), LOCK_UN);
  lock_.close();
}

}  // namespace platform
