// The main window's tray icon, hiding the window to the notification area
// and bringing it back, with the tray's events logged.

#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "tray/Form3.h"

namespace {

using shelltest::ReportFixture;

const QString TrayTip = QStringLiteral("Ладовир 2");

class TrayHidingTest : public ReportFixture {
 protected:
  // Runs the menu item's handler directly and logs nothing itself. The window only goes if an
  // action was logged earlier, so a test that wants it gone calls LogSomeAction first.
  void Hide() { ASSERT_TRUE(form->dialog.handlers.Run(QStringLiteral("OpenMenu1221SMN1"))); }
  // The right button comes first because it opens the menu from which row 0 is then picked. A
  // failed assertion here leaves only this helper, and the test goes on.
  void Restore() {
    services.tray.Click(2);
    ASSERT_TRUE(services.tray.ClickMenu(0));
  }
};

TEST_F(TrayHidingTest, StartUpPutsUpTheIconWithItsThreeRows) {
  Form1& f = Start();
  ASSERT_TRUE(f.tray);
  EXPECT_TRUE(services.tray.shown);
  EXPECT_FALSE(services.tray.icon.isNull());
  ASSERT_EQ(services.tray.menu.size(), 3);
  const QStringList rows[] = {{QStringLiteral("Восстановить окно программы"), QStringLiteral("TrayRestoreWindow")},
                              {QStringLiteral("-"), QStringLiteral("")},
                              {QStringLiteral("Выйти из программы"), QStringLiteral("TrayExit")}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(services.tray.menu[i].caption, rows[i][0]);
    EXPECT_EQ(services.tray.menu[i].key, rows[i][1]);
  }
  EXPECT_EQ(services.tray.defaultIndex, 0);

  // The icon starts with one tip and takes the program's name on the first mouse move over it.
  EXPECT_EQ(services.tray.tip, QStringLiteral("BETA Version"));
  services.tray.MouseMove();
  EXPECT_EQ(services.tray.tip, TrayTip);
}

TEST_F(TrayHidingTest, AReleaseOnTheIconIsLoggedAndTheRightButtonOpensTheMenu) {
  const struct {
    int button;
    int popups;
  } cases[] = {{1, 0}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The tray double lives in the services and outlasts the form. The old form is dropped and the
    // popup count zeroed, so each button is judged on a fresh start.
    form.reset();
    services.tray.popups = 0;
    Start();
    services.tray.Click(c.button);
    EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTRAY_MENU\t\tMOUSE_UP")));
    EXPECT_EQ(services.tray.popups, c.popups);
  }
  services.tray.DoubleClick();  // nothing happens on a double click
  EXPECT_TRUE(form->Visible());
}

TEST_F(TrayHidingTest, BeforeAnythingWasLoggedTheWindowStays) {
  Form1& f = Start();
  // No action was logged, so the request must change nothing: no balloon, and the hot key timer
  // keeps running because the window is still there to receive keys.
  Hide();
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(services.tray.shownBalloons.isEmpty());
  EXPECT_TRUE(f.HotKeyTimer.Enabled());
}

TEST_F(TrayHidingTest, HidingMakesTheIconAnewSaysSoAndStopsTheHotKeys) {
  Form1& f = Start();
  LogSomeAction();
  // Start-up has already added an icon. With those calls dropped, the first two left are the ones
  // hiding makes, and their order matters: the old icon goes before the new one is added.
  services.tray.calls.clear();
  Hide();
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.HotKeyTimer.Enabled());
  EXPECT_EQ(services.tray.calls.mid(0, 2), (QStringList{QStringLiteral("Remove"), QStringLiteral("Add")}));
  EXPECT_EQ(services.tray.menu.size(), 3);
  ASSERT_EQ(services.tray.shownBalloons.size(), 1);
  EXPECT_EQ(services.tray.shownBalloons[0].message, QStringLiteral("Окно программы свёрнуто в область задач"));
  EXPECT_EQ(services.tray.shownBalloons[0].title, TrayTip);
  EXPECT_EQ(services.tray.shownBalloons[0].icon, 1);
  EXPECT_EQ(services.tray.shownBalloons[0].timeoutMs, 30000);

  Restore();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), forms::WindowMaximized);
  EXPECT_TRUE(f.HotKeyTimer.Enabled());
  EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTRAY_MENU\t\tCLICK")));
}

TEST_F(TrayHidingTest, WithoutANotificationAreaTheWindowIsOnlyMinimised) {
  // Set before Start, so the form meets a desktop without a notification area from the beginning.
  // Hiding then falls back to minimising, or the user would have no icon to bring the window back
  // with.
  services.tray.available = false;
  Form1& f = Start();
  LogSomeAction();
  Hide();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.WindowState(), forms::WindowMinimized);
  EXPECT_TRUE(f.HotKeyTimer.Enabled());
  EXPECT_TRUE(services.tray.shownBalloons.isEmpty());
}

// While the window is hidden, ReadingPaused is expected to say whether the read timer ran when it
// went, whatever the flag held before. The restore turns it round if a text is open. A running
// reading goes false, true, false; a standing one goes false, false, true; without a text the flag
// goes true, false and then stays false.
TEST_F(TrayHidingTest, HideAndRestoreHandTheReadingPauseBack) {
  const struct {
    const char* name;
    bool textOpen, reading, pausedBefore;
    bool pausedWhileHidden, pausedAfter;
  } cases[] = {
      {"a running reading resumes", true, true, false, true, false},
      {"a paused reading stays paused", true, false, false, false, true},
      {"no text keeps the flag", false, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    Form1& f = Start();
    LogSomeAction();
    f.reading.TextOpen = c.textOpen;
    f.reading.ReadingPaused = c.pausedBefore;
    f.ReadTimer.SetEnabled(c.reading);
    Hide();
    EXPECT_EQ(f.reading.ReadingPaused, c.pausedWhileHidden);
    // With the timer off in all three cases, the restore cannot learn from it whether the reading
    // ran, so the outcome has to come from the flag and TextOpen.
    f.ReadTimer.SetEnabled(false);  // the reading's own stop, still to come
    Restore();
    EXPECT_EQ(f.reading.ReadingPaused, c.pausedAfter);
  }
}

TEST_F(TrayHidingTest, TheExitRowIsLoggedAndEndsTheWork) {
  Form1& f = Start();
  services.tray.Click(2);
  // The separator counts as row 1, so the exit is row 2.
  ASSERT_TRUE(services.tray.ClickMenu(2));
  EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTRAY_MENU\t\tCLICK")));
  EXPECT_EQ(processEnds, 1);
  EXPECT_TRUE(ShellProbe::WorkEnded(f.shell));
  EXPECT_FALSE(services.tray.shown);
  // The form object itself outlives the end of work, which is why it can still be asked about its
  // tray here.
  EXPECT_FALSE(f.tray);
}

TEST_F(TrayHidingTest, ClosingTheWindowTakesTheIconWithTheProcess) {
  Form1& f = Start();
  ASSERT_TRUE(services.tray.shown);
  // Closing goes round the tray menu but must take the icon down just as the exit row does, or a
  // dead icon would stay in the area.
  f.Close();
  EXPECT_EQ(processEnds, 1);
  EXPECT_FALSE(services.tray.shown);
  EXPECT_FALSE(f.tray);
}

}  // namespace
