#pragma once
#include <QString>

namespace platform {

// The folder that holds the program's data folder, in place of the Windows
// directory: $LADOVIR_DATA_ROOT when set, else $XDG_DATA_HOME, else
// ~/.local/share. Always absolute: a relative value is taken from the
// current folder at the time of the call, so the caller resolves it once, at
// start, before the program enters a folder of its own. No trailing
// separator.
QString DataRoot();

// `root` followed by "/LD2".
QString DataFolderPath(const QString& root);
// DataRoot() followed by "/LD2".
QString DataFolderPath();

}  // namespace platform
