#include "forms/Timer.h"

#include <QTimer>

#include "forms/EventGuard.h"

namespace forms {

Timer::Timer(const QString& name) : name_(name), timer_(new QTimer) {
  timer_->setObjectName(name);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() { delete timer_; }

void Timer::Restart() {
  // An interval of 0 keeps the timer silent, enabled or not.
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

void Timer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Restart();
}

void Timer::SetInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  Restart();
}

void Timer::Fire() {
  if (ticking_) return;  // a tick never starts inside another one
  ticking_ = true;
  Raise(name_, "Timer", Tick);
  ticking_ = false;
}

}  // namespace forms
