#pragma once
// Processing pending events from inside a handler, and the pacing of
// animation loops built on it.
//
// The program's animations are loops that count passes of DoEvents. On a fast
// machine such a loop would finish before a single frame reaches the screen,
// so a pass that follows a visible change lasts at least MinimumPassPeriod.
// Passes with nothing new to show are not slowed down.

#include <chrono>
#include <functional>

namespace forms {

using Clock = std::chrono::steady_clock;

// Processes every pending event (input, timers, repaints) once and returns.
// Re-entrant: handlers run from here may call DoEvents themselves.
void DoEvents();
// The same pass without the pass pacing: for loops paced by their steps.
void DoEventsUnpaced();
// True once the application is being torn down: a loop of passes stops.
bool ClosingDown();

namespace Pacing {

// The one place where the pass period is set: about a millisecond, so that
// the dialog's opening (some 240 passes) takes a quarter of a second.
inline constexpr std::chrono::microseconds DefaultMinimumPassPeriod{1000};

void SetMinimumPassPeriod(std::chrono::microseconds period);  // 0 in tests
std::chrono::microseconds MinimumPassPeriod();

// An animation of a few dozen steps that steps once every so many passes
// (the insets' unfold, fold, collapse and grow) is paced by its visible
// steps: a step comes no sooner than this after the step before it, however
// fast the passes between them run, so that a step every DropSpeed x 25
// passes is as brisk on every machine (an inset's four rows unfold in about
// a fifth of a second at the normal speed). The panel's move is paced by its
// steps too, a pass period apart (its slide has hundreds of them). The dialog
// steps on every pass, and the long slide of the notice panel is paced by its
// passes. A whole number of pass periods, so that it is 0 in tests too.
inline constexpr int PassPeriodsPerStep = 5;
std::chrono::microseconds MinimumStepPeriod();

// The pacing's clock and its wait (the test clock while one is set).
Clock::time_point Now();
void WaitUntil(Clock::time_point due);

// Called by the controls whenever something visible changes.
void NoteVisibleChange();

// Number of DoEvents passes so far (for tests and benchmarks).
long long PassCount();

// Runs between passes, after the pass's events were processed; tests use it
// to inject input into a running animation loop. Empty function removes it.
void SetPassHook(std::function<void()> hook);

// The clock and the wait used for pacing; tests replace them to observe the
// waits without spending wall time. Empty functions restore the real ones.
void SetClock(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> waitUntil);

}  // namespace Pacing
}  // namespace forms
