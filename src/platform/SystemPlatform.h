#pragma once
// The real system services, one of each, for main(). Made after the
// QApplication. Tell the hot keys and the dialogs about the main window once
// it exists (hotKeys.Watch, fileDialog.SetParent, ...).

#include "platform/DesktopLauncher.h"
#include "platform/KeyEventHotKeys.h"
#include "platform/LinuxSystemInfo.h"
#include "platform/LockFileInstanceGuard.h"
#include "platform/NetworkDownloader.h"
#include "platform/OverridePointer.h"
#include "platform/Platform.h"
#include "platform/QtColourDialog.h"
#include "platform/QtFileDialog.h"
#include "platform/QtFontDialog.h"
#include "platform/QtTrayIcon.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClipboard.h"
#include "platform/SystemClock.h"

namespace platform {

class SystemPlatform {
 public:
  SystemPlatform();
  SystemPlatform(const SystemPlatform&) = delete;
  SystemPlatform& operator=(const SystemPlatform&) = delete;

  Platform& Get() { return platform_; }

  LockFileInstanceGuard instanceGuard;
  SystemClipboard clipboard;
  QtFileDialog fileDialog;
  QtColourDialog colourDialog;
  QtFontDialog fontDialog;
  QtTrayIcon tray;
  OverridePointer pointer;
  KeyEventHotKeys hotKeys;
  NetworkDownloader downloader;
  DesktopLauncher launcher;
  LinuxSystemInfo systemInfo;
  SystemClock clock;
  SeededRandom random;

 private:
  Platform platform_;
};

}  // namespace platform
