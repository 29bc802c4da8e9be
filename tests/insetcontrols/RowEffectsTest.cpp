// What a user gets from the insets' rows: the same effect as from the
// dialog's item (reading modes, the text and its reading, the panel, web and
// mail, the error report, the end of the authorization, the end of work),
// and the rows of the information-only frames open the dialog on their
// section unless it is open there.

#include <QDir>

#include "HeaderClicks.h"
#include "RowFixture.h"
#include "ShellProbe.h"
#include "TestFolders.h"
#include "dialog/Dialog.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileTable.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

class RowEffects : public RowFixture {
 protected:
  bool DialogOpenOn(int section) {
    return F().Picture6.Width() >= 120 && F().Label5.Caption() == dialog::Text(dialog::Section(section).title) &&
           F().panel.CurrentSection == section;
  }
};

TEST_F(RowEffects, TheEndOfWorkRowEndsTheWorkAsTheDialogItemDoes) {
  Form1& f = F();
  f.shell.UserName = T("Анна");
  ShellProbe::SetAuthenticated(f.shell, true);
  ASSERT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
  OnPage(4, 3, {1});
  Unfold(2, 1, 3);
  ASSERT_EQ(Row(2, 2).Caption(), T("Завершить сеанс работы"));

  input->Click(Row(2, 2));
  EXPECT_TRUE(Logged("LABEL61\tCLICK"));
  EXPECT_EQ(processEnds, 1);
  EXPECT_TRUE(ShellProbe::WorkEnded(f.shell));
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(services.pointer.restores, 1);
  // The temporary files are gone; the user's pages were saved.
  EXPECT_EQ(QDir(f.shell.SystemFolder()).entryList(QDir::Files), QStringList{QStringLiteral("WorkTime")});
  storage::FileTable files;
  files.Open(1, ShellProbe::SettingsPath(f.shell), storage::OpenMode::Random, {.recordLength = 128});
  EXPECT_EQ(files.Get(1, 7), storage::Variant::Integer(3)) << "section 4 was on page 3";
  EXPECT_EQ(files.Get(1, 5), storage::Variant::Integer(1)) << "section 2 was on page 1";
  files.Close(1);
}

TEST_F(RowEffects, ThePanelRowsMoveThePanelAndSwitchTheHeightWatch) {
  Form1& f = F();
  Unfold(2, 1, 2);
  ASSERT_FALSE(f.panel.TaskPanelOnRight);
  const double leftDock = f.Picture1.Left();
  input->Click(Row(2, 2));
  EXPECT_TRUE(f.panel.TaskPanelOnRight);
  EXPECT_GT(f.Picture1.Left(), leftDock);
  EXPECT_EQ(Row(2, 2).Caption(), T("Панель находится справа"));

  const bool watchOff = f.panel.InsetHeightWatchOff;
  const QString before = Row(2, 1).Caption();
  input->Click(Row(2, 1));
  EXPECT_NE(f.panel.InsetHeightWatchOff, watchOff);
  EXPECT_NE(Row(2, 1).Caption(), before);
}

TEST_F(RowEffects, TheModeRowsChooseTheModeWithAnyButtonOnTheirRelease) {
  Form1& f = F();
  // A new mode lays section 3's inset out again, folded: each row is
  // clicked under the slot unfolded anew.
  const struct {
    int row, button, mode;
  } cases[] = {{3, forms::LeftButton, 2},
               {1, forms::RightButton, 1},
               {2, forms::MiddleButton, 3},
               {4, forms::LeftButton, 4},
               {1, forms::LeftButton, 1}};
  OnPage(3, 1, {1, 2, 3, 4});
  for (const auto& c : cases) {
    input->Click(Slot(3, 1));
    ASSERT_TRUE(Row(3, c.row).Visible()) << c.row;
    input->Click(Row(3, c.row), c.button);
    EXPECT_EQ(f.reading.ReadingMode, c.mode) << "row " << c.row;
  }
}

