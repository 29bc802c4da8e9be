// The reading clocks: seconds into minutes, the rows that show them, when
// they run and when the text's time is reset.

#include "ReadingFixture.h"

namespace readingtest {
namespace {

class Clocks : public ReadingFixture {
 protected:
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      F().LocalTimeTimer.Tick();
      F().TotalTimeTimer.Tick();
    }
  }
};

TEST_F(Clocks, SecondsBecomeMinutesInTheRowsThatShowTime) {
  // The time rows are built once a file was ever opened.
  R().FileEverOpened = true;
  ShowReadingPage(4);
  F().Label20.SetCaption(QStringLiteral("Время в тексте  >  0 м 0 с"));
  F().Label32.SetCaption(QStringLiteral("Время всего  >  0 м 0 с"));
  const struct {
    int seconds;
    const char* text;
  } steps[] = {{59, "0 м 59 с"}, {1, "1 м 0 с"}, {74 * 60 + 5, "75 м 5 с"}};
  for (const auto& s : steps) {
    Seconds(s.seconds);
    const QString time = QString::fromUtf8(s.text);
    EXPECT_EQ(F().Label16.Caption(), QStringLiteral("Время затраченное на чтение в этом тексте  >  ") + time);
    EXPECT_EQ(F().Label18.Caption(), QStringLiteral("Время затраченное на чтение всего  >  ") + time);
    EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Время в тексте  >  ") + time);
    EXPECT_EQ(F().Label32.Caption(), QStringLiteral("Время всего  >  ") + time);
  }
  // Other rows are left alone.
  F().Label20.SetCaption(QStringLiteral("Символов в тексте  >  5"));
  Seconds(1);
  EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Символов в тексте  >  5"));
}

TEST_F(Clocks, TheTextsTimeLastsUntilANewTextIsOpened) {
  OpenFile(Fixture(QStringLiteral("short.txt")));
  Seconds(7);
  Tick();
  Tick();
  ASSERT_FALSE(R().TextOpen);
  // Stops with no text open, such as the dialog's pause, keep it.
  R().StopStartReadText();
  R().StopReading();
  EXPECT_EQ(R().TextReadSeconds, 7);
  OpenFile(Fixture(QStringLiteral("short.txt")));
  EXPECT_EQ(R().TextReadSeconds, 0);
  EXPECT_EQ(R().TotalReadSeconds, 7);
}

TEST_F(Clocks, MinutesPassTheSixteenBitRange) {
  R().TextReadMinutes = 32767;
  R().TextReadSeconds = 59;
  F().LocalTimeTimer.Tick();
  EXPECT_EQ(R().TextReadMinutes, 32768);
  R().TextReadMinutes = std::numeric_limits<qint32>::max();
  R().TextReadSeconds = 59;
  F().LocalTimeTimer.Tick();
  EXPECT_EQ(R().TextReadMinutes, std::numeric_limits<qint32>::max());
  EXPECT_EQ(R().TextReadSeconds, 0);
}

TEST_F(Clocks, ClocksRunOnlyWithTheReading) {
  OpenFile(Fixture(QStringLiteral("short.txt")));
  EXPECT_TRUE(F().LocalTimeTimer.Enabled());
  EXPECT_EQ(F().LocalTimeTimer.Interval(), 1000);
  Run("OpenMenu1322TMN2");
  EXPECT_FALSE(F().LocalTimeTimer.Enabled());
  EXPECT_FALSE(F().TotalTimeTimer.Enabled());
}

}  // namespace
}  // namespace readingtest
