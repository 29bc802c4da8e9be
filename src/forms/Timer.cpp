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
  resting_ = false;
  timer_->setSingleShot(false);
  // An interval of 0 keeps the timer silent, enabled or not.
  if (enabled_ && interval_ > 0) {
    timer_->start(interval_);
    rhythmStart_ = std::chrono::steady_clock::now();
  } else {
    timer_->stop();
  }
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
  if (timer_->isSingleShot()) {
    // The first tick after a rest: the rhythm goes on from here.
    resting_ = false;
    timer_->setSingleShot(false);
    timer_->start(interval_);
    rhythmStart_ = std::chrono::steady_clock::now();
  }
  ticking_ = true;
  Raise(name_, "Timer", Tick);
  ticking_ = false;
  RestAfterTick();
}

void Timer::RestAfterTick() {
  // The handler may have stopped or restarted the timer.
  if (!quiet_ || !enabled_ || interval_ <= 0 || !timer_->isActive() || timer_->isSingleShot()) return;
  std::chrono::milliseconds quiet{0};
  Guarded(name_, "Timer", [&] { quiet = quiet_(); });
  if (quiet.count() <= 0) return;
  timer_->stop();
  resting_ = true;
  if (quiet == UntilWoken) return;
  // The first due time at or after the quiet ends.
  using namespace std::chrono;
  const auto now = steady_clock::now();
  const milliseconds interval{interval_};
  const auto sinceStart = duration_cast<milliseconds>(now + quiet - rhythmStart_);
  const auto due = rhythmStart_ + ((sinceStart + interval - milliseconds{1}) / interval) * interval;
  timer_->setSingleShot(true);
  timer_->start(static_cast<int>(std::max<milliseconds::rep>(0, duration_cast<milliseconds>(due - now).count())));
}

void Timer::Wake() {
  if (!resting_ || !enabled_ || interval_ <= 0) return;
  using namespace std::chrono;
  const auto now = steady_clock::now();
  const milliseconds interval{interval_};
  const auto since = duration_cast<milliseconds>(now - rhythmStart_);
  const auto due = rhythmStart_ + (since / interval + 1) * interval;
  const int wait = static_cast<int>(std::max<milliseconds::rep>(0, duration_cast<milliseconds>(due - now).count()));
  if (timer_->isActive() && timer_->remainingTime() <= wait) return;  // due sooner already
  timer_->setSingleShot(true);
  timer_->start(wait);
}

}  // namespace forms
