// Opening and closing the drop-down dialog through the section headers, as
// the user clicks them, with events arriving between the passes.

#include <QGuiApplication>
#include <QStringList>
#include <QStyleHints>
#include <algorithm>

#include "DialogProbe.h"
#include "ShellProbe.h"
#include "StartedWindow.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialogtest {
namespace {

// Drives the drop-down dialog through clicks on the section headers and checks where it opens, how
// it grows and what a click does at an awkward moment. An opening runs in passes that let events
// in, so the tests hook into those passes to click, close or resize while the opening click is
// still being handled. IsOpenAt and IsClosed describe the two resting states, and a test ends in
// one of them. A pass hook has to be set before the click and cleared before the variables it
// captures go away.
class SupMenuOpening : public support::StartedWindow {
 protected:
  bool IsOpenAt(int s) {
    const auto& p6 = F().Picture6;
    // The dialog is level with its header, or it sits higher because it would not fit below it. In
    // that second case its bottom edge has to be exactly 120 above the window's lower edge.
    const bool level =
        p6.Top() == AnchorTop(s) || (p6.Top() < AnchorTop(s) && p6.Top() + p6.Height() == F().Height() - 120);
    return p6.Visible() && p6.Width() == dialog::OpenWidth && p6.Height() == F().dialog.SupMenuHeight &&
           p6.Left() == AnchorLeft() && level && F().Picture7.Visible() && F().Label5.Visible() &&
           F().dialog.SupMenuSection == s;
  }
  bool IsClosed() {
    const auto& p6 = F().Picture6;
    // A closed dialog is hidden and also shrunk back to 60 by 60, with no section assigned, so the
    // next opening starts from a known size.
    return !p6.Visible() && p6.Width() == 60 && p6.Height() == 60 && !F().Picture7.Visible() && !F().Label5.Visible() &&
           F().dialog.SupMenuSection == 0;
  }
  // Searches the whole log and compares only the end of each line, so neither the line's position
  // nor the text in front of the tail matters.
  bool LoggedAnywhere(const QString& tail) {
    for (const QString& line : ShellProbe::ERROR_STRING_N(F().shell))
      if (line.endsWith(tail)) return true;
    return false;
  }
};

TEST_F(SupMenuOpening, EachSectionOpensByItsTitleAndClosesByItsButton) {
  struct Case {
    int section;
    const char* title;  // the dialog's title for the section
    const char* titleLog;
    const char* buttonLog;
  };
  const Case cases[] = {
      {1, "Изменить пользовательский интерфейс", "LABEL1\t\tCLICK", "LABEL46\tCLICK"},
      {2, "Изменить специальные настройки", "LABEL2\t\tCLICK", "LABEL47\tCLICK"},
      {3, "Изменить параметры чтения", "LABEL3\t\tCLICK", "LABEL48\tCLICK"},
      {4, "Получить дополнительную информацию", "LABEL4\t\tCLICK", "LABEL50\tCLICK"},
      {5, "Авторизация пользователя в программе", "PICTURE22\t\tCLICK", "LABEL91\tCLICK"},
      {6, "Сообщение о программных ошибках", "PICTURE19\t\tCLICK", "LABEL88\tCLICK"},
  };
  F().Picture18.SetVisible(true);  // the report's header, as after an unclean end
  for (const Case& c : cases) {
    const taskpanel::Section& s = Sec(c.section);
    // A section without a title label is clicked on its title box instead.
    forms::Control& title = s.title ? static_cast<forms::Control&>(*s.title) : *s.titleBox;
    input->Click(title);
    EXPECT_TRUE(Logged(c.titleLog)) << c.section;
    EXPECT_TRUE(IsOpenAt(c.section)) << c.section;
    EXPECT_EQ(F().Label5.Caption(), QString::fromUtf8(c.title));
    EXPECT_EQ(F().panel.CurrentSection, c.section);

    // The button sits under the title; a point right of the title hits it.
    ClickHeader(c.section);
    EXPECT_TRUE(Logged(c.buttonLog)) << c.section;
    EXPECT_TRUE(IsClosed()) << c.section;
    EXPECT_EQ(F().Picture6.Top(), AnchorTop(c.section)) << "closed at its own header";
  }
}

TEST_F(SupMenuOpening, AnotherHeaderClosesTheDialogAndOpensItThereOnThatSectionsPage) {
  ClickHeader(1);
  ASSERT_TRUE(IsOpenAt(1));
  // One click does both jobs: it closes the dialog at header 1 and opens it again at header 3.
  ClickHeader(3);
  EXPECT_TRUE(IsOpenAt(3));
  EXPECT_EQ(F().Label5.Caption(), QStringLiteral("Изменить параметры чтения"));
  EXPECT_EQ(F().Label6.Caption(), QStringLiteral("Управление чтением")) << "section 3's current page 3.2";
}

TEST_F(SupMenuOpening, EverySpeedOpensAndClosesInItsNumberOfPasses) {
  struct Case {
    int speed;
    long long passes;
  };
  // The counts follow 119 * speed + 1: 120 at speed 1, 239 at speed 2 and 477 at speed 4. A higher
  // speed number therefore means more passes and a slower drop.
  for (const Case c : {Case{1, 120}, Case{2, 239}, Case{4, 477}}) {
    F().dialog.DropSpeed = c.speed;
    // The pass counter is a running total, so only the difference across one click is meaningful.
    const long long before = forms::Pacing::PassCount();
    ClickHeader(4);
    EXPECT_EQ(forms::Pacing::PassCount() - before, c.passes) << "opening at speed " << c.speed;
    EXPECT_TRUE(IsOpenAt(4)) << c.speed;
    const long long open = forms::Pacing::PassCount();
    ClickHeader(4);
    EXPECT_EQ(forms::Pacing::PassCount() - open, c.passes) << "closing at speed " << c.speed;
    EXPECT_TRUE(IsClosed()) << c.speed;
  }
}

TEST_F(SupMenuOpening, TheDialogGrowsInEqualStepsAndLandsOnItsFullSize) {
  F().dialog.DropSpeed = 2;
  QList<double> widths;
  // Records the width at each pass; the first entry is taken before the dialog has grown at all.
  forms::Pacing::SetPassHook([&] { widths << F().Picture6.Width(); });
  ClickHeader(3);
  forms::Pacing::SetPassHook({});
  // Stops here if too few widths were recorded, because reading the front of an empty list is not
  // allowed.
  ASSERT_GE(widths.size(), 3);
  EXPECT_EQ(widths.front(), 60) << "events come before the first step";
  for (int i = 1; i < widths.size(); ++i) ASSERT_EQ(widths[i] - widths[i - 1], 30) << i;
  EXPECT_TRUE(IsOpenAt(3));
}

TEST_F(SupMenuOpening, ClickInMidAnimationIsRefusedAndChangesNothingButItsLogLine) {
  // The second click is armed before the first one is made. It fires once the dialog is wider than
  // 1000, while the click on header 1 is still running its opening.
  OnceDuringPasses([&] { return F().Picture6.Width() > 1000; }, [&] { ClickHeader(3); });
  ClickHeader(1);
  // The refused click is logged even though the section, the header and the title all stay those
  // of section 1.
  EXPECT_TRUE(LoggedAnywhere(QStringLiteral("LABEL48\tCLICK")));
  EXPECT_TRUE(IsOpenAt(1));
  EXPECT_EQ(F().panel.CurrentSection, 1);
  EXPECT_EQ(F().panel.CurrentSectionHeader, &F().Picture2);
  EXPECT_EQ(F().Label5.Caption(), QStringLiteral("Изменить пользовательский интерфейс"));
}

// The refused click repeats the one that opens the dialog (the same header
// in the same second): it still leaves a line of its own. The second click
// comes too late to make a double click, as a slow dialog allows.
TEST_F(SupMenuOpening, ARefusedRepeatOfTheOpeningClickKeepsItsOwnLogLine) {
  QStyleHints& hints = *QGuiApplication::styleHints();
  const int interval = hints.mouseDoubleClickInterval();
  // With an interval of 0 the two clicks on the same header cannot merge into a double click, so
  // both arrive as single clicks.
  hints.setMouseDoubleClickInterval(0);
  const QString line = QStringLiteral("LABEL46\tCLICK");
  const auto count = [&] {
    const auto& lines = ShellProbe::ERROR_STRING_N(F().shell);
    return std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(line); });
  };
  int refused = 0;
  OnceDuringPasses([&] { return F().Picture6.Width() > 1000; },
                   [&] {
                     // Counts the injected click, so the test can tell a click that was never made
                     // from one that left no log line.
                     ++refused;
                     ClickHeader(1);
                   });
  ClickHeader(1);
  // The interval belongs to the whole application, so it is put back before the assertion below,
  // which can leave the test early.
  hints.setMouseDoubleClickInterval(interval);
  ASSERT_EQ(refused, 1);
  EXPECT_TRUE(IsOpenAt(1));
  EXPECT_EQ(count(), 2) << "the opening click and the refused one";
}

