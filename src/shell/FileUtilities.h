#pragma once
// Small file and text utilities of the shell.

#include <QString>

namespace shell {

// The part of a text before its first NUL character; "" when it holds none.
QString CutAtNullChar(const QString& text);

// Deletes a folder with everything in it. 0 when all is gone; -1 when the
// path is empty, names no folder or holds no separator; else the number of
// the first file error, with what was not yet deleted left in place.
// Symbolic links are deleted as entries, never followed, and no entry's mode
// is changed to delete it (storage/FolderTree.h).
int DelTree(QString folder);

// Whether `folder` is an existing direct child of `dataFolder` other than
// `System` (any letter case), reached without a symbolic link.
bool IsUserFolderOf(const QString& dataFolder, const QString& folder);

}  // namespace shell
