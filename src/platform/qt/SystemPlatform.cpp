#include "platform/qt/SystemPlatform.h"

#include "platform/DataRoot.h"
#include "platform/qt/DialogSettings.h"

namespace platform {

SystemPlatform::SystemPlatform()
    : platform_{instanceGuard, clipboard, fileDialog, colourDialog, fontDialog, tray,    pointer,   hotKeys,
                downloader,    launcher,  systemInfo, clock,        random,     process, messageBox} {
  // Whatever Qt's dialogs write stays with the program's own files.
  KeepDialogSettingsIn(DataFolderPath() + QStringLiteral("/System"));
}

}  // namespace platform
