// Items that hand a link to the desktop, used with the mouse: a mail client
// or browser that could not be opened is told beside the item's section and
// changes nothing else; one that opened goes on as before. The author's
// mailbox reaches the mail client whole.

#include <gtest/gtest.h>

#include "HeaderClicks.h"
#include "ReportFixture.h"
#include "TaskPanelProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeGeometry.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::ReadMail;
using shelltest::ReportFixture;

// Label23 on page 1 of section 6 carries this caption until the report has been sent, then
// RemoveReport. The tests read the caption to tell which state the page is in.
const QString NotSending = QStringLiteral("Не отсылать данный отчёт");
const QString RemoveReport = QStringLiteral("Убрать диалог об ошибках");
const QString MailFailed = QStringLiteral("Не удалось открыть почтовую программу");
const QString PageFailed = QStringLiteral("Не удалось открыть веб-страницу");

// Each test starts the form through the fixture, clicks an item as a user would, then reads what
// the fixture's launcher recorded in `urls`. The launcher's `answer` decides whether the launch
// succeeds, so it has to be set before the click.
class FailedLaunchTest : public ReportFixture {
 protected:
  // The notice panel stands open beside section `section`'s header with
  // this message and code.
  void ExpectNoticeBeside(int section, const QString& message, const QString& code) {
    Form1& f = *form;
    const taskpanel::Section& s = f.panel.Sections(section);
    EXPECT_TRUE(f.Picture36.Visible());
    // The full open width is compared as well as visibility, so a panel that shows but is only
    // partly unfolded fails.
    EXPECT_EQ(f.Picture36.Width(), taskpanel::NoticeOpenWidth);
    EXPECT_EQ(f.Picture36.Top(), s.header->Top());
    EXPECT_TRUE(f.Label27.Visible());
    EXPECT_EQ(f.Label27.Caption(), message);
    // NoticeCode is indexed by the same section number as Sections(), so a notice filed under
    // another section fails here even if its text is right.
    EXPECT_EQ(f.panel.NoticeCode[section], code);
    EXPECT_TRUE(TaskPanelProbe::NoticeOpen(f.panel, section));
    EXPECT_TRUE(s.noticeArrow->Visible());
  }
};

