#include "platform/qt/SystemPlatform.h"

namespace platform {

SystemPlatform::SystemPlatform()
    : platform_{dataPlace, instanceGuard, clipboard, fileDialog, colourDialog,  fontDialog,
                tray,      pointer,       hotKeys,   downloader, launcher,      systemInfo,
                clock,     random,        process,   messageBox, dialogSettings} {}

}  // namespace platform
