#pragma once
// The arrow pointer of the program's platform: on an X11 session with XFixes
// the chosen pointer replaces the arrow of the whole desktop, the program's
// own windows included, and the X server animates it; elsewhere (Wayland, no
// X) it replaces the arrow of the program's own windows, which the program
// animates itself.

#include <memory>

#include "platform/Pointer.h"
#include "platform/qt/pointer/DesktopArrow.h"
#include "platform/qt/pointer/WindowPointer.h"

namespace platform {

class SystemPointer : public Pointer {
 public:
  // Made after the QApplication, which it asks for its display.
  SystemPointer();
  ~SystemPointer() override;
  SystemPointer(const SystemPointer&) = delete;
  SystemPointer& operator=(const SystemPointer&) = delete;

  bool ReplaceArrow(const QString& pointerFile) override;
  void RestoreArrow() override;
  bool IsReplaced() const override;

  // Gives the desktop back the arrow that a killed run of the program left
  // changed. Only for the copy that holds the desktop (CopyGuard.h): any
  // change it finds is a gone run's.
  void PutBackAfterAKilledRun();

  // Whether the arrow of the whole desktop is the one replaced.
  bool ReachesTheDesktop() const { return desktop_ != nullptr; }

 private:
  std::unique_ptr<DesktopArrow> desktop_;
  WindowPointer windows_;
};

}  // namespace platform
