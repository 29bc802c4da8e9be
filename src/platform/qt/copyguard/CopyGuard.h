#pragma once
// The single-instance guard of the real program: one copy per data folder
// (LockFileInstanceGuard.h) and one copy per X11 display (DisplayClaim.h).
// A second copy is refused when either is held, before it touches anything:
// only the copy that holds both does its first step on the desktop (`first`),
// such as putting back an arrow that a killed run left changed.
//
// What a copy holds goes only with its process: the kernel drops the lock
// and the X server the claim when the process is gone, never a moment
// before, so that a copy started while another ends cannot run beside it.
// A start that finds them held tries again for a few seconds, so that a user
// who closes the program and opens it again at once is not refused while the
// closing copy finishes; a copy that runs on refuses it after that, and so
// does a display that takes no connection for the claim. A refused start
// says why on its error output. A signal to end during the wait ends the
// start at once, before anything of the copy is touched.

#include <chrono>
#include <functional>
#include <memory>

#include "platform/InstanceGuard.h"
#include "platform/qt/copyguard/DisplayClaim.h"
#include "platform/qt/copyguard/LockFileInstanceGuard.h"

namespace platform {

class CopyGuard : public InstanceGuard {
 public:
  CopyGuard(const DataPlace& place, std::function<void()> first,
            std::chrono::milliseconds patience = std::chrono::seconds(5));
  ~CopyGuard() override;
  CopyGuard(const CopyGuard&) = delete;
  CopyGuard& operator=(const CopyGuard&) = delete;

  bool Acquire(const QString& name) override;
  bool Guarding() const override { return held_->dataFolder.Guarding(); }
  // Gives both up at once; the program itself leaves them to its end.
  void Release() override;

 private:
  // Null once both are taken, else why not.
  const char* TakeBoth(const QString& name);

  struct Held {
    explicit Held(const DataPlace& place) : dataFolder(place) {}
    LockFileInstanceGuard dataFolder;
    DisplayClaim display;
    bool taken = false;
  };
  std::unique_ptr<Held> held_;
  std::function<void()> first_;
  std::chrono::milliseconds patience_;
};

}  // namespace platform
