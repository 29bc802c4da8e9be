#pragma once
// The program's own folder (its data folder), as the files below it are
// reached. The folder itself may be a link: where it stands is the user's
// choice. Below it no symbolic link is ever followed: every folder on the way
// and the entry itself are taken as they stand, so a link planted in place of
// one of the program's files or folders is refused, never written through,
// and a pipe or a device there is never opened. Paths outside it are reached
// as given: a text or a picture the user picks may well be a link.

#include <QString>

namespace storage {

// Empty: no own folder, every path is reached as given.
void SetOwnFolder(const QString& folder);
QString OwnFolder();

}  // namespace storage