TEST_F(RowEffects, TheReadingRowsOpenTheChosenFilePauseAndCloseIt) {
  Form1& f = F();
  Unfold(3, 2, 2);
  ASSERT_EQ(Row(3, 1).Caption(), T("Открыть читаемый файл"));
  services.fileDialog.Answer(support::FixturePath(T("reading/вечер.txt")));
  input->Click(Row(3, 1));
  ASSERT_EQ(services.fileDialog.requests.size(), 1);
  EXPECT_TRUE(f.reading.TextOpen);
  EXPECT_EQ(f.reading.TextDisplayName, T("Вечер"));

  // The slot unfolds again with the captions of the open text.
  input->Click(Slot(3, 2));
  input->Click(Slot(3, 2));
  ASSERT_EQ(Row(3, 1).Caption(), T("Закрыть читаемый файл"));
  input->Click(Row(3, 2));
  EXPECT_TRUE(f.reading.ReadingPaused);
  input->Click(Row(3, 1));
  EXPECT_FALSE(f.reading.TextOpen);
  EXPECT_EQ(Row(3, 1).Caption(), T("Открыть читаемый файл"));
}

// The pause row names what a click on it will do, as the dialog's item
// does, after every start, pause, resume and end of a reading, whatever
// started or ended it: the caption follows the reading's timers.
TEST_F(RowEffects, ThePauseRowNamesWhatAClickDoesAfterEveryChangeOfTheReading) {
  Form1& f = F();
  // Long enough that no real tick falls into a gesture: the test ends the
  // text with ticks of its own.
  f.HScroll3.SetMax(5000);
  f.HScroll3.SetValue(5000);
  f.reading.ChangeTimeNumericData();
  Unfold(3, 2, 2);
  const QString text = support::FixturePath(T("reading/вечер.txt"));
  enum class Step { OpenByRow, ClickPauseRow, ReadToTheEnd, CloseByRow };
  const struct {
    const char* name;
    Step step;
    bool reads;
    const char* pauseRow;
  } steps[] = {
      {"opened by the row", Step::OpenByRow, true, "Приостановить чтение"},
      {"paused by the row", Step::ClickPauseRow, false, "Возобновить чтение"},
      {"resumed by the row", Step::ClickPauseRow, true, "Приостановить чтение"},
      {"read to its end", Step::ReadToTheEnd, false, "Возобновить чтение"},
      {"opened again", Step::OpenByRow, true, "Приостановить чтение"},
      {"closed by the row", Step::CloseByRow, false, "Возобновить чтение"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    switch (s.step) {
      case Step::OpenByRow:
        ASSERT_EQ(Row(3, 1).Caption(), T("Открыть читаемый файл"));
        services.fileDialog.Answer(text);
        input->Click(Row(3, 1));
        break;
      case Step::ClickPauseRow: input->Click(Row(3, 2)); break;
      case Step::ReadToTheEnd:
        for (int tick = 0; tick < 20 && f.reading.TextOpen; ++tick) f.ReadTimer.Tick();
        ASSERT_FALSE(f.reading.TextOpen);
        break;
      case Step::CloseByRow:
        ASSERT_EQ(Row(3, 1).Caption(), T("Закрыть читаемый файл"));
        input->Click(Row(3, 1));
        break;
    }
    EXPECT_EQ(f.ReadTimer.Enabled(), s.reads);
    ASSERT_TRUE(Row(3, 2).Visible());
    EXPECT_EQ(Row(3, 2).Caption(), T(s.pauseRow));
  }
}

TEST_F(RowEffects, TheSourceRowsChooseWhereTheTextComesFrom) {
  Unfold(3, 2, 1);
  ASSERT_EQ(Row(3, 1).Caption(), T("Из указанного файла"));
  ASSERT_EQ(Row(3, 2).Caption(), T("Из буфера обмена"));
  input->Click(Row(3, 2));
  EXPECT_EQ(F().reading.TextSource, 3);
  input->Click(Row(3, 1), forms::RightButton);
  EXPECT_EQ(F().reading.TextSource, 1);
}

TEST_F(RowEffects, TheAuthorsRowsOpenTheMailAndTheSite) {
  Unfold(4, 1, 1);
  input->Click(Row(4, 1), forms::RightButton);
  ASSERT_EQ(services.launcher.urls.size(), 1);
  EXPECT_TRUE(services.launcher.urls[0].startsWith(QStringLiteral("mailto:")))
      << services.launcher.urls[0].toStdString();
  EXPECT_TRUE(Logged("LABEL68\tMOUSE_UP"));
  services.launcher.urls.clear();
  services.random.Queue({0.0});
  input->Click(Row(4, 2));
  EXPECT_EQ(services.launcher.urls, QStringList{QStringLiteral("http://example.org/sp/ds/1.html")});
}

TEST_F(RowEffects, TheReportRowsSendTheReportThenRemoveTheSection) {
  Form1& f = F();
  Unfold(6, 1, 3);
  ASSERT_EQ(Row(6, 2).Caption(), T("Не отсылать данный отчёт"));
  input->Click(Row(6, 1));
  ASSERT_EQ(services.launcher.urls.size(), 1);
  EXPECT_TRUE(f.shell.ErrorReportSent);
  EXPECT_EQ(Row(6, 2).Caption(), T("Убрать диалог об ошибках"));
  input->Click(Row(6, 2));
  EXPECT_TRUE(f.shell.ErrorHeaderClosed);
}

TEST_F(RowEffects, TheEndOfAuthorizationRowClosesTheLogInSection) {
  Unfold(5, 1, 3);
  input->Click(Row(5, 1));
  EXPECT_TRUE(F().shell.AuthorizationHeaderClosed);
}

// The rows of the frames that only show something open the dialog on their
// section: from closed, from another section, and not again while open.
TEST_F(RowEffects, InformationRowsOpenTheDialogOnTheirSection) {
  const struct {
    int section, page, slot, row;
  } cases[] = {{6, 1, 1, 1}, {6, 1, 2, 1}, {5, 1, 1, 1}, {3, 4, 1, 1}, {3, 4, 3, 1}};
  // The lowest inset first: the panel has room for it before the others grow.
  // The failure the error section tells of.
  F().shell.FailureDay = T("5");
  F().shell.FailureMonth = T(".03.");
  F().shell.FailureYear = T("2026 года");
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1.%2 slot %3").arg(c.section).arg(c.page).arg(c.slot).toStdString());
    Unfold(c.section, c.page, c.slot);
    if (F().Picture6.Width() >= 120) support::ClickHeader(*input, F(), F().panel.CurrentSection);
    ASSERT_LT(F().Picture6.Width(), 120);

    input->Click(Row(c.section, c.row));
    EXPECT_TRUE(DialogOpenOn(c.section));
    EXPECT_EQ(F().dialog.SectionPage[c.section], c.page);
    const double width = F().Picture6.Width();
    const double top = F().Picture6.Top();
    input->Click(Row(c.section, c.row));
    EXPECT_TRUE(DialogOpenOn(c.section)) << "a second click leaves it open";
    EXPECT_EQ(F().Picture6.Width(), width);
    EXPECT_EQ(F().Picture6.Top(), top);

    support::ClickHeader(*input, F(), 1);
    ASSERT_TRUE(DialogOpenOn(1));
    input->Click(Row(c.section, c.row));
    EXPECT_TRUE(DialogOpenOn(c.section)) << "it moved over from section 1";

    // Closed, yet still titled for this section: it opens again.
    support::ClickHeader(*input, F(), c.section);
    ASSERT_LT(F().Picture6.Width(), 120);
    input->Click(Row(c.section, c.row));
    EXPECT_TRUE(DialogOpenOn(c.section));
    support::ClickHeader(*input, F(), c.section);
    input->Click(Slot(c.section, c.slot));
  }
}

}  // namespace
}  // namespace insetcontrolstest
