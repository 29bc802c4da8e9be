#pragma once
// The single-instance guard on Linux: an exclusive flock on a file in the
// user's runtime folder ($XDG_RUNTIME_DIR, else the temp folder), named after
// the guard's name and the user id. The kernel drops the lock when the holder
// dies, however it dies, so a crashed start never blocks the next one. The
// data folder is never touched.

#include <QString>

#include "platform/InstanceGuard.h"

namespace platform {

class LockFileInstanceGuard : public InstanceGuard {
 public:
  LockFileInstanceGuard() = default;
  ~LockFileInstanceGuard() override;
  LockFileInstanceGuard(const LockFileInstanceGuard&) = delete;
  LockFileInstanceGuard& operator=(const LockFileInstanceGuard&) = delete;

  bool Acquire(const QString& name) override;
  void Release() override;

  // The lock file used for a guard name.
  static QString LockFilePath(const QString& name);

 private:
  int fd_ = -1;
};

}  // namespace platform
