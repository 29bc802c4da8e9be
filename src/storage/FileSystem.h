#pragma once
// The folder and file operations the program uses: delete a file, make,
// enter and remove folders, list a folder, read and clear attributes. All
// throw FileError on failure: ErrBadFileNameOrNumber (empty name),
// ErrFileNotFound, ErrPathNotFound, ErrPathFileAccess.
//
// Symbolic links are never followed: a link to a folder is reported and
// deleted as a plain entry, so a recursive delete stays inside the tree it was
// given.

#include <QList>
#include <QString>

namespace storage {

// Attribute bits in their classic values. Hidden stands for a name that
// starts with a dot; ReadOnly for an entry its owner may not write.
namespace Attribute {
inline constexpr int Normal = 0;
inline constexpr int ReadOnly = 1;
inline constexpr int Hidden = 2;
inline constexpr int Directory = 16;
}  // namespace Attribute

struct FolderEntry {
  QString Name;    // without the folder
  int Attributes;  // Attribute bits
};

void Kill(const QString& path);   // deletes a file (not a folder)
void MkDir(const QString& path);  // its parent must exist; an existing entry is an error
void ChDir(const QString& path);  // the process's current folder
QString CurDir();
void RmDir(const QString& path);  // an empty folder

// Every entry of `folder` except "." and "..", hidden ones included, sorted
// by name.
QList<FolderEntry> ListFolder(const QString& folder);

int GetAttr(const QString& path);
// Clears ReadOnly (gives the owner write permission), so that the entry can
// be changed or deleted. Hidden is part of the name and stays.
void ClearAttr(const QString& path);

}  // namespace storage
