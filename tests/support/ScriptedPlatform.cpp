#include "ScriptedPlatform.h"

namespace support {

ScriptedPlatform::ScriptedPlatform() : platform_(Compose(pointer, hotKeys)) {}

platform::Platform ScriptedPlatform::With(const RealServices& real) {
  return Compose(real.pointer ? *real.pointer : pointer, real.hotKeys ? *real.hotKeys : hotKeys);
}

platform::Platform ScriptedPlatform::Compose(platform::Pointer& pointerService, platform::HotKeys& hotKeyService) {
  return platform::Platform{instanceGuard, clipboard,      fileDialog,    colourDialog, fontDialog,
                            tray,          pointerService, hotKeyService, downloader,   launcher,
                            systemInfo,    clock,          random,        process,      messageBox};
}

}  // namespace support
