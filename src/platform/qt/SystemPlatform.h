#pragma once
// The real system services, one of each, for main(). Made after the
// QApplication. Tell the hot keys and the dialogs about the main window once
// it exists (hotKeys.Watch, fileDialog.SetParent, messageBox.SetParent, ...).

#include "platform/Platform.h"
#include "platform/qt/ApplicationProcess.h"
#include "platform/qt/DesktopLauncher.h"
#include "platform/qt/DialogSettings.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/EnvironmentDataPlace.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "platform/qt/LinuxSystemInfo.h"
#include "platform/qt/NetworkDownloader.h"
#include "platform/qt/QtColourDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontDialog.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtTrayIcon.h"
#include "platform/qt/SeededRandom.h"
#include "platform/qt/SystemClipboard.h"
#include "platform/qt/SystemClock.h"
#include "platform/qt/copyguard/CopyGuard.h"
#include "platform/qt/pointer/SystemPointer.h"

namespace platform {

class SystemPlatform {
 public:
  SystemPlatform();
  SystemPlatform(const SystemPlatform&) = delete;
  SystemPlatform& operator=(const SystemPlatform&) = delete;

  Platform& Get() { return platform_; }

  EnvironmentDataPlace dataPlace;
  // Its lock lives in the data folder of that same place. The copy that
  // holds the desktop puts back the arrow a killed run left changed.
  CopyGuard instanceGuard{dataPlace, [this] { pointer.PutBackAfterAKilledRun(); }};
  SystemClipboard clipboard;
  QtFileDialog fileDialog;
  QtColourDialog colourDialog;
  QtFontDialog fontDialog;
  QtTrayIcon tray;
  SystemPointer pointer;
  KeyEventHotKeys hotKeys;
  NetworkDownloader downloader;
  DesktopLauncher launcher;
  LinuxSystemInfo systemInfo;
  SystemClock clock;
  SeededRandom random;
  ApplicationProcess process;
  QtMessageBox messageBox;
  QtDialogSettingsPlace dialogSettings;
  // A desktop pointer changed by the program goes back at a signal's end.
  EndSignals endSignals{[this] { pointer.RestoreArrow(); }};

 private:
  Platform platform_;
};

}  // namespace platform
