#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "EntryPlace.h"

namespace storage {

FileError NotRegularFile(const QString& path) {
  return FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1 is not a regular file").arg(path));
}

void OpenRegularForReading(QFile& file, const QString& path) { OpenRegular(file, path, QIODevice::ReadOnly); }

void OpenRegular(QFile& file, const QString& path, QIODevice::OpenMode mode, Privacy privacy) {
  const bool writes = mode.testFlag(QIODevice::WriteOnly);
  const bool appends = mode.testFlag(QIODevice::Append);
  int flags = O_NONBLOCK | O_CLOEXEC;
  if (writes) flags |= (mode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT | (appends ? O_APPEND : 0);
  const EntryPlace place(path);
  // Below the own folder a device is not even opened: opening some devices
  // does something of its own.
  struct stat standing {};
  if (place.Confined() && place.Look(standing) && !S_ISREG(standing.st_mode)) throw NotRegularFile(path);
  const bool ownersAlone = privacy == Privacy::OwnersAlone;
  const int noFollow = ownersAlone ? O_NOFOLLOW : place.NoFollow();
  const int fd = ::openat(place.Folder(), place.Name(), flags | noFollow, ownersAlone ? 0600 : 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT && !writes) throw FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    // A pipe that nobody reads, or a socket, refuses to be written without
    // waiting; a link where none is followed refuses to be opened.
    if (error == ENXIO || (error == ELOOP && noFollow != 0)) throw NotRegularFile(path);
    throw FileError(ErrPathFileAccess,
                    QStringLiteral("Path/file access error: %1: %2").arg(path, qt_error_string(error)));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotRegularFile(path);
  }
  // Emptied only now that it is known to be a regular file.
  const bool empties = writes && !appends && !mode.testFlag(QIODevice::ReadOnly) && ::ftruncate(fd, 0) != 0;
  const int now = ::fcntl(fd, F_GETFL);
  if (empties || now == -1 || ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK) == -1 ||
      !file.open(fd, mode & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
    const int error = errno;
    ::close(fd);
    throw FileError(ErrPathFileAccess,
                    QStringLiteral("Path/file access error: %1: %2").arg(path, qt_error_string(error)));
  }
}

QByteArray ReadRegularFile(const QString& path, qint64 maxBytes) {
  QFile file;
  OpenRegularForReading(file, path);
  const auto tooLarge = [&] {
    return FileError(ErrPathFileAccess,
                     QStringLiteral("Path/file access error: %1 is larger than %2 bytes").arg(path).arg(maxBytes));
  };
  if (file.size() > maxBytes) throw tooLarge();
  // The file may have grown since its size was read: one byte over the
  // bound is enough to tell.
  QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError)
    throw FileError(ErrDeviceIO, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  if (bytes.size() > maxBytes) throw tooLarge();
  return bytes;
}

}  // namespace storage
