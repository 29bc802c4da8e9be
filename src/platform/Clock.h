#pragma once
#include <QDateTime>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() = 0;  // local time
};

}  // namespace platform
