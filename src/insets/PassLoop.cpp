#include "insets/PassLoop.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"

namespace insets {

PassLoop::PassLoop(Form1& form, double distance, double smallestStep) : form_(form), window_(form.Widget()) {
  const double step = smallestStep > 0 ? smallestStep : 1;
  // Twice the steps the distance needs, and some to spare for nested
  // handlers that move the same controls meanwhile.
  maxSteps_ = 2 * static_cast<long long>(std::ceil(std::abs(distance) / step)) + 16;
}

bool PassLoop::WindowGone() const { return window_.isNull() || QCoreApplication::closingDown(); }

bool PassLoop::Turn() {
  if (gaveUp_ || WindowGone()) return false;
  forms::DoEvents();
  if (WindowGone()) return false;
  if (steps_ > maxSteps_ || turnsSinceStep_ >= StallTurns) {
    gaveUp_ = true;
    return false;
  }
  ++form_.AnimationPassCounter;
  ++turnsSinceStep_;
  return true;
}

bool PassLoop::Due(qint64 threshold) const { return StepDue(form_.AnimationPassCounter, threshold); }

void PassLoop::Stepped() {
  form_.AnimationPassCounter = 0;
  ++steps_;
  turnsSinceStep_ = 0;
}

}  // namespace insets
