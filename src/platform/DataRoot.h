#pragma once
#include <QString>

namespace platform {

// The folder that holds the program's data folder, in place of the Windows
// directory: $LADOVIR_DATA_ROOT when set, else $XDG_DATA_HOME, else
// ~/.local/share. No trailing separator.
QString DataRoot();

// DataRoot() followed by "/LD2".
QString DataFolderPath();

} // namespace platform
