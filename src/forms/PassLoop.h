#pragma once
// The turns of an animation loop that processes pending events and counts
// its passes, and what keeps such a loop finite. Every moving animation of
// the program (the dialog, the notice panel, the insets) turns through here.

#include <QPointer>
#include <QtGlobal>
#include <chrono>
#include <functional>

#include "forms/DoEvents.h"

class QWidget;

namespace forms {

class Form;

// A step acts once the pass counter has reached its threshold. Passing it
// counts too: the counter may be shared with animations of higher
// thresholds and with procedures that store values of their own in it, so a
// loop may start above its threshold and must still move.
inline bool StepDue(qint64 counter, qint64 threshold) { return counter >= threshold; }

// One animation loop's turns. A loop that waits for a state which never comes
// must still end: when the window goes away, when another animation has
// overtaken it, when no step has come for a long run of turns (something
// keeps resetting the counter), or when it has made far more steps than its
// distance needs (something keeps moving the controls back). The caller then
// ends its loop, and finishes its layout at once unless it was overtaken.
class PassLoop {
 public:
  // Turns without a step after which the loop stops waiting.
  static constexpr long long StallTurns = 20000;

  // counter: the pass counter the loop's steps wait on; distance: how far
  // the loop expects to move; smallestStep: the least a step of it can move
  // (the step may shrink when the speed changes); overtaken: tells that a
  // newer animation has taken over the same controls.
  PassLoop(Form& window, qint64& counter, double distance, double smallestStep, std::function<bool()> overtaken = {});

  // Processes pending events and adds 1 to the pass counter. False when the
  // loop must end instead of making this turn's pass.
  bool Turn();
  // The counter has reached threshold: the caller makes its step now. In a
  // loop paced by its steps a due step first waits out the step period
  // since the step before it.
  bool Due(qint64 threshold) const;
  // Paces the loop by its steps rather than by its passes: a step comes no
  // sooner than so many pass periods after the step before it (the insets'
  // short animations take the default; the panel's long slide, one).
  void PaceEachStep(int passPeriods = Pacing::PassPeriodsPerStep) { stepPeriods_ = passPeriods; }
  // The caller made its step: the counter starts again from 0.
  void Stepped();

  // The loop ended because it could not reach its target.
  bool GaveUp() const { return gaveUp_; }
  // The window is gone: the caller must not touch the controls any more.
  bool WindowGone() const;
  // The window is gone or a newer animation has taken over: the caller
  // returns without its final steps.
  bool Stopped() const;

  long long Steps() const { return steps_; }

 private:
  QPointer<QWidget> window_;
  qint64& counter_;
  std::function<bool()> overtaken_;
  long long maxSteps_;
  long long steps_ = 0;
  long long turnsSinceStep_ = 0;
  bool gaveUp_ = false;
  int stepPeriods_ = 0;  // 0: paced by its passes
  // When the loop started or made its last step.
  std::chrono::steady_clock::time_point lastStep_;
};

}  // namespace forms
