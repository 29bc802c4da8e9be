#pragma once
// The folder and file operations the program uses: delete a file, make,
// enter and remove folders, list a folder, read and clear attributes. All
// throw FileError on failure: ErrBadFileNameOrNumber (empty name),
// ErrFileNotFound, ErrPathNotFound, ErrPathFileAccess.
//
// The entry a path names is never followed when it is a symbolic link: a link
// to a folder is reported and deleted as a plain entry, so a recursive delete
// stays inside the tree it was given. Below the program's own folder no link
// on the way is followed either (OwnFolder.h).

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

// Makes a new folder in `folder` that only its owner may enter (mode 0700),
// of a name that stood nowhere before: `prefix`, a dot and six letters or
// digits. Its path, or empty when it cannot be made. Never throws.
QString MakeFreshFolder(const QString& folder, const QString& prefix);

// What is expected to stand at a path.
enum class EntryKind { File, Folder };
// Removes what stands at `path` in place of an entry of the `expected` kind
// when it holds no data of its own: a symbolic link (never what it leads
// to), a pipe, a socket, a device node, and, in place of a file, an empty
// folder. True when afterwards nothing or an entry of the expected kind
// stands there. Never throws.
bool RemoveStrayEntry(const QString& path, EntryKind expected);

// What stands in place of a file once room is made for it.
struct FileRoom {
  bool free = false;  // nothing, or a regular file, stands there now
  QString movedTo;    // where a folder that held something went, or empty
};
// As RemoveStrayEntry(path, EntryKind::File), and a folder that holds
// something, which that leaves, is moved aside in its own folder under a
// name that stood nowhere before: its name, a dot and six letters or digits.
// The folder is renamed as it stands: never opened, nothing in it touched.
// Never throws.
FileRoom MakeRoomForFile(const QString& path);

int GetAttr(const QString& path);
// Clears ReadOnly (gives the owner write permission), so that the entry can
// be changed or deleted. Hidden is part of the name and stays.
void ClearAttr(const QString& path);

}  // namespace storage
