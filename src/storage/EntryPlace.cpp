/*
 * Turns a path into a folder handle and an entry name, the pair the *at calls take. The
 * constructor decides once whether the path lies below the own folder; if so it walks down handle
 * by handle, and if not it keeps AT_FDCWD with the path as given. The other methods work from that
 * choice, and the destructor closes only a handle the walk opened.
 */
#include "EntryPlace.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "FileError.h"
#include "OwnFolder.h"

namespace storage {
namespace {

// Works on the text alone: ".." is folded away before the prefix test, while links stay unresolved
// for the walk to refuse.
QString Cleaned(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

FileError PathNotFound(const QString& path, const QString& why) {
  return FileError(ErrPathNotFound, QStringLiteral("Path not found: %1 (%2)").arg(path, why));
}

}  // namespace

EntryPlace::EntryPlace(const QString& path) : folder_(AT_FDCWD) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
  const QString own = OwnFolder();
  const QString full = own.isEmpty() ? QString() : Cleaned(path);
  // The added slash keeps a sibling apart: with own folder /h/app, /h/app2/x does not match.
  if (own.isEmpty() || !full.startsWith(own + QLatin1Char('/'))) {
    name_ = QFile::encodeName(path);
    folderPath_ = QFile::encodeName(QFileInfo(path).absolutePath());
    return;
  }
  confined_ = true;
  // The own folder itself is followed: where it stands is the user's choice.
  int folder = ::open(QFile::encodeName(own).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) throw PathNotFound(path, QString::fromLocal8Bit(std::strerror(errno)));
  const QStringList parts = full.mid(own.size() + 1).split(QLatin1Char('/'));
  // Stops before the last part: for a/b/c.txt it opens a, then b, and leaves c.txt as the name.
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    // A link on the way gives ELOOP, anything but a folder ENOTDIR.
    const int next =
        ::openat(folder, QFile::encodeName(parts[i]).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(folder);
    if (next < 0) {
      throw PathNotFound(path, error == ELOOP || error == ENOTDIR ? QStringLiteral("%1 is no folder").arg(parts[i])
                                                                  : QString::fromLocal8Bit(std::strerror(error)));
    }
    folder = next;
  }
  // Stored only after the walk succeeds; a throwing constructor runs no destructor, so the loop
  // closes its handles itself.
  folder_ = folder;
  name_ = QFile::encodeName(parts.last());
}

EntryPlace::~EntryPlace() {
  if (folder_ != AT_FDCWD) ::close(folder_);
}

bool EntryPlace::Look(struct stat& info) const {
  return ::fstatat(folder_, name_.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool EntryPlace::LookThrough(struct stat& info) const {
  return ::fstatat(folder_, name_.constData(), &info, confined_ ? AT_SYMLINK_NOFOLLOW : 0) == 0;
}

int EntryPlace::OpenFolderForSync() const {
  // Opens a new descriptor, because the caller closes the result while folder_ stays owned here.
  if (confined_) return ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return ::open(folderPath_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace storage