TEST_F(SupMenuOpening, OnlyAClosedOrFullyOpenDialogIsToggled) {
  struct Case {
    double width;
    bool toggled;
  };
  // The widths sit on both sides of the limits. From 90 to 7200 inclusive the dialog counts as
  // moving and the click is refused; 89.5 counts as closed and 7200.5 as fully open.
  for (const Case c : {Case{89.5, true}, Case{90, false}, Case{3000, false}, Case{7200, false}, Case{7200.5, true}}) {
    F().Picture6.SetWidth(c.width);
    F().panel.CurrentSection = 1;
    // The generation changes when a click is accepted, so comparing it before and after reveals a
    // toggle whatever size the dialog ends with.
    const quint64 generation = DialogProbe::SupMenuGeneration(F().dialog);
    ClickHeader(2);
    EXPECT_EQ(DialogProbe::SupMenuGeneration(F().dialog) != generation, c.toggled) << c.width;
    EXPECT_EQ(F().panel.CurrentSection, c.toggled ? 2 : 1) << c.width;
    EXPECT_TRUE(Logged("LABEL47\tCLICK"));
    // Back to closed for the next case.
    F().dialog.HideSupMenu();
  }
}

TEST_F(SupMenuOpening, HeadersDoNothingWhileThePanelIsNotDocked) {
  // Moving the panel away from its docked place makes the header click do nothing except write its
  // log line.
  F().Picture1.SetLeft(500);
  ClickHeader(2);
  EXPECT_TRUE(Logged("LABEL47\tCLICK"));
  EXPECT_TRUE(IsClosed());
  EXPECT_EQ(F().panel.CurrentSection, 1);
}

