#pragma once
// Which texts may name a user. A user's name becomes the name of a folder
// in the data folder and is stored in the settings file, so only a plain
// folder name that the settings file can hold is accepted.

#include <QString>

namespace shell {

// "" when `name` is acceptable, else the reason shown to the user.
QString UserNameRefusal(const QString& name);

// The entry of `dataFolder` that names the same user as `name`, in any
// letter case (so "Anna" finds the folder "anna"); `name` itself when there
// is none.
QString UserFolderName(const QString& dataFolder, const QString& name);

// A password fits its record: at most 124 characters of Windows-1251.
bool PasswordFits(const QString& password);

}  // namespace shell
