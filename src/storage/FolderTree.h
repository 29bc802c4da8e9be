#pragma once
// Taking away a folder with what it holds. Each folder of the tree is reached
// through the open handle of the folder that holds it, never again by its
// whole path and never through a symbolic link, so the work grows with what
// is removed, however deep the tree. No entry's mode is changed to remove it:
// that needs only the right to write the folder that holds it, and a hard
// link shares its mode with a file that may stand anywhere.

#include <QString>
#include <QStringList>

namespace storage {

// Removes the folder `path` and everything in it. Every folder is opened once
// and read once; a link goes as an entry, never what it leads to. Only a
// bounded number of folder handles is held open, however deep the tree: the
// ones left behind on the way down are opened again through the folder below
// on the way back, and must be the very folders left. Throws FileError:
// ErrBadFileNameOrNumber (empty path), ErrPathNotFound (no folder at `path`,
// or a link in its place), ErrPathFileAccess (a folder that cannot be read,
// an entry that cannot be removed, a folder moved meanwhile); what was not
// yet removed then stays.
void RemoveTree(const QString& path);

// Removes the folder `path` when it holds regular files of the given names
// and nothing else (or nothing at all): what one known writer leaves there.
// Those files go first, then the folder. A folder that holds anything else,
// another name, a folder or a link, stays as it is; only its first few
// entries are read. True when the folder was removed. Never throws.
bool RemoveFolderHoldingOnly(const QString& path, const QStringList& names);

}  // namespace storage
