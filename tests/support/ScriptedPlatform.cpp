#include "ScriptedPlatform.h"

namespace support {

ScriptedPlatform::ScriptedPlatform()
    : platform_{instanceGuard, clipboard, fileDialog, colourDialog, fontDialog, tray,    pointer,   hotKeys,
                downloader,    launcher,  systemInfo, clock,        random,     process, messageBox} {}

}  // namespace support
