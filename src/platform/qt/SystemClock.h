#pragma once

#include <QTimeZone>

#include "platform/Clock.h"

namespace platform {

// The system's local time. The time zone is read once, at the start: asking
// the C library for the local time would look at the zone file again on
// every read, and the work-time count reads the time every tenth of a second.
class SystemClock : public Clock {
 public:
  QDateTime Now() override { return QDateTime::currentDateTimeUtc().toTimeZone(zone_); }
  std::chrono::milliseconds UntilNextSecond(const QDateTime& now) override {
    return std::chrono::milliseconds{1000 - now.time().msec()};
  }

 private:
  const QTimeZone zone_ = QTimeZone::systemTimeZone();
};

}  // namespace platform
