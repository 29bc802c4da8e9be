#pragma once
// Files read on the user's word (a text, a picture, a pointer file) and the
// program's own files of the data folder. Only a regular file is opened, and
// looking at it never waits: opening a pipe waits until somebody opens its
// other end, and a device such as /dev/zero never ends. A link counts by what
// it leads to, except below the program's own folder, where it counts as what
// it is: no regular file (OwnFolder.h).

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include "FileError.h"

namespace storage {

// The error of a path that names no regular file.
FileError NotRegularFile(const QString& path);

// Opens `path` for reading into `file` (closed) without ever waiting: the
// entry is opened non-blocking and its type checked on the open descriptor,
// so a pipe or a device put in its place is refused, not read. Throws
// FileError: ErrFileNotFound, ErrPathFileAccess (not a regular file, or it
// cannot be opened).
void OpenRegularForReading(QFile& file, const QString& path);

// Opens `path` into `file` (closed) in `mode` as OpenRegularForReading
// does: ReadOnly needs an existing file; WriteOnly (emptied unless Append is
// given) and ReadWrite create a missing one. The type is checked before
// anything is emptied or written, so a pipe or a device in its place is
// refused untouched. Throws FileError: ErrFileNotFound (ReadOnly),
// ErrPathFileAccess.
//
// An `OwnersAlone` file (a lock) is made readable and writable by its owner
// only, and is never reached through a link, wherever it lies: a link put in
// its place between a look and the open would hand it to whoever put it.
enum class Privacy { Shared, OwnersAlone };
void OpenRegular(QFile& file, const QString& path, QIODevice::OpenMode mode, Privacy privacy = Privacy::Shared);

// The whole of the regular file at `path` when it holds at most `maxBytes`;
// a larger one is refused (ErrPathFileAccess) without being read. Throws as
// OpenRegularForReading, and ErrDeviceIO when the read fails.
QByteArray ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace storage