TEST_F(FailedLaunchTest, TheReportCountsAsSentOnlyWhenTheMailProgramOpened) {
  const struct {
    const char* name;
    bool mailProgramOpens;
  } cases[] = {{"the mail program opens", true}, {"the mail program cannot be opened", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The form of the previous row goes first, so the second row begins with a report not yet
    // sent.
    form.reset();
    services.launcher.urls.clear();
    services.launcher.answer = c.mailProgramOpens;
    Form1& f = StartAfterUncleanEnd();
    support::UserInput user(f);
    support::OpenPage(user, *form, 6, 1);
    ASSERT_EQ(f.Label21.Caption(), QStringLiteral("Отослать этот отчёт автору"));
    ASSERT_EQ(f.Label23.Caption(), NotSending);

    user.Click(f.Label21);
    // A link is recorded whether or not the launch succeeds, so both rows can check the subject.
    // The assertion stops the test before urls[0] is read from an empty list.
    ASSERT_EQ(services.launcher.urls.size(), 1);
    EXPECT_EQ(ReadMail(services.launcher.urls[0]).subject, QStringLiteral("Отчёт об ошибках в программе Ладовир 2"));
    if (c.mailProgramOpens) {
      EXPECT_EQ(f.Label23.Caption(), RemoveReport);
      EXPECT_TRUE(f.shell.ErrorReportSent);
      EXPECT_FALSE(f.Picture36.Visible());
      EXPECT_TRUE(f.Picture6.Visible()) << "the dialog stays for the next item";
    } else {
      EXPECT_EQ(f.Label23.Caption(), NotSending);
      EXPECT_FALSE(f.shell.ErrorReportSent);
      ExpectNoticeBeside(6, MailFailed, QStringLiteral("1601_MF"));
      // The item is still there to try again.
      support::OpenPage(user, *form, 6, 1);
      EXPECT_EQ(f.Label23.Caption(), NotSending);
    }
  }
}

TEST_F(FailedLaunchTest, AnAuthorsItemThatCannotOpenItsProgramSaysSoBesideItsSection) {
  const struct {
    int section, page;
    const char* item;
    const char* caption;
    QString message;
    // In these rows the code follows section, page and message: section 4, page 3 with PageFailed
    // gives 1403_WF, and section 2, page 2 with MailFailed gives 1202_MF.
    const char* code;
  } cases[] = {
      {4, 1, "Label8", "Посетить официальный веб сайт автора", PageFailed, "1401_WF"},
      {4, 1, "Label21", "Обсудить данную программу на форуме", PageFailed, "1401_WF"},
      {4, 1, "Label16", "Текущая версия данной программы  -  1.0.0.0", PageFailed, "1401_WF"},
      {4, 3, "Label8", "Просмотреть историю создания программы", PageFailed, "1403_WF"},
      {4, 1, "Label7", "Разработчиком программы является Korvane", MailFailed, "1401_MF"},
      {4, 1, "Label11", "Послать свой отзыв о программе", MailFailed, "1401_MF"},
      {2, 2, "Label16", "Сообщить автору о возможной ошибке", MailFailed, "1202_MF"},
  };
  services.launcher.answer = false;
  Form1& f = Start();
  support::UserInput user(f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // One form serves all the rows, so the links of the row before are dropped to let the count
    // below mean this click alone.
    services.launcher.urls.clear();
    support::OpenPage(user, *form, c.section, c.page);
    forms::Label& label = f.Get<forms::Label>(QString::fromLatin1(c.item));
    // Label names repeat across pages: Label8 is one item on page 1 of section 4 and another on
    // page 3. The caption proves that the intended page is up before the click.
    ASSERT_EQ(label.Caption(), QString::fromUtf8(c.caption));

    user.Click(label);
    EXPECT_EQ(services.launcher.urls.size(), 1);
    ExpectNoticeBeside(c.section, c.message, QString::fromLatin1(c.code));
    EXPECT_TRUE(f.Visible()) << "the window stays where the user is";
  }
}

TEST_F(FailedLaunchTest, AWebPageThatOpensHidesTheWindowWithoutANotice) {
  Form1& f = Start();
  support::UserInput user(f);
  support::OpenPage(user, *form, 4, 1);
  user.Click(f.Label8);
  ASSERT_EQ(services.launcher.urls.size(), 1);
  // A successful launch hides the window, whereas the failed ones above leave it visible.
  EXPECT_FALSE(f.Visible());
  EXPECT_NE(f.Label27.Caption(), PageFailed);
  EXPECT_FALSE(f.panel.NoticeArmed[4]);
}

TEST_F(FailedLaunchTest, TheAuthorsMailboxReachesTheMailProgramWhole) {
  const QByteArray saved = qgetenv("LADOVIR_MAILBOX");
  // The characters ?, & and # have their own meaning in a link. Left bare, the ? would end the
  // address after "book".
  const QString mailbox = QStringLiteral("book?club&readers#1@example.org");
  qputenv("LADOVIR_MAILBOX", mailbox.toUtf8());
  Form1& f = Start();
  support::UserInput user(f);
  support::OpenPage(user, *form, 4, 1);
  user.Click(f.Label11);
  // The variable is put back before the first assertion, because a failed ASSERT leaves the test
  // at once and later tests would inherit this mailbox. A null value means it was not set at all,
  // so it is removed rather than set to empty.
  if (saved.isNull())
    qunsetenv("LADOVIR_MAILBOX");
  else
    qputenv("LADOVIR_MAILBOX", saved);

  ASSERT_EQ(services.launcher.urls.size(), 1);
  const QString link = services.launcher.urls[0];
  // Within the mailbox ? becomes %3F, & becomes %26 and # becomes %23, so "readers#1" reads
  // "readers%231". The @ stays, and the first bare ? starts the subject.
  EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:book%3Fclub%26readers%231@example.org?subject=")))
      << qPrintable(link);
  const shelltest::Mail mail = ReadMail(link);
  EXPECT_EQ(mail.mailbox, mailbox);
  EXPECT_EQ(mail.subject, QStringLiteral("Отзыв о программе Ладовир 2"));
  EXPECT_FALSE(mail.hasBody);
}

}  // namespace
