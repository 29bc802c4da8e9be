// The error report: the previous run's log with the system block in the
// report box, its popup menu, mailing it to the author, the item of page
// 2.2, and closing section 6 with the fade of its header.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "HeaderClicks.h"
#include "PrintedText.h"
#include "ReportFixture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "forms/PopupMenu.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::ReadMail;
using shelltest::ReportFixture;
using shelltest::WithCrLf;

const QString NotSending = QStringLiteral("Не отсылать данный отчёт");
const QString RemoveReport = QStringLiteral("Убрать диалог об ошибках");

class ErrorReportTest : public ReportFixture {};

TEST_F(ErrorReportTest, TheReportShowsThePreviousRunsActionsWithTheSystemBlock) {
  Form1& f = StartAfterUncleanEnd();
  const QString report = ShellProbe::ErrorReport(f.shell);

  // One CR before every line of the file, nothing else between lines.
  const QString file = QString::fromLatin1(Bytes(SystemFile(QStringLiteral("ErrorList"))));
  ASSERT_TRUE(file.endsWith(QStringLiteral("\r\n")));
  const qsizetype fileLines = file.count(QStringLiteral("\r\n"));
  ASSERT_TRUE(report.startsWith(QLatin1Char('\r')));
  EXPECT_FALSE(report.contains(QLatin1Char('\n')));
  EXPECT_TRUE(report.contains(QStringLiteral("\r\t5\tLABEL7\t\tCLICK\r")));
  EXPECT_TRUE(report.contains(QStringLiteral("\rInformation About System\r")));
  EXPECT_TRUE(report.contains(QStringLiteral("\r\t05\tSSX\t\t\t1024\r")));
  EXPECT_EQ(report.count(QLatin1Char('\r')), fileLines);  // the empty lines count too

  ShowReportPage();
  EXPECT_EQ(f.Frame3.Caption(), QStringLiteral("Просмотреть отчёт"));
  EXPECT_TRUE(f.Text1.Visible());
  EXPECT_EQ(f.Text1.Text(), report);
}

