#pragma once
// The machine as Qt sees it: kernel release, processor count and
// architecture, primary screen.

#include "platform/SystemInfo.h"

namespace platform {

class LinuxSystemInfo : public SystemInfo {
 public:
  OsVersion Version() override;
  int ProcessorCount() override;
  int ProcessorType() override;
  QSize ScreenSize() override;  // 0x0 without a screen
};

}  // namespace platform
