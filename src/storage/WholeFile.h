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
std::optional<QString> ReplaceFile(const QString& path, QByteArrayView content);

}  // namespace storage
