#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace storage {

FileError NotRegularFile(const QString& path) {
  return FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1 is not a regular file").arg(path));
}

void OpenRegularForReading(QFile& file, const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) throw FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    throw FileError(ErrPathFileAccess,
                    QStringLiteral("Path/file access error: %1: %2").arg(path, qt_error_string(error)));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw NotRegularFile(path);
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    throw FileError(ErrPathFileAccess, QStringLiteral("Path/file access error: %1").arg(path));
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
