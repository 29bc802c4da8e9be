#pragma once
// The single-instance guard of the real program: one copy per data folder
// (LockFileInstanceGuard.h) and one copy per X11 display (DisplayClaim.h).
// A second copy is refused when either is held, before it touches anything.

#include "platform/InstanceGuard.h"
#include "platform/qt/DisplayClaim.h"
#include "platform/qt/LockFileInstanceGuard.h"

namespace platform {

class CopyGuard : public InstanceGuard {
 public:
  explicit CopyGuard(const DataPlace& place) : dataFolder_(place) {}

  bool Acquire(const QString& name) override {
    if (!display_.Take(name)) return false;
    if (dataFolder_.Acquire(name)) return true;
    display_.Release();
    return false;
  }
  bool Guarding() const override { return dataFolder_.Guarding(); }
  void Release() override {
    dataFolder_.Release();
    display_.Release();
  }

 private:
  LockFileInstanceGuard dataFolder_;
  DisplayClaim display_;
};

}  // namespace platform
