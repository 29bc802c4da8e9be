#pragma once
// The single-instance guard as a test scripts it: `anotherInstance` says
// whether another copy holds the name; acquires and releases are kept.

#include <QStringList>

#include "platform/InstanceGuard.h"

namespace support {

class ScriptedInstanceGuard : public platform::InstanceGuard {
 public:
  bool Acquire(const QString& name) override {
    acquired.append(name);
    held = !anotherInstance;
    return held;
  }
  bool Guarding() const override { return guarding; }
  void Release() override {
    ++releases;
    held = false;
  }

  bool anotherInstance = false;
  bool guarding = true;  // false: no lock could be made
  QStringList acquired;  // every name asked for
  int releases = 0;
  bool held = false;
};

}  // namespace support
