#pragma once
#include <QDateTime>
#include <chrono>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() = 0;  // local time

  // How long after `now` (a time this clock gave) its second changes, for a
  // caller that may rest until then; zero when the clock cannot tell (a
  // clock set by hand), so that the caller keeps asking.
  virtual std::chrono::milliseconds UntilNextSecond(const QDateTime& now) {
    (void)now;
    return std::chrono::milliseconds{0};
  }
};

}  // namespace platform
