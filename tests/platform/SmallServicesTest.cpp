// Random numbers, the clipboard and the system information on this machine.

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "platform/qt/LinuxSystemInfo.h"
#include "platform/qt/SeededRandom.h"
#include "platform/qt/SystemClipboard.h"
#include "platform/qt/SystemClock.h"

namespace platform {
namespace {

std::vector<double> Draw(Random& random, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

TEST(SeededRandom, OneSeedGivesOneSequenceInTheHalfOpenUnitRange) {
  SeededRandom random;
  random.Seed(20050912);
  const std::vector<double> first = Draw(random, 1000);
  for (double v : first) {
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
  Draw(random, 5);
  random.Seed(20050912);  // starts over mid-sequence
  EXPECT_EQ(Draw(random, 1000), first);

  SeededRandom other(20050912);
  EXPECT_EQ(Draw(other, 1000), first);
  other.Seed(20050913);
  EXPECT_NE(Draw(other, 1000), first);

  double sum = 0;
  for (double v : first) sum += v;
  EXPECT_NEAR(sum / first.size(), 0.5, 0.05);  // spread over the range, not stuck
}

TEST(SystemClock, GivesTheLocalTimeAndHowLongUntilItsSecondChanges) {
  // With the zone read once, the clock still tells the local time: the same
  // wall time and offset as the system's own local time.
  SystemClock clock;
  for (int i = 0; i < 3; ++i) {
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime now = clock.Now();
    EXPECT_LT(std::abs(local.msecsTo(now)), 1000);
    EXPECT_EQ(now.offsetFromUtc(), local.offsetFromUtc());
    EXPECT_LT(std::abs(local.time().msecsTo(now.time())), 1000) << "not the local wall time";
    const auto wait = clock.UntilNextSecond(now);
    EXPECT_GT(wait.count(), 0);
    EXPECT_LE(wait.count(), 1000);
    EXPECT_EQ(now.addMSecs(wait.count()).time().msec(), 0) << "not at a new second";
  }
}

TEST(SystemClipboard, TextGoesRoundTrip) {
  SystemClipboard clipboard;
  const QString text = QStringLiteral("Текст для чтения.\r\nВторая строка & знаки #?%");
  clipboard.SetText(text);
  EXPECT_EQ(clipboard.Text(), text);
  clipboard.SetText(QString());
  EXPECT_EQ(clipboard.Text(), QString());
}

TEST(LinuxSystemInfo, DescribesThisMachine) {
  LinuxSystemInfo info;
  EXPECT_GT(info.Version().major, 0);
  EXPECT_GE(info.ProcessorCount(), 1);
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_EQ(info.ScreenSize(), QGuiApplication::primaryScreen()->size());
#if defined(__x86_64__)
  EXPECT_EQ(info.ProcessorType(), 8664);
#endif
}

}  // namespace
}  // namespace platform
