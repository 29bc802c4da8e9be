#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "EntryPlace.h"
#include "FileError.h"
#include "RegularFile.h"
#include "UniqueName.h"

namespace storage {
namespace {

QString SystemMessage(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Writes all of `content`, going on after short writes and interruptions.
bool WriteAll(int fd, QByteArrayView content) {
  const char* data = content.data();
  qsizetype left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// Makes the rename itself durable. A failure here cannot be undone any more
// (the new content is already in place), so it is not reported.
void SyncFolder(const EntryPlace& place) {
  const int fd = place.OpenFolderForSync();
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A new file of a unique name beside the entry, made as mkostemp makes one:
// six letters or digits in place of the X's. Never through a link: the name
// is new.
int MakeTemporary(const EntryPlace& place, QByteArray& name) {
  int fd = -1;
  MakeUnderUniqueName([&](const QByteArray& suffix) {
    name = QByteArray(place.Name()) + '.' + suffix;
    fd = ::openat(place.Folder(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0;
  });
  return fd;
}

}  // namespace

FileStart ReadFileStart(const QString& path, qint64 limit) {
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
  if (!QFileInfo(path).absoluteDir().exists())
    throw FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
  {
    const EntryPlace place(path);
    struct stat info {};
    if (!place.Look(info)) throw FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
  }
  // Opened without waiting: the entry may be a pipe, or be replaced by one
  // after it was looked at.
  QFile file;
  OpenRegularForReading(file, path);
  // One byte past the limit tells that the file goes on.
  const qint64 wanted = limit < std::numeric_limits<qint64>::max() ? std::max<qint64>(limit, 0) + 1 : limit;
  constexpr qint64 Chunk = 64 * 1024;
  FileStart start;
  while (start.bytes.size() < wanted) {
    const QByteArray chunk = file.read(std::min(Chunk, wanted - start.bytes.size()));
    if (file.error() != QFileDevice::NoError)
      throw FileError(ErrDeviceIO, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    if (chunk.isEmpty()) break;
    start.bytes += chunk;
  }
  if (start.bytes.size() > limit) {
    start.bytes.resize(static_cast<qsizetype>(std::max<qint64>(limit, 0)));
    start.more = true;
  }
  return start;
}

QByteArray ReadWholeFile(const QString& path) { return ReadFileStart(path, std::numeric_limits<qint64>::max()).bytes; }

std::optional<QString> ReplaceFile(const QString& path, QByteArrayView content, Durability durability) {
  if (QFileInfo(path).fileName().isEmpty()) return QStringLiteral("No file name in \"%1\"").arg(path);
  std::optional<EntryPlace> placed;
  try {
    placed.emplace(path);
  } catch (const FileError& e) {
    return QStringLiteral("Cannot write %1: %2").arg(path, e.Description());
  }
  const EntryPlace& place = *placed;
  const bool toDisk = durability == Durability::ToDisk;

  QByteArray temporary;
  const int fd = MakeTemporary(place, temporary);
  if (fd < 0) return QStringLiteral("Cannot write in %1: %2").arg(QFileInfo(path).absolutePath(), SystemMessage(errno));

  const auto fail = [&](const QString& step) {
    const int error = errno;
    ::unlinkat(place.Folder(), temporary.constData(), 0);
    return QStringLiteral("Cannot %1 %2: %3").arg(step, path, SystemMessage(error));
  };
  // The rename takes the place of the entry as it stands (a link is
  // replaced, never what it leads to), and the old file's permissions stay.
  struct stat old {};
  const mode_t mode = place.LookThrough(old) && S_ISREG(old.st_mode) ? old.st_mode & 07777 : 0644;
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, content) || (toDisk && ::fsync(fd) != 0)) {
    const QString message = fail(QStringLiteral("write"));
    ::close(fd);
    return message;
  }
  if (::close(fd) != 0) return fail(QStringLiteral("write"));
  if (::renameat(place.Folder(), temporary.constData(), place.Folder(), place.Name()) != 0) {
    return fail(QStringLiteral("replace"));
  }
  if (toDisk) SyncFolder(place);
  return std::nullopt;
}

int RemoveLeftoverTemporaries(const QString& path) {
  const QFileInfo target(path);
  if (target.fileName().isEmpty()) return 0;
  std::optional<EntryPlace> placed;
  try {
    placed.emplace(path);
  } catch (const FileError&) {
    return 0;  // no folder of its own to clean
  }
  // The replace puts six letters or digits in place of the X's.
  const QRegularExpression temporaryName(
      QStringLiteral("^%1\\.[A-Za-z0-9]{%2}$")
          .arg(QRegularExpression::escape(target.fileName()), QString::number(UniqueSuffixLength)));
  int removed = 0;
  for (const QString& name : target.absoluteDir().entryList({target.fileName() + QStringLiteral(".*")},
                                                            QDir::Files | QDir::System | QDir::Hidden)) {
    if (!temporaryName.match(name).hasMatch()) continue;
    // Only a plain file, as the replace makes it, in the folder the replace
    // writes in; a link is left alone.
    const QByteArray file = placed->Beside(QFile::encodeName(name));
    struct stat info {};
    if (::fstatat(placed->Folder(), file.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
      continue;
    if (::unlinkat(placed->Folder(), file.constData(), 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace storage
