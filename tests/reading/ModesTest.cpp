// Reading modes and their parameters: a mode change loads all of the new
// mode's numbers and options, the special-option toggles on the page and in
// the inset, the number of windows, and the tilted window's drawing.

#include <QImage>

#include "ReadingFixture.h"
#include "ReadingProbe.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "reading/Reading.h"

namespace readingtest {
namespace {

class Modes : public ReadingFixture {};

TEST_F(Modes, AModeChangeAppliesAllTheNewModesNumbersOnAnyPage) {
  R().CharsPerWindowByMode[2] = 15;
  R().DelayTimeByMode[2] = 300;
  R().TextWidthByMode[2] = 250;
  R().TiltAngleByMode[2] = 0;
  R().ReverseDirectionByMode[2] = 1;
  ShowReadingPage(2);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Run("OpenMenu1318TMN1");
  EXPECT_EQ(R().ReadingMode, 2);
  EXPECT_EQ(R().CharsPerWindow, 15);
  EXPECT_EQ(R().DelayTime, 300);
  EXPECT_EQ(F().ReadTimer.Interval(), 300);
  EXPECT_EQ(R().TextWidth, 250);
  EXPECT_EQ(F().Label19.Width(), 3750);
  EXPECT_EQ(F().Picture29.Width(), 3870);
  // The line rule's lines and the frame's pixel above and below them.
  EXPECT_EQ(F().Label19.Height(), 270 * (15 / (3750 / 130) + 1) + 2 * 15);
  EXPECT_EQ(R().TiltAngle, 360);
  EXPECT_TRUE(R().ReverseDirection);
  EXPECT_TRUE(TimersRun()) << "the reading goes on";
  Tick();
  EXPECT_EQ(F().Label19.Caption(), QStringLiteral(" оглод кичьлаМ"));
  // Back to mode 1: its own numbers again.
  Run("OpenMenu1316TMN1");
  EXPECT_EQ(F().ReadTimer.Interval(), 1000);
  EXPECT_EQ(F().Label19.Width(), 6000);
  EXPECT_FALSE(R().ReverseDirection);
}

TEST_F(Modes, EveryModeReadsTheTextInWindowsOfItsOwnSize) {
  // Each mode with its own number of characters: the same text cut back to
  // the last space of every portion, the tail carried into the next window,
  // the last window whole.
  const struct {
    const char* name;
    const char* item;
    int mode;
    int chars;
    QStringList windows;
  } cases[] = {
      {"Обычный текст",
       "OpenMenu1316TMN1",
       1,
       15,
       {QStringLiteral("Мальчик долго "), QStringLiteral("читал "), QStringLiteral("книгу.\r\nОн "),
        QStringLiteral("читал её весь "), QStringLiteral("вечер.\r\n")}},
      {"Движущийся текст",
       "OpenMenu1318TMN1",
       2,
       20,
       {QStringLiteral("Мальчик долго читал "), QStringLiteral("книгу.\r\nОн читал её "),
        QStringLiteral("весь вечер.\r\n")}},
      {"Разбросанный текст",
       "OpenMenu1322TMN1",
       3,
       25,
       {QStringLiteral("Мальчик долго читал "), QStringLiteral("книгу.\r\nОн читал её весь "),
        QStringLiteral("вечер.\r\n")}},
      // Ten characters: a portion without a space is shown whole.
      {"Цикличное перемещение",
       "OpenMenu1317TMN1",
       4,
       10,
       {QStringLiteral("Мальчик "), QStringLiteral("долго "), QStringLiteral("читал "), QStringLiteral("книгу.\r\nОн"),
        QStringLiteral(" читал её "), QStringLiteral("весь "), QStringLiteral("вечер.\r\n")}},
  };
  for (const auto& c : cases) R().CharsPerWindowByMode[c.mode] = c.chars;
  ShowReadingPage(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.item);
    ASSERT_EQ(R().ReadingMode, c.mode);
    EXPECT_EQ(R().CharsPerWindow, c.chars);
    OpenFile(Fixture(QStringLiteral("вечер.txt")));
    ASSERT_TRUE(R().TextOpen);
    EXPECT_EQ(Windows(c.windows.size()), c.windows);
    EXPECT_TRUE(F().Label19.Visible());
    EXPECT_EQ(R().CharsReadInText, EveningText.size());
    Tick();
    EXPECT_FALSE(R().TextOpen) << "the text ends after its last window";
  }
}

TEST_F(Modes, AModeChangeOnPageThreeOneMarksTheItemAndRecaptionsTheOptions) {
  R().VerticalPositionByMode[4] = 1;
  ShowReadingPage(1);
  Run("OpenMenu1317TMN1");
  const auto highlight = static_cast<forms::Colour>(F().dialog.SupMenuHighlightColor.AsLong());
  EXPECT_EQ(F().Label17.ForeColor(), highlight);
  EXPECT_EQ(F().Label16.ForeColor(), F().Frame1.ForeColor());
  EXPECT_EQ(F().Label12.Caption(), QStringLiteral("Вертикальное положение"));
  EXPECT_EQ(F().Label21.Caption(), QStringLiteral("Нормальное направление"));
  EXPECT_TRUE(R().VerticalPosition);
  EXPECT_EQ(F().HScroll1.Value(), 180) << "the mode's tilt angle on the page's bar";
}

TEST_F(Modes, TogglesChangeTheOptionOnceFromThePageOrTheInset) {
  const struct {
    const char* handler;
    const char* item;
    const char* copy;
    const char* off;
    const char* on;
    bool reading::Reading::*field;
    std::array<int, reading::ModeCount + 1> reading::Reading::*byMode;
  } cases[] = {
      {"OpenMenu1321TMN1", "Label21", "Label20", "Нормальное направление", "Обратное направление",
       &reading::Reading::ReverseDirection, &reading::Reading::ReverseDirectionByMode},
      {"OpenMenu1311TMN1", "Label11", "Label33", "Фиксированное положение", "Непредсказуемое положение",
       &reading::Reading::UnpredictablePosition, &reading::Reading::UnpredictablePositionByMode},
      {"OpenMenu1312TMN1", "Label12", "Label34", "Горизонтальное положение", "Вертикальное положение",
       &reading::Reading::VerticalPosition, &reading::Reading::VerticalPositionByMode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    auto& item = F().Get<forms::Label>(QString::fromLatin1(c.item));
    auto& copy = F().Get<forms::Label>(QString::fromLatin1(c.copy));
    const QString off = QString::fromUtf8(c.off), on = QString::fromUtf8(c.on);
    // Page and inset both show it: one click, one change.
    ShowReadingPage(1);
    copy.SetCaption(off);
    Run(c.handler);
    EXPECT_EQ(item.Caption(), on);
    EXPECT_EQ(copy.Caption(), on);
    EXPECT_TRUE(R().*c.field);
    EXPECT_EQ((R().*c.byMode)[1], 1);
    // The inset alone, the dialog on another page: that page is untouched.
    ShowReadingPage(2);
    const QString pageCaption = item.Caption();
    Run(c.handler);
    EXPECT_EQ(copy.Caption(), off);
    EXPECT_FALSE(R().*c.field);
    EXPECT_EQ(item.Caption(), pageCaption);
  }
}

TEST_F(Modes, FixedPositionAgainRecentresTheWindow) {
  ShowReadingPage(1);
  Run("OpenMenu1311TMN1");
  F().Label19.Move(9000, 300);
  Run("OpenMenu1311TMN1");
  const double panel = F().Picture1.Width();
  EXPECT_DOUBLE_EQ(F().Label19.Left(), (F().Width() - panel - 360 - F().Label19.Width()) / 2 + panel + 240);
}

TEST_F(Modes, NumberOfWindowsIsStoredAndShownOnly) {
  F().Label20.SetCaption(QStringLiteral("Общее число окон - 2"));
  F().HScroll8.SetMin(2);
  F().HScroll8.SetMax(10);
  F().HScroll8.SetValue(10);
  R().ChangeTextAmount();
  EXPECT_EQ(R().TextWindowCount, 10);
  EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Общее число окон - 10"));
}

TEST_F(Modes, DelayRowAndIntervalFollowTheDelayBar) {
  F().Label20.SetCaption(QStringLiteral("Время задержки - 1000"));
  F().HScroll3.SetValue(250);
  R().ChangeTimeNumericData();
  EXPECT_EQ(F().ReadTimer.Interval(), 250);
  EXPECT_EQ(R().DelayTimeByMode[1], 250);
  EXPECT_EQ(F().Label20.Caption(), QStringLiteral("Время задержки - 250"));
}

// Rows of the tilted window's drawing that hold any letter pixel.
int InkedRows(const QImage& image, QRgb background) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) {
        ++rows;
        break;
      }
  return rows;
}

