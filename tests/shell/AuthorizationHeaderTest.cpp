/*
 * Checks the header shown during authorization: its title is printed, then a timer fades it to
 * black, and section 6 moves up into the freed space. OpenMenu1521FiMN1 ends the authorization and
 * starts the timer. The fade tests then call the timer's handler directly, so they count ticks
 * without waiting for real time.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

class AuthorizationHeaderTest : public shelltest::ShellFixture {};

// Gives the highest grey value of the image, which follows the light letters of the title as they
// darken; an image without pixels gives 0.
int Brightest(const QImage& image) {
  int brightest = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) brightest = std::max(brightest, qGray(image.pixel(x, y)));
  return brightest;
}

TEST_F(AuthorizationHeaderTest, TheTitleIsPrintedUntilTheAuthorizationEnds) {
  Form1& f = Start();
  f.shell.AuthorizationLabelName();
  EXPECT_EQ(f.Label90.Caption(), QStringLiteral("Авторизация пользователя"));
  EXPECT_EQ(f.Picture22.Width(), f.Label90.Width());
  EXPECT_GT(f.Picture22.Width(), 0);
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1521FiMN1"));
  EXPECT_TRUE(f.shell.AuthorizationHeaderClosed);
  EXPECT_TRUE(f.AuthorizationLabelTimer.Enabled());
  // The caption is emptied by hand to show that a later call does not print the title again once
  // the header is closed.
  f.Label90.SetCaption(QString());
  f.shell.AuthorizationLabelName();
  EXPECT_TRUE(f.Label90.Caption().isEmpty());
}

// 51 ticks fade the title to black; the last one hides the header and lifts
// section 6 into its place under section 4.
TEST_F(AuthorizationHeaderTest, TheFadeTakesFiftyOneTicksAndSectionSixRises) {
  struct Case {
    int dropSpeed;
  };
  // The drop speed may change the steps of the rise but not the length of the fade, so both speeds
  // must need 51 ticks.
  for (const Case c : {Case{1}, Case{4}}) {
    Form1& f = Start();
    f.Picture18.SetVisible(true);
    f.dialog.DropSpeed = c.dropSpeed;
    const double headerSixFromFive = f.Picture18.Top() - f.Picture20.Top();
    ASSERT_EQ(headerSixFromFive, 495);
    f.shell.AuthorizationLabelName();
    ShellProbe::OpenMenu1521FiMN1(f.shell);
    int ticks = 0;
    int firstBrightness = 0;
    // The cap of 100 ends the loop if the timer never switches itself off.
    while (f.AuthorizationLabelTimer.Enabled() && ticks < 100) {
      ShellProbe::AuthorizationLabelTimer_Timer(f.shell);
      ++ticks;
      if (ticks == 1) firstBrightness = Brightest(f.Picture22.Image());
      if (ticks == 40) {
        // The black overlay has darkened the title's letters.
        EXPECT_TRUE(f.Picture20.Visible());
        EXPECT_LT(Brightest(f.Picture22.Image()), firstBrightness / 2) << c.dropSpeed;
      }
    }
    EXPECT_GT(firstBrightness, 100);
    EXPECT_EQ(ticks, 51) << c.dropSpeed;
    EXPECT_FALSE(f.Picture20.Visible());
    // This is not where the fade ends: as the next test shows, a value of 5 is one tick from the
    // end.
    EXPECT_EQ(ShellProbe::HeaderFadeAlpha(f.shell), 255);
    const double target = f.Picture15.Top() + f.Picture15.Height() + 120;
    EXPECT_LE(f.Picture18.Top(), target) << c.dropSpeed;
    // The rise may overshoot its target by less than four times the speed: under 4 twips at speed
    // 1, under 16 at speed 4.
    EXPECT_GT(f.Picture18.Top(), target - c.dropSpeed * 4) << c.dropSpeed;
    EXPECT_FALSE(f.panel.PinnedFrameFlags(2, 2, 1));
    form.reset();
  }
}

// A counter another animation left above the rise's threshold still lets
// the rise step.
TEST_F(AuthorizationHeaderTest, TheRiseStepsFromACounterAboveItsThreshold) {
  Form1& f = Start();
  f.Picture18.SetVisible(true);
  ShellProbe::OpenMenu1521FiMN1(f.shell);
  // Puts the fade one tick before its end, so the single tick below finishes it and makes section
  // 6 rise.
  ShellProbe::SetHeaderFadeAlpha(f.shell, 5);
  f.AnimationPassCounter = 5000;
  ShellProbe::AuthorizationLabelTimer_Timer(f.shell);
  EXPECT_FALSE(f.AuthorizationLabelTimer.Enabled());
  EXPECT_LE(f.Picture18.Top(), f.Picture15.Top() + f.Picture15.Height() + 120);
}

}  // namespace
