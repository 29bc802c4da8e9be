#pragma once
// The single-instance guard on Linux: an exclusive flock on a file in the
// data folder (LD2 under the root of the platform's data place), named after
// the guard's name and the user id, so that one copy runs per data folder.
// The kernel drops the lock when the holder dies, however it dies, so a
// crashed start never blocks the next one. Whatever else stands in the lock
// file's place (a link, a pipe, a folder) is no lock: it is replaced by a
// lock file, never followed.

#include <QFile>
#include <QString>

#include "platform/DataPlace.h"
#include "platform/InstanceGuard.h"

namespace platform {

class LockFileInstanceGuard : public InstanceGuard {
 public:
  // The lock lives in the data folder of `place`, the one the start uses.
  explicit LockFileInstanceGuard(const DataPlace& place) : place_(place) {}
  ~LockFileInstanceGuard() override;
  LockFileInstanceGuard(const LockFileInstanceGuard&) = delete;
  LockFileInstanceGuard& operator=(const LockFileInstanceGuard&) = delete;

  bool Acquire(const QString& name) override;
  bool Guarding() const override { return lock_.isOpen(); }
  void Release() override;

  // The lock file used for a guard name.
  QString LockFilePath(const QString& name) const;

 private:
  const DataPlace& place_;
  QFile lock_;
};

}  // namespace platform
