#include "platform/qt/SystemPlatform.h"

#include "platform/qt/ModalWindows.h"

namespace platform {

SystemPlatform::SystemPlatform()
    : platform_{dataPlace, instanceGuard, clipboard, fileDialog, colourDialog,  fontDialog,
                tray,      pointer,       hotKeys,   downloader, launcher,      systemInfo,
                clock,     random,        process,   messageBox, dialogSettings} {
  // Made before the first window: every composition of the real services
  // has the rules of the modal windows, and none has to remember them.
  ModalWindows::Watch();
}

}  // namespace platform
