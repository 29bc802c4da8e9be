#include "forms/PassLoop.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

#include "forms/DoEvents.h"
#include "forms/Form.h"

namespace forms {

PassLoop::PassLoop(Form& window, qint64& counter, double distance, double smallestStep, std::function<bool()> overtaken)
    : window_(window.Widget()), counter_(counter), overtaken_(std::move(overtaken)) {
  const double step = smallestStep > 0 ? smallestStep : 1;
  // Twice the steps the distance needs, and some to spare for nested
  // handlers that move the same controls meanwhile.
  maxSteps_ = 2 * static_cast<long long>(std::ceil(std::abs(distance) / step)) + 16;
  lastStep_ = Pacing::Now();
}

bool PassLoop::Due(qint64 threshold) const {
  if (!StepDue(counter_, threshold)) return false;
  const auto period = Pacing::MinimumPassPeriod() * stepPeriods_;
  if (period.count() > 0) {
    const auto due = lastStep_ + period;
    if (Pacing::Now() < due) Pacing::WaitUntil(due);
  }
  return true;
}

bool PassLoop::WindowGone() const { return window_.isNull() || QCoreApplication::closingDown(); }

bool PassLoop::Stopped() const { return WindowGone() || (overtaken_ && overtaken_()); }

bool PassLoop::Turn() {
  if (gaveUp_ || Stopped()) return false;
  if (stepPeriods_ > 0)
    DoEventsUnpaced();
  else
    DoEvents();
  if (Stopped()) return false;
  if (steps_ > maxSteps_ || turnsSinceStep_ >= StallTurns) {
    gaveUp_ = true;
    return false;
  }
  ++counter_;
  ++turnsSinceStep_;
  return true;
}

void PassLoop::Stepped() {
  lastStep_ = Pacing::Now();
  counter_ = 0;
  ++steps_;
  turnsSinceStep_ = 0;
}

}  // namespace forms
