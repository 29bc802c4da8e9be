// The numbers of section 3's inset: a release over the row steps the number
// up with the left button and down with any other, within the range its
// scroll bar has; the value reaches the reading through the bar, and the
// current mode's copy takes it.

#include <cmath>
#include <functional>

#include "HeaderClicks.h"
#include "InsetControlsProbe.h"
#include "RowFixture.h"
#include "insetcontrols/InsetControls.h"
#include "insetcontrols/RowActionTable.h"
#include "reading/Reading.h"

namespace insetcontrolstest {
namespace {

class NumberStepping : public RowFixture {
 protected:
  // Section 3 on the page with its frames pinned; the dialog opened on it
  // and closed again, as a user does, so that the page gave its bars their
  // ranges.
  void OnReadingPage(int page, std::initializer_list<int> frames) {
    OnPage(3, page, frames);
    support::ClickHeader(*input, F(), 3);
    ASSERT_GE(F().Picture6.Width(), 120);
    support::ClickHeader(*input, F(), 3);
    ASSERT_LT(F().Picture6.Width(), 120);
  }
};

struct NumberCase {
  const char* name;
  int slot;
  const char* prefix;
  int step;
  const char* bar;
  int min;
  std::function<int(Form1&)> max;  // the range the page gives the bar
  std::function<int(Form1&)> current;
  std::function<int(Form1&, int)> copy;  // nullptr: the number has no copy per mode
};
// A failing case names its row.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name << " (slot " << c.slot << ", " << c.bar << ")"; }

const NumberCase kNumbers[] = {
    {"Chars", 1, "Количество знаков - ", 10, "HScroll1", 10, [](Form1&) { return 5000; },
     [](Form1& f) { return f.reading.CharsPerWindow; },
     [](Form1& f, int m) { return f.reading.CharsPerWindowByMode[m]; }},
    {"Delay", 2, "Время задержки - ", 10, "HScroll3", 10, [](Form1&) { return 5000; },
     [](Form1& f) { return f.reading.DelayTime; }, [](Form1& f, int m) { return f.reading.DelayTimeByMode[m]; }},
    {"Width", 3, "Ширина текста - ", 10, "HScroll6", 200,
     [](Form1& f) {
       // The free width beside the panel, in whole tens of pixels.
       return static_cast<int>(std::lround((f.Width() - f.Picture1.Width() - 360) / 15)) / 10 * 10;
     },
     [](Form1& f) { return f.reading.TextWidth; }, [](Form1& f, int m) { return f.reading.TextWidthByMode[m]; }},
    {"WindowCount", 4, "Общее число окон - ", 1, "HScroll8", 2, [](Form1&) { return 10; },
     [](Form1& f) { return f.reading.TextWindowCount; }, nullptr},
};

class SteppedNumbers : public NumberStepping, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SteppedNumbers, TheButtonsStepTheNumberWithinItsBarsRange) {
  const NumberCase& c = GetParam();
  Form1& f = F();
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1322TMN1"));  // the window count belongs to the scattered mode
  OnReadingPage(3, {1, 2, 3, 4});
  input->Click(Slot(3, c.slot));
  forms::Label& row = Row(3, 1);
  auto& bar = f.Get<forms::HScrollBar>(QString::fromLatin1(c.bar));
  const int max = c.max(f);
  ASSERT_EQ(bar.Min(), c.min);
  ASSERT_EQ(bar.Max(), max);
  auto shows = [&](int value) {
    EXPECT_EQ(row.Caption(), T(c.prefix) + QString::number(value));
    EXPECT_EQ(bar.Value(), value);
    EXPECT_EQ(c.current(f), value);
    if (c.copy) {
      EXPECT_EQ(c.copy(f, 3), value);
    }
  };

  const int middle = c.min + 5 * c.step;
  bar.SetValue(middle);
  shows(middle);
  input->Click(row, forms::RightButton);
  shows(middle - c.step);
  EXPECT_EQ(InsetControlsProbe::NumericStep(f.insetcontrols), -c.step);
  input->Click(row, forms::MiddleButton);
  shows(middle - 2 * c.step);
  input->Click(row);
  input->Click(row);
  input->Click(row);
  shows(middle + c.step);
  EXPECT_EQ(InsetControlsProbe::NumericStep(f.insetcontrols), c.step);
  EXPECT_TRUE(Logged("LABEL20\tCLICK"));