// The report as the box of page 6.1 shows it: one CR before every line of
// the file, whatever ends the lines, the system block last.
TEST_F(ErrorReportTest, EveryLineOfAnUsualLogIsShownWhateverEndsIt) {
  const struct {
    const char* name;
    QByteArray errorList;
    QString lines;  // before the system block
  } cases[] = {
      {"CR LF", "Information About Actions\r\n\r\n\t5\tLABEL7\t\tCLICK\r\n",
       QStringLiteral("\rInformation About Actions\r\r\t5\tLABEL7\t\tCLICK")},
      {"LF", "a\nb\n", QStringLiteral("\ra\rb")},
      {"CR", "a\rb\r", QStringLiteral("\ra\rb")},
      {"mixed, empty lines", "a\r\n\n\rb\n\r\n", QStringLiteral("\ra\r\r\rb\r")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    Form1& f = StartAfterUncleanEnd(c.errorList);
    // The block the start appended, in its own CR LF lines.
    QString block = QString::fromLatin1(Bytes(SystemFile(QStringLiteral("ErrorList"))).mid(c.errorList.size()));
    ASSERT_TRUE(block.startsWith(QStringLiteral("Information About System\r\n")));
    ASSERT_TRUE(block.endsWith(QStringLiteral("\r\n")));
    block.chop(2);
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QString expected = c.lines + QLatin1Char('\r') + block;
    EXPECT_EQ(ShellProbe::ErrorReport(f.shell), expected);
    ShowReportPage();
    EXPECT_EQ(f.Text1.Text(), expected);
  }
}

// A log far longer than the program ever writes (another program's, or a
// failing disk's) is shown from its start up to the size the program's own
// log can have, and the report says that the rest is left out.
TEST_F(ErrorReportTest, AHugeLogIsShownOnlyUpToItsUsualSizeWithANote) {
  const QByteArray line = "\t5\tLABEL7\t\tCLICK\r\n";
  QByteArray errorList = "Information About Actions\r\n\r\n";
  while (errorList.size() < 4 * 1024 * 1024) errorList += line;
  Form1& f = StartAfterUncleanEnd(errorList);
  const QString note = QStringLiteral("… (остальное не показано)");
  const QString report = ShellProbe::ErrorReport(f.shell);
  EXPECT_LE(report.size(), 64 * 1024 + 1 + note.size());
  EXPECT_TRUE(report.startsWith(QStringLiteral("\rInformation About Actions\r\r\t5\tLABEL7\t\tCLICK\r")));
  EXPECT_TRUE(report.endsWith(QLatin1Char('\r') + note));
  EXPECT_FALSE(report.contains(QLatin1Char('\n')));
  EXPECT_TRUE(f.Picture18.Visible()) << "the run is still reported";

  ShowReportPage();
  EXPECT_EQ(f.Text1.Text(), report);
  // The same cut report goes by mail.
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1621SiMN1")));
  ASSERT_EQ(services.launcher.urls.size(), 1);
  EXPECT_EQ(ReadMail(services.launcher.urls[0]).body, WithCrLf(report));
}

TEST_F(ErrorReportTest, SelectAllThenCopyPutsTheWholeReportOnTheClipboard) {
  Form1& f = StartAfterUncleanEnd();
  ShowReportPage();
  support::UserInput user(f);

  support::UserInput::ChooseInNextPopup(QStringLiteral("Выделить всё"));
  user.Click(f.Text1, forms::RightButton);
  EXPECT_EQ(f.Text1.SelLength(), f.Text1.Text().size());
  EXPECT_TRUE(services.clipboard.written.isEmpty());

  support::UserInput::ChooseInNextPopup(QStringLiteral("Копировать"));
  user.Click(f.Text1, forms::RightButton);
  EXPECT_EQ(services.clipboard.text, WithCrLf(ShellProbe::ErrorReport(f.shell)));
  // The right clicks are logged; the menu's items are not.
  EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTEXT1\t\tMOUSE_DOWN")));
}

TEST_F(ErrorReportTest, ThePopupOffersOnlyWhatTheSelectionAllows) {
  struct Case {
    const char* name;
    bool withReport;
    int selStart, selLength;  // -1: the whole text
    bool copy, selectAll;
  };
  const Case cases[] = {
      {"empty box", false, 0, 0, false, false},
      {"nothing selected", true, 0, 0, false, true},
      {"part selected", true, 3, 4, true, true},
      {"all selected", true, 0, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.reset();
    Form1& f = c.withReport ? StartAfterUncleanEnd() : Start();
    ShowReportPage();
    support::UserInput user(f);
    f.Text1.SetSelStart(c.selStart);
    f.Text1.SetSelLength(c.selLength < 0 ? static_cast<int>(f.Text1.Text().size()) : c.selLength);

    std::map<QString, bool> enabled;
    forms::PopupMenu::SetShownHook([&enabled](QMenu& menu) {
      forms::PopupMenu::SetShownHook({});
      for (QAction* action : menu.actions())
        if (!action->isSeparator()) enabled[action->text()] = action->isEnabled();
      menu.close();
    });
    user.Click(f.Text1, forms::RightButton);
    EXPECT_EQ(enabled[QStringLiteral("Копировать")], c.copy);
    EXPECT_EQ(enabled[QStringLiteral("Выделить всё")], c.selectAll);
    EXPECT_EQ(enabled.size(), 2u);
  }
}

TEST_F(ErrorReportTest, TypingIntoTheBoxIsLoggedAndUndone) {
  Form1& f = StartAfterUncleanEnd();
  ShowReportPage();
  support::UserInput user(f);
  user.Click(f.Text1);
  user.Type(QStringLiteral("x"));
  EXPECT_EQ(f.Text1.Text(), ShellProbe::ErrorReport(f.shell));
  EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTEXT1\t\tCHANGE")));
}

// Where a point of a control lies in the window, in twips.
QPointF InWindow(const forms::Control& control, QPointF at) {
  for (const forms::Control* c = &control; c && c->Container(); c = c->Container()) at += QPointF(c->Left(), c->Top());
  return at;
}

TEST_F(ErrorReportTest, ADialogDroppedOnTheReportBoxLandsWithItsGripUnderThePointer) {
  Form1& f = StartAfterUncleanEnd();
  support::UserInput user(f);
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1")));  // moving allowed
  support::ClickHeader(user, f, 6);
  ASSERT_TRUE(f.Text1.IsShown());
  // The dialog stands at the top of the window, so it has room to go down.
  f.Picture6.SetTop(120);
  const QPointF grab(30, 450);
  const QPointF drop(15, 15);
  const QPointF shift = InWindow(f.Text1, drop) - InWindow(f.Label49, grab);
  const double left = f.Picture6.Left();
  user.Move(f.Label49, grab);
  user.Drag(f.Label49, grab, f.Text1, drop);

  EXPECT_TRUE(NewestLogLine().endsWith(QStringLiteral("\tTEXT1\t\tDRAG_DROP")));
  // The test window is small for the dialog: it goes as far towards the
  // drop point as the window's edges allow.
  EXPECT_EQ(f.Picture6.Top(), std::min(120 + shift.y(), f.Height() - f.Picture6.Height() - 120));
  EXPECT_EQ(f.Picture6.Left(), std::min(left + shift.x(), f.Width() - f.Picture6.Width() - 120));
  EXPECT_GT(f.Picture6.Top(), 120);
  EXPECT_EQ(f.dialog.SupMenuTop[6], f.Picture6.Top());
  EXPECT_FALSE(f.panel.SupMenuDragging);
}

TEST_F(ErrorReportTest, SendingMailsTheReportAndCountsOnlyWhenTheMailClientStarted) {
  const struct {
    bool mailClientStarts;
    QString captionAfter;
    bool sent;
  } cases[] = {{true, RemoveReport, true}, {false, NotSending, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mailClientStarts);
    form.reset();
    services.launcher.urls.clear();
    services.launcher.answer = c.mailClientStarts;
    Form1& f = StartAfterUncleanEnd();
    ShowReportPage();
    f.Label109.SetCaption(NotSending);  // the inset row showing the same item
    ASSERT_EQ(f.Label23.Caption(), NotSending);

    ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1621SiMN1")));
    ASSERT_EQ(services.launcher.urls.size(), 1);
    const shelltest::Mail mail = ReadMail(services.launcher.urls[0]);
    EXPECT_EQ(mail.mailbox, QStringLiteral("author@example.org"));
    EXPECT_EQ(mail.subject, QStringLiteral("Отчёт об ошибках в программе Ладовир 2"));
    // "&" and "#" of a log line reach the body as they were.
    EXPECT_EQ(mail.body, WithCrLf(ShellProbe::ErrorReport(f.shell)));
    EXPECT_TRUE(mail.body.contains(QStringLiteral("\tLABEL11\tCLICK & more #2\r\n")));

    EXPECT_EQ(f.Label23.Caption(), c.captionAfter);
    EXPECT_EQ(f.Label109.Caption(), c.captionAfter);
    EXPECT_EQ(f.shell.ErrorReportSent, c.sent);
  }
}

TEST_F(ErrorReportTest, ReportingAPossibleErrorMailsTheCurrentRunWithTheSystemBlock) {
  Form1& f = Start();
  LogSomeAction();
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1216SMN2")));
  const QString report = ShellProbe::ErrorReport(f.shell);
  EXPECT_TRUE(report.startsWith(QStringLiteral("\rInformation About Actions\r\r\t")));
  EXPECT_TRUE(report.contains(QStringLiteral("\tLABEL21\tCLICK\r")));
  EXPECT_EQ(report.count(QStringLiteral("Information About System")), 1);

  ASSERT_EQ(services.launcher.urls.size(), 1);
  const shelltest::Mail mail = ReadMail(services.launcher.urls[0]);
  EXPECT_EQ(mail.subject, QStringLiteral("Сообщение об ошибках в программе Ладовир 2"));
  EXPECT_EQ(mail.body,
            QStringLiteral("В письмо будет включён отчёт о текущих действиях пользователя\r\n") + WithCrLf(report));

  // Used again within the same second, the log is not rewritten in between:
  // two system blocks stand under one action block.
  LogSomeAction();
  ShellProbe::OpenMenu1216SMN2(f.shell);
  EXPECT_EQ(ShellProbe::ErrorReport(f.shell).count(QStringLiteral("Information About Actions")), 1);
  EXPECT_EQ(ShellProbe::ErrorReport(f.shell).count(QStringLiteral("Information About System")), 2);
}

bool Uniform(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
  return true;
}

TEST_F(ErrorReportTest, TheSectionTitleIsDrawnUntilTheSectionIsClosed) {
  Form1& f = StartAfterUncleanEnd();
  f.shell.ErrorLabelName();
  EXPECT_EQ(f.Label89.Caption(), QStringLiteral("Сообщение об ошибках"));
  EXPECT_GT(f.Label89.Width(), 855);  // wider than the title box's design width
  EXPECT_EQ(f.Picture19.Width(), f.Label89.Width());
  EXPECT_EQ(f.Picture19.Height(), f.Label89.Height());
  EXPECT_FALSE(Uniform(f.Picture19.Image()));

  f.shell.ErrorHeaderClosed = true;
  f.Label89.SetCaption(QString());
  f.Picture19.Cls();
  f.shell.ErrorLabelName();
  EXPECT_TRUE(f.Label89.Caption().isEmpty());
  EXPECT_TRUE(Uniform(f.Picture19.Image()));
}

// The printed titles stand in the headers shown at start, before the
// pointer has moved at all: section 5's always, section 6's after a run
// that did not end through the end of work.
TEST_F(ErrorReportTest, ThePrintedTitlesStandInTheirHeadersFromTheStart) {
  struct Case {
    const char* name;
    bool uncleanEnd;
  };
  // The clean start first: the unclean one leaves a log behind.
  for (const Case c : {Case{"clean start", false}, Case{"after an unclean end", true}}) {
    SCOPED_TRACE(c.name);
    form.reset();
    Form1& f = c.uncleanEnd ? StartAfterUncleanEnd() : Start();
    ASSERT_TRUE(f.Picture20.Visible());
    EXPECT_EQ(f.Picture22.Width(), f.Label90.Width());
    EXPECT_GT(f.Picture22.Width(), 0);
    EXPECT_TRUE(support::ShowsPrinted(f.Picture22, QStringLiteral("Авторизация пользователя")));
    ASSERT_EQ(f.Picture18.Visible(), c.uncleanEnd);
    if (c.uncleanEnd) {
      EXPECT_EQ(f.Picture19.Width(), f.Label89.Width());
      EXPECT_TRUE(support::ShowsPrinted(f.Picture19, QStringLiteral("Сообщение об ошибках")));
    }
  }
}

// The brightest pixel of the title, where the letters are.
QPoint Brightest(const QImage& image) {
  QPoint best;
  int value = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > value) {
        value = qGray(image.pixel(x, y));
        best = QPoint(x, y);
      }
  return best;
}

TEST_F(ErrorReportTest, ClosingTheSectionFadesItsHeaderOutIn51Ticks) {
  Form1& f = StartAfterUncleanEnd();
  f.panel.NoticeArmed[6] = true;
  f.Picture35.SetVisible(true);
  f.shell.ErrorLabelName();
  const QImage title = f.Picture19.Image();
  const QPoint letter = Brightest(title);
  ASSERT_GT(qGray(title.pixel(letter)), 0);

  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1623SiMN1")));
  EXPECT_TRUE(f.shell.ErrorHeaderClosed);
  EXPECT_TRUE(f.HideErrorLabelTimer.Enabled());
  EXPECT_FALSE(f.panel.NoticeArmed[6]);
  EXPECT_FALSE(f.Picture35.Visible());

  // Tick 1 covers the title at opacity 0: nothing shows yet.
  f.HideErrorLabelTimer.Tick();
  EXPECT_EQ(ShellProbe::HeaderFadeAlpha(f.shell), 250);
  EXPECT_EQ(ShellProbe::HeaderFadeBlend(f.shell), 0);
  EXPECT_EQ(f.Picture19.Image(), title);
  EXPECT_FALSE(f.Picture24.Visible());
  EXPECT_FALSE(f.Label88.Visible());
  EXPECT_TRUE(f.Picture18.Visible());

  int previous = qGray(title.pixel(letter));
  for (int tick = 2; tick <= 50; ++tick) {
    f.HideErrorLabelTimer.Tick();
    if (tick % 10 == 0) {
      const int now = qGray(f.Picture19.Image().pixel(letter));
      EXPECT_LT(now, previous) << "tick " << tick;
      previous = now;
    }
  }
  EXPECT_EQ(ShellProbe::HeaderFadeBlend(f.shell), 245 * 65536);
  EXPECT_TRUE(f.Picture18.Visible());
  EXPECT_TRUE(f.HideErrorLabelTimer.Enabled());

  f.HideErrorLabelTimer.Tick();
  EXPECT_FALSE(f.Picture18.Visible());
  EXPECT_FALSE(f.HideErrorLabelTimer.Enabled());
  EXPECT_EQ(ShellProbe::HeaderFadeAlpha(f.shell), 255);
}

}  // namespace
