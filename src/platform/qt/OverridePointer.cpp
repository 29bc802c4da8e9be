/*
 * Keeps at most one entry of its own on the application's stack of override cursors; pushed_
 * decides between pushing, changing and popping it.
 */
#include "platform/qt/OverridePointer.h"

#include <QGuiApplication>

#include "platform/qt/PointerFiles.h"

namespace platform {

OverridePointer::~OverridePointer() { RestoreArrow(); }

bool OverridePointer::ReplaceArrow(const QString& pointerFile) {
  const std::optional<QCursor> cursor = LoadPointerFile(pointerFile);
  // A file that gives no pointer leaves the current one as it was.
  if (!cursor) return false;
  if (pushed_)
    QGuiApplication::changeOverrideCursor(*cursor);
  else
    QGuiApplication::setOverrideCursor(*cursor);
  pushed_ = true;
  return true;
}

void OverridePointer::RestoreArrow() {
  if (!pushed_) return;
  QGuiApplication::restoreOverrideCursor();
  pushed_ = false;
}

}  // namespace platform