TEST_F(SupMenuOpening, ACloseDuringTheOpeningLeavesTheDialogClosed) {
  struct Case {
    const char* name;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"end of the text", [&] { F().dialog.HideSupMenu(); }},
      {"notice arrow", [&] { input->Click(*Sec(3).noticeArrow); }},
  };
  for (const Case& c : cases) {
    // Brings up the notice of section 3, whose arrow the second case clicks.
    TaskPanelProbe::ShowErrorTextParam(F().panel, 3);
    // The close arrives from inside the opening, at a width above 2000. The opening has to notice
    // it and stop; if it carried on to full size, the dialog would end up open again.
    OnceDuringPasses([&] { return F().Picture6.Width() > 2000; }, c.close);
    ClickHeader(1);
    forms::Pacing::SetPassHook({});
    EXPECT_TRUE(IsClosed()) << c.name;
    EXPECT_FALSE(F().Picture8.Visible()) << c.name;
    // The next click opens it as usual.
    ClickHeader(1);
    EXPECT_TRUE(IsOpenAt(1)) << c.name;
    // Leaves the dialog closed for the next case, where a click on header 1 would otherwise close
    // it instead of opening it.
    F().dialog.HideSupMenu();
  }
}

TEST_F(SupMenuOpening, AHeaderClickAfterANoticeArrowOpensTheDialog) {
  ClickHeader(3);
  ASSERT_TRUE(IsOpenAt(3));
  TaskPanelProbe::ShowErrorTextParam(F().panel, 1);
  input->Click(*Sec(1).noticeArrow);
  ASSERT_TRUE(IsClosed());
  ASSERT_TRUE(F().Picture36.Visible()) << "the notice stands open beside header 1";
  ClickHeader(1);
  EXPECT_TRUE(IsOpenAt(1));
  EXPECT_FALSE(F().Picture36.Visible()) << "the opening slid the notice in";
}

TEST_F(SupMenuOpening, AnOpeningThatNeverReachesItsSizeStillEndsOpen) {
  // Something keeps putting the dialog back to a small width.
  forms::Pacing::SetPassHook([&] { F().Picture6.SetWidth(100); });
  ClickHeader(2);
  forms::Pacing::SetPassHook({});
  EXPECT_TRUE(IsOpenAt(2));
}

TEST_F(SupMenuOpening, ALowHeadersDialogKeepsItsBottomAboveTheWindowsEdge) {
  // Page 5.1 is higher than the room below header 5.
  ASSERT_GT(AnchorTop(5) + 5000, F().Height());
  ClickHeader(5);
  const auto& p6 = F().Picture6;
  EXPECT_TRUE(IsOpenAt(5));
  EXPECT_EQ(p6.Top() + p6.Height(), F().Height() - 120);
  EXPECT_LT(p6.Top(), AnchorTop(5));
}

}  // namespace
}  // namespace dialogtest
