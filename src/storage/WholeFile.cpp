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

#include "FileError.h"
#include "RegularFile.h"

namespace storage {
namespace {

// What mkostemp turns into a unique name beside the target.
const QString TemporarySuffix = QStringLiteral(".XXXXXX");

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
void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileStart ReadFileStart(const QString& path, qint64 limit) {
  const QFileInfo info(path);
  if (path.isEmpty()) throw FileError(ErrBadFileNameOrNumber, QStringLiteral("Bad file name"));
  if (!info.absoluteDir().exists()) throw FileError(ErrPathNotFound, QStringLiteral("Path not found: %1").arg(path));
  if (!info.exists()) throw FileError(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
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
  const QFileInfo target(path);
  if (target.fileName().isEmpty()) return QStringLiteral("No file name in \"%1\"").arg(path);
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  QByteArray temporary = QFile::encodeName(target.absoluteFilePath() + TemporarySuffix);
  const bool toDisk = durability == Durability::ToDisk;

  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return QStringLiteral("Cannot write in %1: %2").arg(target.absolutePath(), SystemMessage(errno));

  const auto fail = [&](const QString& step) {
    const int error = errno;
    ::unlink(temporary.constData());
    return QStringLiteral("Cannot %1 %2: %3").arg(step, path, SystemMessage(error));
  };
  struct stat old;
  const mode_t mode =
      ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 07777 : 0644;
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, content) || (toDisk && ::fsync(fd) != 0)) {
    const QString message = fail(QStringLiteral("write"));
    ::close(fd);
    return message;
  }
  if (::close(fd) != 0) return fail(QStringLiteral("write"));
  if (::rename(temporary.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    return fail(QStringLiteral("replace"));
  }
  if (toDisk) SyncFolder(folder);
  return std::nullopt;
}

int RemoveLeftoverTemporaries(const QString& path) {
  const QFileInfo target(path);
  if (target.fileName().isEmpty()) return 0;
  // mkostemp puts six letters or digits in place of the X's.
  const QRegularExpression temporaryName(
      QStringLiteral("^%1\\.[A-Za-z0-9]{%2}$")
          .arg(QRegularExpression::escape(target.fileName()), QString::number(TemporarySuffix.size() - 1)));
  const QDir folder = target.absoluteDir();
  int removed = 0;
  for (const QString& name :
       folder.entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::System | QDir::Hidden)) {
    if (!temporaryName.match(name).hasMatch()) continue;
    // Only a plain file, as the replace makes it; a link is left alone.
    const QByteArray file = QFile::encodeName(folder.absoluteFilePath(name));
    struct stat info;
    if (::lstat(file.constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(file.constData()) == 0) ++removed;
  }
  return removed;
}

}  // namespace storage
