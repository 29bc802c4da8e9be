#pragma once
// One scripted double of every system service, handed to the program as its
// platform. Tests script and inspect the doubles through the members.

#include "FakeClock.h"
#include "RecordingLauncher.h"
#include "ScriptedChoiceDialogs.h"
#include "ScriptedClipboard.h"
#include "ScriptedDataPlace.h"
#include "ScriptedDialogSettings.h"
#include "ScriptedDownloader.h"
#include "ScriptedFileDialog.h"
#include "ScriptedHotKeys.h"
#include "ScriptedInstanceGuard.h"
#include "ScriptedMessageBox.h"
#include "ScriptedPointer.h"
#include "ScriptedProcess.h"
#include "ScriptedRandom.h"
#include "ScriptedSystemInfo.h"
#include "ScriptedTrayIcon.h"
#include "platform/Platform.h"

namespace support {

class ScriptedPlatform {
 public:
  ScriptedPlatform();
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  platform::Platform& Get() { return platform_; }

  // The same platform with some services real: each one given takes its
  // double's place, for the tests of the program with that real service.
  struct RealServices {
    platform::DataPlace* dataPlace = nullptr;
    platform::Pointer* pointer = nullptr;
    platform::HotKeys* hotKeys = nullptr;
    platform::InstanceGuard* instanceGuard = nullptr;
    platform::FileDialog* fileDialog = nullptr;
    platform::ColourDialog* colourDialog = nullptr;
    platform::FontDialog* fontDialog = nullptr;
    platform::DialogSettingsPlace* dialogSettings = nullptr;
    platform::TrayIcon* trayIcon = nullptr;
    platform::Process* process = nullptr;
  };
  platform::Platform With(const RealServices& real);

  ScriptedDataPlace dataPlace;
  ScriptedInstanceGuard instanceGuard;
  ScriptedClipboard clipboard;
  ScriptedFileDialog fileDialog;
  ScriptedColourDialog colourDialog;
  ScriptedFontDialog fontDialog;
  ScriptedTrayIcon tray;
  ScriptedPointer pointer;
  ScriptedHotKeys hotKeys;
  ScriptedDownloader downloader;
  RecordingLauncher launcher;
  ScriptedSystemInfo systemInfo;
  FakeClock clock;
  ScriptedRandom random;
  ScriptedProcess process;
  ScriptedMessageBox messageBox;
  ScriptedDialogSettings dialogSettings;

 private:
  platform::Platform Compose(const RealServices& real);

  platform::Platform platform_;
};

}  // namespace support
