#pragma once
// The arrow pointer replaced for the program's own windows: the chosen
// pointer becomes the application's override cursor. Only the cursor pushed
// here is ever taken off again.

#include "platform/Pointer.h"

namespace platform {

class OverridePointer : public Pointer {
 public:
  OverridePointer() = default;
  ~OverridePointer() override;
  OverridePointer(const OverridePointer&) = delete;
  OverridePointer& operator=(const OverridePointer&) = delete;

  bool ReplaceArrow(const QString& pointerFile) override;
  void RestoreArrow() override;
  bool IsReplaced() const override { return pushed_; }

 private:
  bool pushed_ = false;
};

}  // namespace platform
