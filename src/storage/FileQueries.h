#pragma once
// Questions about entries of the file system, and the folder steps whose
// failure the caller answers itself. None of them throws: a question about
// an entry that cannot be reached answers no (or empty).

#include <QString>
#include <QStringList>

namespace storage {

// Below the program's own folder no link is followed (OwnFolder.h): there a
// link is an entry of its own and never a folder.

// An entry at `path`, links followed: a dangling link is none.
bool Exists(const QString& path);
// A folder at `path`, or a link to one.
bool FolderExists(const QString& path);
// A folder at `path` that is not a link.
bool IsPlainFolder(const QString& path);
// A regular file at `path` that is not a link.
bool IsRegularFile(const QString& path);
// A symbolic link at `path`, dangling or not.
bool IsLink(const QString& path);

// The last part of `path`: the name of its file or folder.
QString FileName(const QString& path);
// The absolute path of the folder that holds `path`.
QString ParentFolder(const QString& path);
// `path` made absolute with every link resolved; empty when it does not
// exist.
QString CanonicalPath(const QString& path);
// The user's home folder.
QString HomeFolder();

// The names of the folders in `folder`, hidden ones and links to folders
// included, "." and ".." not, sorted by name regardless of case; empty when
// the folder cannot be read.
QStringList SubfolderNames(const QString& folder);

// Makes the folder `path`, whose parent must exist. False when it cannot,
// or when `path` exists already.
bool MakeFolder(const QString& path);
// Makes the folder `path` and every missing folder above it. True when the
// path is a folder afterwards.
bool MakeFolderPath(const QString& path);

}  // namespace storage
