// Timers tick inside a handler's DoEvents loop; DoEvents paces only the passes
// that follow a visible change; the hook between passes lets a test act in
// the middle of a running loop.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "FormFixture.h"
#include "forms/DoEvents.h"

namespace formstest {
namespace {

using namespace std::chrono_literals;

// Restores the test defaults whatever a test did to the pacing.
class Pacing : public FormTest {
 protected:
  ~Pacing() override {
    forms::Pacing::SetMinimumPassPeriod(0us);
    forms::Pacing::SetClock({}, {});
    forms::Pacing::SetPassHook({});
  }
};

TEST_F(Pacing, ATimerTicksInsideAHandlersDoEventsLoop) {
  forms::Timer& timer = form->AddTimer(QStringLiteral("ReadTimer"));
  int ticks = 0;
  timer.Tick = [&] { ++ticks; };
  timer.SetInterval(5);
  timer.SetEnabled(true);

  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.Move(0, 0, 1500, 600);
  bool sawTicks = false;
  label.Click = [&] {
    QElapsedTimer clock;
    clock.start();
    while (ticks < 3 && clock.elapsed() < 5000) forms::DoEvents();
    sawTicks = ticks >= 3;
  };
  Input().Click(label);
  EXPECT_TRUE(sawTicks);
}

TEST_F(Pacing, ATimerNeverTicksInsideItsOwnTickAndIntervalZeroIsSilent) {
  forms::Timer& timer = form->AddTimer(QStringLiteral("ReadTimer"));
  int depth = 0, deepest = 0, ticks = 0;
  timer.Tick = [&] {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20) forms::DoEvents();  // several intervals
    --depth;
  };
  timer.SetInterval(2);
  timer.SetEnabled(true);
  // However busy the machine, until a second tick has come.
  QElapsedTimer waited;
  waited.start();
  while (ticks < 2 && waited.elapsed() < 5000) QTest::qWait(10);
  QTest::qWait(40);
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(deepest, 1);

  timer.SetInterval(0);
  const int before = ticks;
  QTest::qWait(20);
  EXPECT_EQ(ticks, before);
  EXPECT_TRUE(timer.Enabled());
}

TEST_F(Pacing, AHandlerThatDeclaresItsTickOverMayBeOvertakenByTheNext) {
  forms::Timer& timer = form->AddTimer(QStringLiteral("ReadTimer"));
  const struct {
    const char* name;
    bool declared;
  } cases[] = {{"tick declared over", true}, {"tick still running", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int depth = 0, deepest = 0, ticks = 0;
    timer.Tick = [&] {
      ++ticks;
      ++depth;
      deepest = std::max(deepest, depth);
      if (ticks == 1) {
        // The first tick stops its timer, the timer is started anew (as
        // something the tick runs may do), and the tick goes on animating.
        timer.SetEnabled(false);
        if (c.declared) timer.EndTick();
        timer.SetEnabled(true);
        // A tick declared over lets the next come as soon as it is due: it
        // is waited for however long a busy machine keeps it. Inside a tick
        // still running none may come: a hundred intervals show that.
        QElapsedTimer clock;
        clock.start();
        const int watch = c.declared ? 10000 : 200;
        while (ticks < 2 && clock.elapsed() < watch) forms::DoEvents();
      }
      --depth;
    };
    timer.SetInterval(2);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000)) << "the timer ticks on";
    timer.SetEnabled(false);
    EXPECT_EQ(deepest, c.declared ? 2 : 1);
  }
}

