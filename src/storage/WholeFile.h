#pragma once
// Files read or written as a whole.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace storage {

// The whole content of a file. Throws FileError: ErrFileNotFound,
// ErrPathNotFound, ErrPathFileAccess.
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
