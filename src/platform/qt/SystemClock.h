#pragma once

#include "platform/Clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  QDateTime Now() override { return QDateTime::currentDateTime(); }
};

}  // namespace platform
