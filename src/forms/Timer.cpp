#include "forms/Timer.h"

#include <QTimer>

#include "forms/EventGuard.h"

namespace forms {

using namespace std::chrono;

namespace {

// How far behind its rhythm a timer catches up: the ticks due longer ago than
// this (the program was held up by more than a busy machine's delays) are let
// go, and the rhythm goes on from its next due time.
constexpr milliseconds MaxLag{250};

}  // namespace

Timer::Timer(const QString& name) : name_(name), timer_(new QTimer) {
  timer_->setObjectName(name);
  timer_->setTimerType(Qt::PreciseTimer);
  // Every tick is waited for on its own, from the time it is due: a periodic
  // QTimer would go on from the time a late tick came, and lose the delay.
  timer_->setSingleShot(true);
  QObject::connect(timer_, &QTimer::timeout, [this] { Fire(); });
}

Timer::~Timer() { delete timer_; }

void Timer::Restart() {
  ++restarts_;
  resting_ = false;
  // An interval of 0 keeps the timer silent, enabled or not.
  if (enabled_ && interval_ > 0)
    WaitFor(steady_clock::now() + milliseconds{interval_});
  else
    timer_->stop();
}

void Timer::WaitFor(steady_clock::time_point due) {
  due_ = due;
  // The wait in whole milliseconds, rounded to the nearest: the rhythm is
  // kept in due_, so the rounding never adds up.
  const auto wait = duration_cast<microseconds>(due - steady_clock::now()).count();
  timer_->start(static_cast<int>(std::max<microseconds::rep>(0, (wait + 500) / 1000)));
}

steady_clock::time_point Timer::DueAfter(steady_clock::time_point time) const {
  if (time < due_) return due_;
  const nanoseconds interval = milliseconds{interval_};
  return due_ + ((time - due_) / interval + 1) * interval;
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
  if (ticking_) {
    // A tick never starts inside another one: this one is let go.
    WaitFor(DueAfter(steady_clock::now()));
    return;
  }
  resting_ = false;
  const unsigned restarts = restarts_;
  const auto planned = due_;
  ticking_ = true;
  Raise(name_, "Timer", Tick);
  ticking_ = false;
  // A handler that stopped, started or changed the timer has set its next
  // tick; so has a tick let go or a tick of its own inside the handler.
  if (restarts_ != restarts || due_ != planned) return;
  due_ += milliseconds{interval_};
  const auto now = steady_clock::now();
  WaitFor(now - due_ > MaxLag ? DueAfter(now) : due_);
  RestAfterTick();
}

void Timer::RestAfterTick() {
  if (!quiet_ || !enabled_ || interval_ <= 0 || !timer_->isActive()) return;
  milliseconds quiet{0};
  const unsigned restarts = restarts_;
  Guarded(name_, "Timer", [&] { quiet = quiet_(); });
  if (quiet.count() <= 0 || restarts_ != restarts) return;
  timer_->stop();
  resting_ = true;
  if (quiet == UntilWoken) return;
  // The first due time at or after the quiet ends.
  WaitFor(DueAfter(steady_clock::now() + quiet - nanoseconds{1}));
}

void Timer::Wake() {
  if (!resting_ || !enabled_ || interval_ <= 0) return;
  const auto due = DueAfter(steady_clock::now());
  if (timer_->isActive() && due_ <= due) return;  // due sooner already
  WaitFor(due);
}

}  // namespace forms
