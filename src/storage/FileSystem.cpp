#include "FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "EntryPlace.h"
#include "FileError.h"
#include "UniqueName.h"

namespace storage {
namespace {

void RequireName(const QString& path) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
}

FileError NotFound(const QString& path) {
  return FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
}
FileError PathNotFound(const QString& path) {
  return FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
}
FileError AccessError(const QString& path, const QString& why) {
  return FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1: %2").arg(path, why));
}

int AttributesOf(const QString& name, const struct stat& info) {
  int attributes = Attribute::Normal;
  if (S_ISDIR(info.st_mode)) attributes |= Attribute::Directory;
  if (name.startsWith(QLatin1Char('.'))) attributes |= Attribute::Hidden;
  if (!S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR)) attributes |= Attribute::ReadOnly;
  return attributes;
}

QString SystemMessage(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Removes what stands at the place in place of an entry of the `expected`
// kind when it holds no data of its own (RemoveStrayEntry).
bool RemoveStray(const EntryPlace& place, EntryKind expected) {
  struct stat info {};
  if (!place.Look(info)) return true;
  if (S_ISREG(info.st_mode)) return expected == EntryKind::File;
  if (S_ISDIR(info.st_mode)) {
    if (expected == EntryKind::Folder) return true;
    // An empty folder holds nothing; one that holds something stays.
    return ::unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR) == 0;
  }
  // A link goes as an entry, never what it leads to; a pipe, a socket or a
  // device node holds no data of its own.
  return ::unlinkat(place.Folder(), place.Name(), 0) == 0;
}

// Renames the entry at the place to `to` (relative to place.Folder(), in the
// same folder), only where nothing stands under that name: false with errno
// EEXIST when something does. A file system that cannot rename without
// replacing is given an empty folder of that name, made exclusively, which
// the entry (a folder) then replaces.
bool MoveAside(const EntryPlace& place, const QByteArray& to) {
  if (::renameat2(place.Folder(), place.Name(), place.Folder(), to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::mkdirat(place.Folder(), to.constData(), 0700) != 0) return false;
  if (::renameat(place.Folder(), place.Name(), place.Folder(), to.constData()) == 0) return true;
  const int error = errno;
  ::unlinkat(place.Folder(), to.constData(), AT_REMOVEDIR);
  errno = error;
  return false;
}

}  // namespace

void Kill(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  struct stat info {};
  if (!place.Look(info)) throw NotFound(path);
  if (S_ISDIR(info.st_mode)) throw AccessError(path, QStringLiteral("is a folder"));
  if (::unlinkat(place.Folder(), place.Name(), 0) != 0) throw AccessError(path, SystemMessage(errno));
}

void MkDir(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  struct stat info {};
  if (place.Look(info)) throw AccessError(path, QStringLiteral("already exists"));
  if (!QFileInfo(path).absoluteDir().exists()) throw PathNotFound(path);
  if (::mkdirat(place.Folder(), place.Name(), 0777) != 0)
    throw AccessError(path, QStringLiteral("cannot create the folder"));
}

void ChDir(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  const int folder = ::openat(place.Folder(), place.Name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | place.NoFollow());
  if (folder < 0) throw PathNotFound(path);
  const bool entered = ::fchdir(folder) == 0;
  ::close(folder);
  if (!entered) throw PathNotFound(path);
}

QString CurDir() { return QDir::currentPath(); }

void RmDir(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  struct stat info {};
  if (!place.Look(info) || !S_ISDIR(info.st_mode)) throw PathNotFound(path);
  if (::unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR) != 0)
    throw AccessError(path, QStringLiteral("cannot remove the folder (not empty?)"));
}

QString MakeFreshFolder(const QString& folder, const QString& prefix) {
  try {
    // Every name tried lies in the one folder, reached once.
    const QString stem = folder + QLatin1Char('/') + prefix;
    const EntryPlace place(stem);
    QByteArray made;
    const bool madeOne = MakeUnderUniqueName([&](const QByteArray& suffix) {
      made = suffix;
      return ::mkdirat(place.Folder(), (QByteArray(place.Name()) + '.' + suffix).constData(), 0700) == 0;
    });
    return madeOne ? stem + QLatin1Char('.') + QString::fromLatin1(made) : QString();
  } catch (const FileError&) {
    return QString();
  }
}

bool RemoveStrayEntry(const QString& path, EntryKind expected) {
  try {
    return RemoveStray(EntryPlace(path), expected);
  } catch (const FileError&) {
    return false;
  }
}

FileRoom MakeRoomForFile(const QString& path) {
  try {
    const EntryPlace place(path);
    if (RemoveStray(place, EntryKind::File)) return {true, QString()};
    struct stat info {};
    if (!place.Look(info) || !S_ISDIR(info.st_mode)) return {};
    QByteArray suffix;
    const bool moved = MakeUnderUniqueName([&](const QByteArray& drawn) {
      suffix = drawn;
      return MoveAside(place, QByteArray(place.Name()) + '.' + suffix);
    });
    if (!moved) return {};
    return {true, path + QLatin1Char('.') + QString::fromLatin1(suffix)};
  } catch (const FileError&) {
    return {};
  }
}

QList<FolderEntry> ListFolder(const QString& folder) {
  RequireName(folder);
  const EntryPlace place(folder);
  // The folder itself is never reached through a link.
  const int fd = ::openat(place.Folder(), place.Name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == EACCES) throw AccessError(folder, QStringLiteral("cannot be read"));
    throw PathNotFound(folder);
  }
  DIR* listing = ::fdopendir(fd);
  if (!listing) {
    ::close(fd);
    throw AccessError(folder, QStringLiteral("cannot be read"));
  }
  QList<FolderEntry> entries;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    const QString decoded = QFile::decodeName(name);
    entries.append({decoded, AttributesOf(decoded, info)});
  }
  ::closedir(listing);
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.Name < b.Name; });
  return entries;
}

int GetAttr(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  struct stat info {};
  if (!place.Look(info)) throw NotFound(path);
  return AttributesOf(QFileInfo(path).fileName(), info);
}

void ClearAttr(const QString& path) {
  RequireName(path);
  const EntryPlace place(path);
  struct stat info {};
  if (!place.Look(info)) throw NotFound(path);
  if (S_ISLNK(info.st_mode)) return;  // a link has no permissions of its own
  if (::fchmodat(place.Folder(), place.Name(), (info.st_mode & 07777) | S_IWUSR, 0) != 0) {
    throw AccessError(path, QStringLiteral("cannot change its attributes"));
  }
}

}  // namespace storage
