#pragma once
// Web pages and mail links go to the desktop's default programs.

#include "platform/Launcher.h"

namespace platform {

class DesktopLauncher : public Launcher {
 public:
  bool OpenUrl(const QString& url) override;
};

}  // namespace platform
