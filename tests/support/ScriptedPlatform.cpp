#include "ScriptedPlatform.h"

namespace support {

ScriptedPlatform::ScriptedPlatform() : platform_(Compose(pointer, hotKeys, tray)) {}

platform::Platform ScriptedPlatform::With(const RealServices& real) {
  return Compose(real.pointer ? *real.pointer : pointer, real.hotKeys ? *real.hotKeys : hotKeys,
                 real.trayIcon ? *real.trayIcon : tray);
}

platform::Platform ScriptedPlatform::Compose(platform::Pointer& pointerService, platform::HotKeys& hotKeyService,
                                             platform::TrayIcon& trayService) {
  return platform::Platform{instanceGuard, clipboard,      fileDialog,    colourDialog, fontDialog,
                            trayService,   pointerService, hotKeyService, downloader,   launcher,
                            systemInfo,    clock,          random,        process,      messageBox};
}

}  // namespace support