  // At the ends the number stays.
  bar.SetValue(max);
  input->Click(row);
  shows(max);
  input->Click(row, forms::RightButton);
  shows(max - c.step);
  bar.SetValue(c.min);
  input->Click(row, forms::RightButton);
  shows(c.min);
}

INSTANTIATE_TEST_SUITE_P(PageThree, SteppedNumbers, ::testing::ValuesIn(kNumbers),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(NumberStepping, OnlyTheCurrentModesCopyTakesTheStep) {
  Form1& f = F();
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1318TMN1"));
  const auto before = f.reading.CharsPerWindowByMode;
  OnReadingPage(3, {1, 2, 3});
  input->Click(Slot(3, 1));
  input->Click(Row(3, 1));
  EXPECT_EQ(f.reading.CharsPerWindowByMode[2], before[2] + 10);
  for (int m : {1, 3, 4}) EXPECT_EQ(f.reading.CharsPerWindowByMode[m], before[m]) << "mode " << m;
}

TEST_F(NumberStepping, TheDelayAtItsLeastKeepsTheTimersInterval) {
  Form1& f = F();
  OnReadingPage(3, {1, 2, 3});
  input->Click(Slot(3, 2));
  f.HScroll3.SetValue(10);
  ASSERT_EQ(f.ReadTimer.Interval(), 10);
  input->Click(Row(3, 1), forms::RightButton);
  EXPECT_EQ(f.ReadTimer.Interval(), 10);
  EXPECT_EQ(f.reading.DelayTime, 10);
  input->Click(Row(3, 1));
  EXPECT_EQ(f.ReadTimer.Interval(), 20);
}

// The tilt angle's bar at 0 means 360 degrees: a step up stays at 360, a
// step down gives 350.
TEST_F(NumberStepping, TheAngleStepsFrom360WhenTheBarIsAtNought) {
  Form1& f = F();
  const int mode = f.reading.ReadingMode;
  f.reading.TiltedText = true;
  f.reading.TiltedTextByMode[mode] = 1;
  f.reading.PinnedTiltFrameByMode[mode] = true;
  OnReadingPage(1, {1, 2, 3});
  ASSERT_TRUE(Slot(3, 3).Visible());
  input->Click(Slot(3, 3));
  forms::Label& row = Row(3, 2);
  ASSERT_EQ(f.HScroll1.Min(), 0);
  ASSERT_EQ(f.HScroll1.Max(), 360);
  f.HScroll1.SetValue(0);
  ASSERT_EQ(row.Caption(), T("Угол наклона - 0"));
  ASSERT_EQ(f.reading.TiltAngle, 360);

  input->Click(row);
  EXPECT_EQ(row.Caption(), T("Угол наклона - 360"));
  EXPECT_EQ(f.reading.TiltAngle, 360);
  EXPECT_EQ(f.reading.TiltAngleByMode[mode], 360);
  EXPECT_EQ(InsetControlsProbe::AngleStep(f.insetcontrols), 10);
  EXPECT_TRUE(Logged("LABEL32\tCLICK"));

  f.HScroll1.SetValue(0);
  input->Click(row, forms::RightButton);
  EXPECT_EQ(row.Caption(), T("Угол наклона - 350"));
  EXPECT_EQ(f.reading.TiltAngle, 350);
  EXPECT_EQ(f.reading.TiltAngleByMode[mode], 350);
  EXPECT_EQ(InsetControlsProbe::AngleStep(f.insetcontrols), -10);
  input->Click(row, forms::RightButton);
  EXPECT_EQ(f.HScroll1.Value(), 340);
}

// A row that shows another item than the number steps nothing.
TEST_F(NumberStepping, ARowWithAnotherCaptionStepsNothing) {
  Form1& f = F();
  OnReadingPage(3, {1, 2, 3});
  input->Click(Slot(3, 1));
  const int chars = f.reading.CharsPerWindow;
  Row(3, 1).SetCaption(T("Обычный текст"));
  input->Click(Row(3, 1));
  EXPECT_EQ(f.reading.CharsPerWindow, chars);
  EXPECT_EQ(Row(3, 1).Caption(), T("Обычный текст"));
}

}  // namespace
}  // namespace insetcontrolstest
