/*
 * Picks the desktop's arrow or the program's own windows once, at construction; a null desktop_
 * means the windows.
 */
#include "platform/qt/pointer/SystemPointer.h"

namespace platform {

SystemPointer::SystemPointer() : desktop_(DesktopArrow::OfThisDisplay()) {}

SystemPointer::~SystemPointer() { RestoreArrow(); }

bool SystemPointer::ReplaceArrow(const QString& pointerFile) {
  const std::optional<PointerSteps> steps = LoadPointerFile(pointerFile);
  // An unreadable file returns before either side is touched, so a pointer chosen earlier stays.
  if (!steps) return false;
  if (desktop_) return desktop_->Replace(*steps);
  windows_.Show(*steps);
  return true;
}

void SystemPointer::PutBackAfterAKilledRun() {
  if (desktop_) desktop_->PutBackAfterAKilledRun();
}

void SystemPointer::RestoreArrow() {
  if (desktop_) desktop_->Restore();
  // Does nothing when no steps were shown there.
  windows_.RestoreArrow();
}

bool SystemPointer::IsReplaced() const { return desktop_ ? desktop_->Replaced() : windows_.IsReplaced(); }

}  // namespace platform
