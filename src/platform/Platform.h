#pragma once
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/ColourDialog.h"
#include "platform/DataPlace.h"
#include "platform/DialogSettingsPlace.h"
#include "platform/Downloader.h"
#include "platform/FileDialog.h"
#include "platform/FontDialog.h"
#include "platform/HotKeys.h"
#include "platform/InstanceGuard.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Pointer.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/SystemInfo.h"
#include "platform/TrayIcon.h"

namespace platform {

// Every system service the program uses, in one place. main() hands the real
// services in; tests hand in scripted ones.
struct Platform {
  DataPlace& dataPlace;
  InstanceGuard& instanceGuard;
  Clipboard& clipboard;
  FileDialog& fileDialog;
  ColourDialog& colourDialog;
  FontDialog& fontDialog;
  TrayIcon& trayIcon;
  Pointer& pointer;
  HotKeys& hotKeys;
  Downloader& downloader;
  Launcher& launcher;
  SystemInfo& systemInfo;
  Clock& clock;
  Random& random;
  Process& process;
  MessageBox& messageBox;
  DialogSettingsPlace& dialogSettings;
};

}  // namespace platform
