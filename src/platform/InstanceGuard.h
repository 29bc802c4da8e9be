#pragma once
#include <QString>

namespace platform {

// One running copy of the program per user session. The guard is named; a
// second start learns at once that the name is held. A guard left behind by a
// process that died does not block the next start.
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  // True when this process now holds the name; false when another one does.
  virtual bool Acquire(const QString& name) = 0;
  // After an Acquire that returned true: false when the guard could not be
  // set up, so that a second copy would not be kept out either. The user is
  // told; refusing to start would be worse.
  virtual bool Guarding() const = 0;
  virtual void Release() = 0;
};

}  // namespace platform