TEST_F(Modes, TheTiltedWindowShowsEveryLineOfTheWindowTurned) {
  ShowReadingPage(1);
  Run("OpenMenu1323TMN1");
  SetChars(200);
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  // Angle 180: upside down, so the lines stand as rows; the whole text
  // wraps into several lines of the 400-pixel canvas.
  F().HScroll1.SetMin(0);
  F().HScroll1.SetMax(360);
  F().HScroll1.SetValue(180);
  R().ChangeTextCorner();
  Tick();
  const QRgb white = qRgb(255, 255, 255);
  const int oneLine = F().Picture28.TextHeight(QStringLiteral("Ж"));
  EXPECT_GT(InkedRows(F().Picture28.Image(), white), oneLine) << "more than one line laid out";
  EXPECT_GT(InkedRows(F().Picture29.Image(), white), oneLine) << "more than one line shown";
  // Random angles: a new one for every window, never 0.
  Run("OpenMenu1307TMN1");
  EXPECT_FALSE(R().ConstantTiltAngle);
  services.random.Queue({0.0, 0.25});
  R().ChangeTextCorner();
  EXPECT_EQ(ReadingProbe::LastRandomAngle(R()), 360);
  R().ChangeTextCorner();
  EXPECT_EQ(ReadingProbe::LastRandomAngle(R()), 90);
  EXPECT_NEAR(ReadingProbe::TiltRadians(R()), 3.14159265358979 / 2, 1e-9);
}

TEST_F(Modes, TurningTheTiltOnInTheOpenDialogGrowsThePageBody) {
  ShowReadingPage(1);
  F().Picture6.SetWidth(dialog::OpenWidth);
  F().Picture7.SetHeight(4795);
  Run("OpenMenu1323TMN1");
  EXPECT_EQ(F().Picture7.Height(), 5875);
  EXPECT_EQ(F().Picture6.Height(), 5875 + 1200);
  EXPECT_TRUE(F().Frame1.Visible());
  Run("OpenMenu1323TMN1");
  EXPECT_EQ(F().Picture7.Height(), 4795);
  EXPECT_FALSE(F().Frame1.Visible());
}

}  // namespace
}  // namespace readingtest
