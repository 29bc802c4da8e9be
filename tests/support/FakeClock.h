#pragma once
// Time that moves only when the test moves it. Starts at a fixed local time
// so that dates in files and logs are the same on every run.

#include "platform/Clock.h"

namespace support {

class FakeClock : public platform::Clock {
 public:
  QDateTime Now() override { return now; }
  void Set(const QDateTime& value) { now = value; }
  void Advance(qint64 milliseconds) { now = now.addMSecs(milliseconds); }

  QDateTime now{QDate(2024, 3, 15), QTime(10, 30, 0)};
};

}  // namespace support
