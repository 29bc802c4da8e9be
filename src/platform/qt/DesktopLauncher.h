#pragma once
// Web pages and mail links go to the desktop's default programs through its
// opener, xdg-open. Its exit status is the answer: the opener ends with an
// error when no program takes the link or the program cannot start. A
// generic opener may instead run the mail client or browser in its own
// process until the user closes it; an opener still running after a short
// wait has started its program, and is left running. The wait runs in a
// local event loop (user input is held back meanwhile; timers and painting
// go on). Without an opener on the PATH, Qt's desktop services answer.

#include <QString>
#include <chrono>

#include "platform/Launcher.h"

namespace platform {

class DesktopLauncher : public Launcher {
 public:
  static constexpr std::chrono::milliseconds DefaultWait{3000};

  explicit DesktopLauncher(QString opener = QStringLiteral("xdg-open"), std::chrono::milliseconds wait = DefaultWait)
      : opener_(std::move(opener)), wait_(wait) {}

  bool OpenUrl(const QString& url) override;

 private:
  QString opener_;
  std::chrono::milliseconds wait_;
};

}  // namespace platform
