#pragma once
#include <QString>

namespace platform {

// The arrow pointer: of the whole desktop where the system lets a program
// replace it (X11), else of the program's own windows.
class Pointer {
 public:
  virtual ~Pointer() = default;
  // Loads a pointer file (.cur, .ani or any picture) and uses it in place of
  // the arrow; false when the file cannot be loaded (nothing changes then).
  virtual bool ReplaceArrow(const QString& pointerFile) = 0;
  // Gives the arrow back; harmless when nothing was replaced.
  virtual void RestoreArrow() = 0;
  virtual bool IsReplaced() const = 0;
};

}  // namespace platform
