#pragma once
// Where Qt's standard dialogs keep their own settings.

#include <QString>

namespace platform {

// Makes Qt keep the settings of its standard dialogs in `folder`: the file
// dialog's recent folders, last folder, view and side bar, and the colour
// dialog's custom colours. Qt writes them whenever such a dialog goes and
// offers no way to keep it from writing; left alone, it writes them to the
// user's configuration folder (~/.config/QtProject.conf), outside the
// program's data folder. In `folder` the file is DialogSettingsFileName
// (platform/DialogSettingsFile.h). Holds for the whole process; the program
// itself keeps no settings of Qt's kind.
void KeepDialogSettingsIn(const QString& folder);

}  // namespace platform
