// At rest the program's two polls do not wake it for nothing: the hot-key
// poll sleeps until a key comes, the work-time count until the clock's
// second changes; each still does its work as soon as there is some.

#include <gtest/gtest.h>

#include <QTest>

#include "ShellFixture.h"
#include "ShellProbe.h"
#include "shell/Shell.h"

namespace {

using storage::Variant;

class RestTest : public shelltest::ShellFixture {
 protected:
  RestTest() {
    // As the real keys and clock do.
    services.hotKeys.tellsWhenIdle = true;
    services.clock.tellsNextSecond = true;
  }
};

TEST_F(RestTest, TheHotKeyPollSleepsUntilAKeyComes) {
  Start();
  // Past the poll's first tick, however late a busy machine gives it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !services.hotKeys.reads.isEmpty(); }, 2000));
  QTest::qWait(30);
  const qsizetype reads = services.hotKeys.reads.size();
  QTest::qWait(300);  // thirty intervals of the poll
  EXPECT_EQ(services.hotKeys.reads.size(), reads) << "the poll read the keys at rest";

  services.hotKeys.Press(platform::HotKeys::Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return processEnds == 1; }, 2000)) << "Escape did not end the work";
}

TEST_F(RestTest, TheWorkTimeCountReadsTheClockOnceASecondAndCountsEachNewSecond) {
  services.clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)));
  Form1& f = Start();
  ASSERT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(1));
  // Past the count's first tick, however late a busy machine gives it.
  const int started = services.clock.reads;
  ASSERT_TRUE(QTest::qWaitFor([&] { return services.clock.reads > started; }, 2000));
  QTest::qWait(30);
  const int reads = services.clock.reads;
  QTest::qWait(400);  // four intervals of the count, within one second
  // A tick reads the clock twice: for its own count and to know how long
  // to rest. Ticking on would read it four times here.
  EXPECT_LE(services.clock.reads - reads, 2) << "the count read the clock at rest";

  services.clock.Advance(1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShellProbe::WorkTimeCount(f.shell) == Variant::Integer(2); }, 2500));
  EXPECT_EQ(GetRecord(SystemFile(QStringLiteral("WorkTime")), 128, 2), Variant::Integer(2));
  EXPECT_TRUE(f.WorkTimeTimer.Enabled());
  EXPECT_EQ(f.WorkTimeTimer.Interval(), 100);
}

}  // namespace
