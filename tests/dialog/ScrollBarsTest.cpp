// The scroll bars of the reading numbers: every change of a bar's value
// shows in its value label and reaches the reading number it serves.

#include <gtest/gtest.h>

#include "OpenDialogFixture.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"

namespace {

class ScrollBars : public dialogtest::OpenDialogFixture {};

// Each bar shows its value in its own value label, and only there.
TEST_F(ScrollBars, EveryBarShowsItsValueInItsLabel) {
  Form1& f = Started();
  f.dialog.SectionPage[3] = 2;  // HScroll1 serves no number on this page
  const std::pair<forms::HScrollBar*, forms::Label*> bars[] = {
      {&f.HScroll1, &f.Label118}, {&f.HScroll2, &f.Label119}, {&f.HScroll3, &f.Label121}, {&f.HScroll4, &f.Label120},
      {&f.HScroll5, &f.Label122}, {&f.HScroll6, &f.Label123}, {&f.HScroll7, &f.Label116}, {&f.HScroll8, &f.Label117},
  };
  int value = 201;
  for (auto [bar, label] : bars) {
    QStringList others;
    for (auto [b, l] : bars)
      if (l != label) others << l->Caption();
    bar->SetValue(++value);
    EXPECT_EQ(label->Caption(), QString::number(value)) << bar->Name().toStdString();
    QStringList othersAfter;
    for (auto [b, l] : bars)
      if (l != label) othersAfter << l->Caption();
    EXPECT_EQ(othersAfter, others) << bar->Name().toStdString();
  }
}

// A click on the track of the delay and width bars of page 3.3 reaches the
// reading numbers; a value beyond the range is brought into it.
TEST_F(ScrollBars, TrackClicksReachTheReadingNumbers) {
  Form1& f = Started();
  OpenOn(3, 3);
  const int delay = f.HScroll3.Value();
  input->Click(f.HScroll3, forms::LeftButton, QPointF(f.HScroll3.Width() - 300, 120));
  EXPECT_EQ(f.HScroll3.Value(), delay + 10);
  EXPECT_EQ(f.Label121.Caption(), QString::number(delay + 10));
  EXPECT_EQ(f.reading.DelayTime, delay + 10);
  EXPECT_EQ(f.ReadTimer.Interval(), delay + 10);

  const int width = f.HScroll6.Value();
  input->Click(f.HScroll6, forms::LeftButton, QPointF(f.HScroll6.Width() - 300, 120));
  EXPECT_EQ(f.Label123.Caption(), QString::number(width + 10));
  EXPECT_EQ(f.reading.TextWidth, width + 10);

  f.HScroll3.SetValue(99999);
  EXPECT_EQ(f.Label121.Caption(), QStringLiteral("5000"));
  EXPECT_EQ(f.reading.DelayTime, 5000);
  EXPECT_EQ(f.reading.DelayTimeByMode[f.reading.ReadingMode], 5000);
}

// Setting the value a bar already has changes nothing.
TEST_F(ScrollBars, TheSameValueTouchesNothing) {
  Form1& f = Started();
  OpenOn(3, 3);
  f.Label121.SetCaption(QStringLiteral("x"));
  f.reading.DelayTime = 7;
  f.HScroll3.SetValue(f.HScroll3.Value());
  EXPECT_EQ(f.Label121.Caption(), QStringLiteral("x"));
  EXPECT_EQ(f.reading.DelayTime, 7);
}

// Start-up sets the delay bar, whose handler sets the reading timer.
TEST_F(ScrollBars, StartUpSetsTheDelayThroughItsBar) {
  Form1& f = Started();
  EXPECT_EQ(f.Label121.Caption(), QStringLiteral("1000"));
  EXPECT_EQ(f.ReadTimer.Interval(), 1000);
  EXPECT_EQ(f.Label118.Caption(), QStringLiteral("200"));
  EXPECT_EQ(f.Label123.Caption(), QStringLiteral("400"));
}

TEST_F(ScrollBars, ValueLabelsEndHoverLooks) {
  Form1& f = Started();
  OpenOn(3, 3);
  f.dialog.Hovered[f.Label7] = true;
  f.Label7.SetFontUnderline(true);
  input->Move(f.Label121);
  EXPECT_FALSE(f.Label7.Font().Underline);
  EXPECT_FALSE(f.dialog.Hovered.IsSet(f.Label7));
}

}  // namespace
