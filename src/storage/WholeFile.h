#pragma once
// Files read or written as a whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace storage {

// The start of a file read as a whole: at most `limit` bytes of it, and
// whether it holds more. A file of the data folder can be only so long; one
// that is longer is read no further than that, whatever its size.
struct FileStart {
  QByteArray bytes;
  bool more = false;
};
// Only a regular file (also through a link) is read: a pipe or a device in
// its place is refused at once, never waited on. Throws FileError:
// ErrBadFileNameOrNumber, ErrFileNotFound, ErrPathNotFound,
// ErrPathFileAccess, ErrDeviceIO.
FileStart ReadFileStart(const QString& path, qint64 limit);

// The whole content of a file, with the same checks and errors.
QByteArray ReadWholeFile(const QString& path);

// Replaces the file at `path` by `content` so that at every moment, a crash
// or a full disk included, the path holds either the old content or the whole
// new one: the content goes to a temporary file beside the target, is flushed
// to the disk, and is renamed over the target. Returns a message on failure,
// in which case the old file (if any) is unchanged and no temporary file is
// left behind. A file that exists keeps its permissions.
//
// ToDisk flushes the new content and the rename to the disk, so that the
// promise holds across a power failure too. InProcess leaves out the
// flushes: the replace is still atomic for every reader and against the
// end of the process (a crash, a kill), and after a power failure the file
// system's ordering decides. It is meant for a file rewritten on every user
// action, where two flushes a keystroke would cost more than they save.
enum class Durability { ToDisk, InProcess };
std::optional<QString> ReplaceFile(const QString& path, QByteArrayView content,
                                   Durability durability = Durability::ToDisk);

// Removes the temporary files that a ReplaceFile of `path` leaves beside it
// when the process ends in its middle, and nothing else. Returns how many
// were removed.
int RemoveLeftoverTemporaries(const QString& path);

}  // namespace storage