// A handler that holds the program up past several due times: the ticks due
// meanwhile come at once after it, so that the count of ticks keeps up with
// the time; a hold-up far longer than that lets its ticks go instead of
// making up for them in a burst.
TEST_F(Pacing, ATimerCatchesUpTheTicksALateTickHeldUp) {
  constexpr int Interval = 10;
  // Tick k is due k intervals after the start (the wait rounded to the
  // millisecond). A machine that holds the thread up this much longer than
  // a tick's due time comes near the span the timer catches up over, past
  // which it rightly lets the ticks go: such a run shows nothing, and is
  // made again.
  constexpr qint64 HeldUpByTheMachine = 150;
  std::vector<qint64> times;  // of each tick, in ms from the start
  bool heldUp = true;
  for (int run = 0; run < 5 && heldUp; ++run) {
    forms::Timer& timer = form->AddTimer(QStringLiteral("ReadTimer%1").arg(run));
    times.clear();
    QElapsedTimer clock;
    timer.Tick = [&] {
      times.push_back(clock.elapsed());
      if (times.size() == 3) std::this_thread::sleep_for(std::chrono::milliseconds(6 * Interval));
    };
    clock.start();
    timer.SetInterval(Interval);
    timer.SetEnabled(true);
    // The event loop as the program runs it (QTest's waits sleep in between).
    QEventLoop loop;
    QTimer::singleShot(40 * Interval, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 end = clock.elapsed();
    timer.SetEnabled(false);
    heldUp = end - qint64(times.size() + 1) * Interval > HeldUpByTheMachine;
    for (std::size_t k = 1; k <= times.size(); ++k) {
      const qint64 due = qint64(k) * Interval;
      // None comes before its time, however the machine runs.
      EXPECT_GE(times[k - 1], due - 1) << "tick " << k << " came before its time";
      if (k > 3 && times[k - 1] - due > HeldUpByTheMachine) heldUp = true;
    }
  }
  if (heldUp) GTEST_SKIP() << "the machine held the thread up past the catch-up in every run";
  // After the hold-up the count catches up with the time: a tick comes
  // within two intervals of its due time. A timer that went on from the
  // late tick would be six behind for good, however soon each tick came.
  bool caughtUp = false;
  for (std::size_t k = 4; k <= times.size(); ++k)
    if (times[k - 1] <= qint64(k + 2) * Interval) caughtUp = true;
  EXPECT_TRUE(caughtUp) << "the ticks after the hold-up never caught up; the last, tick " << times.size() << ", at "
                        << times.back() << " ms";
}

TEST_F(Pacing, ATimerHeldUpFarLongerLetsTheTicksDueMeanwhileGo) {
  forms::Timer& timer = form->AddTimer(QStringLiteral("ReadTimer"));
  constexpr int Interval = 10;
  int ticks = 0, afterHoldUp = -1;
  QElapsedTimer clock;
  QEventLoop loop;
  // Three ticks after the hold-up end the wait, however busy the machine is
  // (at most two seconds of it).
  timer.Tick = [&] {
    ++ticks;
    if (afterHoldUp >= 0 && ticks - afterHoldUp == 3) loop.quit();
    if (ticks != 2) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100 * Interval));
    clock.start();
    afterHoldUp = ticks;
    QTimer::singleShot(200 * Interval, &loop, &QEventLoop::quit);
  };
  timer.SetInterval(Interval);
  timer.SetEnabled(true);
  loop.exec();
  const qint64 elapsed = clock.elapsed();
  timer.SetEnabled(false);
  ASSERT_GE(afterHoldUp, 0);
  // The timer goes on after the hold-up at its rhythm: no burst of the
  // hundred ticks due in it.
  EXPECT_GE(ticks - afterHoldUp, 3) << "the timer stopped after the hold-up";
  EXPECT_LE(ticks - afterHoldUp, elapsed / Interval + 2) << elapsed << " ms after the hold-up";
}

// A fake clock: time moves only when the pacing waits.
struct FakeClock {
  forms::Clock::time_point now{};
  std::vector<std::chrono::microseconds> waits;
  void Install() {
    forms::Pacing::SetClock([this] { return now; },
                            [this](forms::Clock::time_point due) {
                              waits.push_back(std::chrono::duration_cast<std::chrono::microseconds>(due - now));
                              now = due;
                            });
  }
};

TEST_F(Pacing, OnlyPassesThatFollowAVisibleChangeAreSlowedDown) {
  FakeClock clock;
  clock.Install();
  forms::Pacing::SetMinimumPassPeriod(1000us);
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  form->Show();

  forms::DoEvents();  // starts the first pass
  clock.waits.clear();
  for (int i = 0; i < 5; ++i) {
    label.SetLeft(label.Left() + 15);  // a visible change
    clock.now += 200us;                // the pass's own work
    forms::DoEvents();
  }
  for (int i = 0; i < 5; ++i) forms::DoEvents();  // nothing changed
  label.SetVisible(false);
  label.SetLeft(0);  // a hidden label's move shows nothing...
  forms::DoEvents();
  // ...but hiding it did: that pass waits too.
  ASSERT_EQ(clock.waits.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(clock.waits[i], 800us);
  EXPECT_EQ(clock.waits[5], 1000us);
}

TEST_F(Pacing, APacedAnimationTakesAtLeastItsPassesAndNoneWithoutPacing) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  form->Show();
  auto animate = [&] {
    QElapsedTimer clock;
    clock.start();
    for (int pass = 0; pass < 100; ++pass) {
      label.SetLeft(pass * 15.0);
      forms::DoEvents();
    }
    return clock.nsecsElapsed() / 1000;  // microseconds
  };
  forms::Pacing::SetMinimumPassPeriod(2000us);
  EXPECT_GE(animate(), 99 * 2000);  // every pass but the first waits its period
  forms::Pacing::SetMinimumPassPeriod(0us);
  FakeClock clock;
  clock.Install();
  animate();
  EXPECT_TRUE(clock.waits.empty());
}

TEST_F(Pacing, TheHookRunsBetweenPassesAndCanInjectInput) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.Move(0, 0, 1500, 600);
  bool clicked = false;
  label.Click = [&] { clicked = true; };
  Input();
  int passes = 0;
  forms::Pacing::SetPassHook([&] {
    if (++passes == 3) Input().Click(label);
  });
  // A loop like an animation's, waiting for the user's click.
  while (!clicked && passes < 100) forms::DoEvents();
  forms::Pacing::SetPassHook({});
  EXPECT_TRUE(clicked);
  EXPECT_EQ(passes, 3);
}

}  // namespace
}  // namespace formstest
