/*
 * Lets a running handler process waiting events, and spaces the passes of an animation loop in
 * time. One state object is shared by the whole program: NoteVisibleChange sets a flag in it, and
 * the next paced pass sees the flag and may wait before it goes on. An unpaced pass skips the wait
 * but still clears the flag, restarts the period and is counted.
 */
#include "forms/DoEvents.h"

#include <QCoreApplication>
#include <thread>

namespace forms {
namespace {

struct PacingState {
  std::chrono::microseconds period = Pacing::DefaultMinimumPassPeriod;
  bool changedSinceLastPass = false;
  Clock::time_point lastPassStart{};
  long long passes = 0;
  std::function<void()> hook;
  std::function<Clock::time_point()> now;
  std::function<void(Clock::time_point)> waitUntil;
};

PacingState& State() {
  static PacingState state;
  return state;
}

Clock::time_point Now() {
  auto& s = State();
  return s.now ? s.now() : Clock::now();
}

void WaitUntil(Clock::time_point due) {
  auto& s = State();
  if (s.waitUntil)
    s.waitUntil(due);
  else
    std::this_thread::sleep_until(due);
}

// One pass: pending events processed once; paced, it first waits out the
// pass period after a pass that showed a change.
void Pass(bool paced) {
  auto& s = State();
  if (paced && s.changedSinceLastPass && s.period.count() > 0) {
    // The period runs from the start of the last pass, so work done since then counts towards it:
    // with 1000 microseconds, a pass asked for after 300 waits the other 700.
    const auto due = s.lastPassStart + s.period;
    if (Now() < due) WaitUntil(due);
  }
  // Cleared before the events are processed, so that a change made by a handler during this pass
  // slows the next one.
  s.changedSinceLastPass = false;
  s.lastPassStart = Now();
  ++s.passes;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (s.hook) {
    auto hook = s.hook;  // the hook may replace itself
    hook();
  }
}

}  // namespace

void DoEvents() { Pass(true); }
void DoEventsUnpaced() { Pass(false); }

bool ClosingDown() { return QCoreApplication::closingDown(); }

namespace Pacing {

void SetMinimumPassPeriod(std::chrono::microseconds period) { State().period = period; }
std::chrono::microseconds MinimumPassPeriod() { return State().period; }
std::chrono::microseconds MinimumStepPeriod() { return State().period * PassPeriodsPerStep; }
Clock::time_point Now() { return forms::Now(); }
void WaitUntil(Clock::time_point due) { forms::WaitUntil(due); }
void NoteVisibleChange() { State().changedSinceLastPass = true; }
long long PassCount() { return State().passes; }
void SetPassHook(std::function<void()> hook) { State().hook = std::move(hook); }

void SetClock(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> waitUntil) {
  State().now = std::move(now);
  State().waitUntil = std::move(waitUntil);
}

}  // namespace Pacing
}  // namespace forms
