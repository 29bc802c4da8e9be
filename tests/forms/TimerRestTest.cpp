// A timer whose ticks have nothing to see rests instead of waking the
// program: until it is woken, or until its quiet time is over, when it comes
// back at its next due time; starting or changing it ends the rest.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "FormFixture.h"

namespace formstest {
namespace {

using namespace std::chrono_literals;

class TimerRest : public FormTest {
 protected:
  // A timer of `interval` ms that counts its ticks and the times they came.
  forms::Timer& Counting(int interval) {
    forms::Timer& timer = form->AddTimer(QStringLiteral("HotKeyTimer"));
    clock.start();
    timer.Tick = [this] { tickTimes.push_back(clock.elapsed()); };
    timer.SetInterval(interval);
    return timer;
  }
  int Ticks() const { return static_cast<int>(tickTimes.size()); }

  QElapsedTimer clock;
  std::vector<qint64> tickTimes;
};

TEST_F(TimerRest, ATimerWithNothingToSeeRestsUntilWokenAndThenTicksAgain) {
  forms::Timer& timer = Counting(5);
  bool nothingToSee = true;
  timer.SetQuiet([&] { return nothingToSee ? forms::Timer::UntilWoken : 0ms; });
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() == 1; }, 2000));
  QTest::qWait(100);  // twenty intervals
  EXPECT_EQ(Ticks(), 1) << "a resting timer ticked";
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 5);

  // Woken with still nothing to see: one tick, then it rests again.
  timer.Wake();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() == 2; }, 2000));
  QTest::qWait(60);
  EXPECT_EQ(Ticks(), 2);

  // Woken with something to see: it ticks on in its rhythm.
  nothingToSee = false;
  timer.Wake();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks() >= 8; }, 2000));
}

TEST_F(TimerRest, AQuietTimeSkipsTheTicksDueInItAndTheNextComesAtItsDueTime) {
  // A busy machine may bring any tick late, never early: how soon the tick
  // after the quiet time comes is judged on the best of a few runs.
  qint64 soonest = std::numeric_limits<qint64>::max();
  for (int run = 0; run < 5 && soonest > 45 + 10 + 40; ++run) {
    SCOPED_TRACE(run);
    form = std::make_unique<forms::Form>(QStringLiteral("TestForm"));
    tickTimes.clear();
    forms::Timer& timer = Counting(10);
    int quietTicks = 1;  // the first tick asks for a rest of 45 ms, the others for none
    timer.SetQuiet([&] { return quietTicks-- > 0 ? 45ms : 0ms; });
    timer.SetEnabled(true);
    // The event loop as the program runs it: QTest's waits sleep between
    // their passes, which would space out a burst of ticks.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (Ticks() >= 4) loop.quit();
    });
    look.start(1);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    timer.SetEnabled(false);
    ASSERT_GE(Ticks(), 4);
    const qint64 rest = tickTimes[1] - tickTimes[0];
    // Not before the quiet time is over; at the first due time after it.
    EXPECT_GE(rest, 44);
    soonest = std::min(soonest, rest);
    // The rhythm goes on from there, with no burst of the ticks skipped in
    // the quiet: the third after the quiet is due two intervals after the
    // first, which is due no sooner than the quiet's end.
    EXPECT_GE(tickTimes[3] - tickTimes[0], 45 + 2 * 10 - 2);
  }
  EXPECT_LE(soonest, 45 + 10 + 40);
}

TEST_F(TimerRest, StartingOrChangingARestingTimerEndsItsRest) {
  const struct {
    const char* name;
    std::function<void(forms::Timer&)> change;
  } cases[] = {
      {"interval set", [](forms::Timer& t) { t.SetInterval(5); }},
      {"stopped and started",
       [](forms::Timer& t) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       }},
  };
  int restingTicks = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form = std::make_unique<forms::Form>(QStringLiteral("TestForm"));
    tickTimes.clear();
    forms::Timer& timer = Counting(5);
    restingTicks = 1;
    timer.SetQuiet([&] { return restingTicks-- > 0 ? forms::Timer::UntilWoken : 0ms; });
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() == 1; }, 2000));
    QTest::qWait(30);
    ASSERT_EQ(Ticks(), 1);
    c.change(timer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ticks() >= 3; }, 2000));
  }
}

TEST_F(TimerRest, AStoppedTimerIsNotWoken) {
  forms::Timer& timer = Counting(5);
  timer.SetQuiet([] { return forms::Timer::UntilWoken; });
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Ticks() == 1; }, 2000));
  timer.SetEnabled(false);
  timer.Wake();
  QTest::qWait(40);
  EXPECT_EQ(Ticks(), 1);
}

}  // namespace
}  // namespace formstest
