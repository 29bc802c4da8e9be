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

namespace Pacing {

// The one place where the pass period is set: about a millisecond, so that
// the dialog's opening (some 240 passes) takes a quarter of a second.
inline constexpr std::chrono::microseconds DefaultMinimumPassPeriod{1000};

void SetMinimumPassPeriod(std::chrono::microseconds period);  // 0 in tests
std::chrono::microseconds MinimumPassPeriod();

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
