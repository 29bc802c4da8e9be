#pragma once
#include <QString>

namespace platform {

// The arrow pointer. On this desktop a replacement covers the program's own
// windows only.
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
