#pragma once
// Time that moves only when the test moves it. Starts at a fixed local time
// so that dates in files and logs are the same on every run. With
// tellsNextSecond set it says how long until its second changes, as the
// system clock does, so that the program may rest until then.

#include "platform/Clock.h"

namespace support {

class FakeClock : public platform::Clock {
 public:
  QDateTime Now() override {
    ++reads;
    return now;
  }
  void Set(const QDateTime& value) { now = value; }
  void Advance(qint64 milliseconds) { now = now.addMSecs(milliseconds); }
  std::chrono::milliseconds UntilNextSecond(const QDateTime& time) override {
    return std::chrono::milliseconds{tellsNextSecond ? 1000 - time.time().msec() : 0};
  }

  QDateTime now{QDate(2024, 3, 15), QTime(10, 30, 0)};
  bool tellsNextSecond = false;
  int reads = 0;
};

}  // namespace support
