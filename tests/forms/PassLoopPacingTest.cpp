#include <chrono>
#include <vector>

#include "FormFixture.h"
#include "forms/DoEvents.h"
#include "forms/PassLoop.h"

namespace formstest {
namespace {

using namespace std::chrono_literals;

// A loop that steps every `threshold` passes is paced by its steps: a due
// step waits until the step period has passed since the step before it, and
// the passes between two steps do not wait at all.
class StepPacing : public FormTest {
 protected:
  ~StepPacing() override {
    forms::Pacing::SetMinimumPassPeriod(0us);
    forms::Pacing::SetClock({}, {});
  }
  void InstallClock() {
    forms::Pacing::SetClock([this] { return now; },
                            [this](forms::Clock::time_point due) {
                              waits.push_back(std::chrono::duration_cast<std::chrono::microseconds>(due - now));
                              now = due;
                            });
  }
  // Runs a loop of `steps` steps, each `threshold` passes apart; every pass
  // takes `passWork` of the clock.
  // stepPeriods: the loop's step period in pass periods (0: paced by its
  // passes); each step shows a change when `visible`.
  void Run(int steps, qint64 threshold, std::chrono::microseconds passWork, int stepPeriods = 5, bool visible = false) {
    // What the form's set-up changed is shown first: no pass of the loop
    // follows a visible change.
    forms::DoEvents();
    waits.clear();
    qint64 counter = 0;
    forms::PassLoop loop(*form, counter, steps, 1);
    if (stepPeriods > 0) loop.PaceEachStep(stepPeriods);
    int done = 0;
    while (done < steps && loop.Turn()) {
      now += passWork;
      if (!loop.Due(threshold)) continue;
      ++done;
      if (visible) forms::Pacing::NoteVisibleChange();
      loop.Stepped();
    }
  }

  forms::Clock::time_point now{};
  std::vector<std::chrono::microseconds> waits;
};

TEST_F(StepPacing, ADueStepWaitsOutTheStepPeriodAndThePassesBetweenDoNot) {
  InstallClock();
  forms::Pacing::SetMinimumPassPeriod(1000us);
  ASSERT_EQ(forms::Pacing::MinimumStepPeriod(), 1000us * forms::Pacing::PassPeriodsPerStep);
  Run(4, 50, 10us);
  // 50 passes of 10 us each: the rest of the step period is waited, once a step.
  const auto rest = forms::Pacing::MinimumStepPeriod() - 500us;
  EXPECT_EQ(waits, (std::vector<std::chrono::microseconds>(4, rest)));
}

TEST_F(StepPacing, StepsThatComeLateWaitForNothing) {
  InstallClock();
  forms::Pacing::SetMinimumPassPeriod(1000us);
  Run(3, 50, forms::Pacing::MinimumStepPeriod() / 40);  // 50 passes outlast the period
  EXPECT_TRUE(waits.empty());
}

TEST_F(StepPacing, ALoopPacedByItsPassesDoesNotWaitForItsSteps) {
  InstallClock();
  forms::Pacing::SetMinimumPassPeriod(1000us);
  Run(4, 50, 10us, 0);
  EXPECT_TRUE(waits.empty());
}

// A step that shows a change makes the next pass of a loop paced by its
// passes wait out the pass period; a loop paced by its steps waits only for
// its steps, so that a slide of hundreds of steps costs one period a step.
TEST_F(StepPacing, OnlyTheLoopsOwnPacingWaitsAfterAVisibleStep) {
  InstallClock();
  forms::Pacing::SetMinimumPassPeriod(1000us);
  Run(3, 10, 10us, 0, true);
  // The pass after each step but the last (which ends the loop) waits out
  // the period less the 10 us its own pass took.
  EXPECT_EQ(waits, (std::vector<std::chrono::microseconds>(2, 990us)));
  Run(3, 10, 10us, 1, true);
  // 10 passes of 10 us since the step: the rest of one pass period.
  EXPECT_EQ(waits, (std::vector<std::chrono::microseconds>(3, 900us)));
}

TEST_F(StepPacing, WithoutPacingNothingWaits) {
  InstallClock();
  Run(3, 5, 0us);
  EXPECT_TRUE(waits.empty());
}

}  // namespace
}  // namespace formstest
