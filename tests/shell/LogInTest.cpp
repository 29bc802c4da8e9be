/*
 * Drives the log-in on page 5.1 through the shown form and checks the box colours, tool tips,
 * shell state and the files left in the data folder. Each test starts the program anew with that
 * page open. A name goes into Text2 and a password into Text3, mostly by typed keys and Enter, and
 * Record then reads the user's CurrentSettings back from disk. Tests that need an exact text, or
 * want the box emptied, set it directly, and ShellProbe opens the password and settings items
 * without a click. Several tests log the same user in twice, because the second log-in shows what
 * the first one saved.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DialogProbe.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeCodes.h"
#include "taskpanel/TaskPanel.h"

namespace {

using storage::Variant;

// Page 5.1 shown, the user types into the name and password boxes.
class LogInTest : public shelltest::ShellFixture {
 protected:
  // The section and its page are set by hand and then shown, so no header click is needed. The
  // input helper comes last because it is built on the form that Start makes.
  void SetUp() override {
    Start();
    form->panel.CurrentSection = 5;
    form->dialog.SectionPage[5] = 1;
    DialogProbe::ShowPage(form->dialog, 5, 1);
    input = std::make_unique<support::UserInput>(*form);
    EXPECT_TRUE(input->WindowShown()) << "the main window never came on the screen: no gesture can reach it";
  }
  // The input helper was built on the form, so it goes before the base fixture takes its things
  // down.
  void TearDown() override {
    input.reset();
    ShellFixture::TearDown();
  }
  // Types a name into an empty box, or replaces the box's text at once (as
  // a paste over a selection does: one change, never an empty box), and
  // presses Enter.
  void EnterName(const QString& name) {
    form->Text2.SetFocus();
    // When the box already holds the name, neither branch runs and only Enter is sent. A repeated
    // log-in therefore causes no change of text.
    if (form->Text2.Text().isEmpty())
      input->Type(name);
    else if (form->Text2.Text() != name)
      form->Text2.SetText(name);
    input->Key(Qt::Key_Return, QStringLiteral("\r"));
  }
  // Nothing is cleared first, unlike in EnterName: the text is typed into the box as it stands.
  void EnterPassword(const QString& password) {
    form->Text3.SetFocus();
    input->Type(password);
    input->Key(Qt::Key_Return, QStringLiteral("\r"));
  }
  QString Folder(const QString& name) const { return DataFolder() + QLatin1Char('/') + name; }
  // Reads from the file on disk, not from the shell's state. In these tests record 1 holds 1 once
  // a user is created, record 2 tells whether a password is set, and record 3 holds its text.
  Variant Record(const QString& name, int record) {
    return GetRecord(Folder(name) + QStringLiteral("/CurrentSettings"), 128, record);
  }
  std::unique_ptr<support::UserInput> input;
};

TEST_F(LogInTest, ANewNameBecomesAUserAndALaterEnterFindsIt) {
  EnterName(QStringLiteral("Анна"));
  Form1& f = *form;
  EXPECT_EQ(f.shell.UserName, QStringLiteral("Анна"));
  EXPECT_FALSE(ShellProbe::KnownUser(f.shell));
  EXPECT_EQ(f.Text2.ToolTipText(), QStringLiteral("Пользователь не зарегистрирован"));
  EXPECT_EQ(f.Text2.BackColor(), 0x000080u);
  EXPECT_EQ(Record(QStringLiteral("Анна"), 1), Variant::Integer(1));

  EnterName(QStringLiteral("Анна"));
  EXPECT_TRUE(ShellProbe::KnownUser(f.shell));
  EXPECT_TRUE(ShellProbe::Authenticated(f.shell));
  EXPECT_EQ(f.Text2.ToolTipText(), QStringLiteral("Пользователь зарегистрирован"));
  EXPECT_EQ(f.Text2.BackColor(), 0xFFFFFFu);
  // With no password set there is nothing to type, so the password box stays closed.
  EXPECT_FALSE(f.Text3.Enabled());
}

TEST_F(LogInTest, EveryKeyIsLogged) {
  // Four letters and Enter: a key press and a change per letter in turn,
  // then the Enter's key press.
  EnterName(QStringLiteral("Ivan"));
  QStringList logged;
  // Empty entries of the log are skipped. Section 2 onwards drops the first two tab-separated
  // fields and keeps the rest with its tabs, so "a, b, TEXT2, empty, CHANGE" leaves "TEXT2, empty,
  // CHANGE".
  for (const QString& line : ShellProbe::ERROR_STRING_N(form->shell))
    if (!line.isEmpty()) logged << line.section(QLatin1Char('\t'), 2);
  QStringList expected;
  // Four letters give eight lines in turn, and the Enter below makes the ninth.
  for (int letter = 0; letter < 4; ++letter)
    expected << QStringLiteral("TEXT2\t\tKEY_PRESS") << QStringLiteral("TEXT2\t\tCHANGE");
  expected << QStringLiteral("TEXT2\t\tKEY_PRESS");
  EXPECT_EQ(logged, expected);
}

TEST_F(LogInTest, RefusedNamesTouchNothingOutsideTheDataFolder) {
  const QString refused[] = {QStringLiteral(".."),    QStringLiteral("."),      QStringLiteral("a/b"),
                             QStringLiteral("a\\b"),  QStringLiteral("System"), QStringLiteral("system"),
                             QStringLiteral(" Anna"), QStringLiteral("Anna "),  QStringLiteral("a:b"),
                             QStringLiteral("a*"),    QStringLiteral("名前"),   QString(256, QLatin1Char('x'))};
  const QStringList before = QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  // A name such as ".." leads out of the data folder, so the test folder is listed as well.
  const QStringList outsideBefore = QDir(support::TestFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  for (const QString& name : refused) {
    form->Text2.SetText(name);
    // 13 is the carriage return, handed straight to the box's key handler instead of going through
    // the input helper.
    int enter = 13;
    form->Text2.KeyPress(enter);
    EXPECT_TRUE(form->shell.UserName.isEmpty()) << qPrintable(name);
    EXPECT_EQ(form->Text2.BackColor(), 0x000080u) << qPrintable(name);
    EXPECT_FALSE(form->Text2.ToolTipText().isEmpty()) << qPrintable(name);
    // Taking the name back deletes nothing.
    form->Text2.SetText(QString());
  }
  EXPECT_EQ(QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  EXPECT_EQ(QDir(support::TestFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outsideBefore);
  // Had "System" or "system" been accepted as a user, taking the name back could have removed the
  // program's own folder with this file.
  EXPECT_TRUE(QFileInfo(DataFolder() + QStringLiteral("/System/WorkTime")).exists());
}

TEST_F(LogInTest, AUserFolderThatIsALinkIsReplacedAndNothingIsWrittenThroughIt) {
  // A folder outside the data folder, and a user folder that leads to it.
  const QString outside = support::TestFolder() + QStringLiteral("/outside");
  ASSERT_TRUE(QDir().mkpath(outside));
  // The link is created at the second path and points to the first, so the user's folder name
  // leads outside.
  ASSERT_TRUE(QFile::link(outside, Folder(QStringLiteral("Анна"))));
  // A link to a folder inside the data folder is no user folder either.
  ASSERT_TRUE(QDir().mkpath(Folder(QStringLiteral("Real"))));
  ASSERT_TRUE(QFile::link(Folder(QStringLiteral("Real")), Folder(QStringLiteral("Alias"))));

  for (const QString& name : {QStringLiteral("Анна"), QStringLiteral("Alias")}) {
    SCOPED_TRACE(qPrintable(name));
    EnterName(name);
    // The link went, a real folder took its place, and the user comes in as
    // a new one, told that saved settings could not be read.
    EXPECT_EQ(form->shell.UserName, name);
    EXPECT_TRUE(ShellProbe::Authenticated(form->shell));
    EXPECT_FALSE(QFileInfo(Folder(name)).isSymLink());
    EXPECT_TRUE(QFileInfo(Folder(name)).isDir());
    EXPECT_EQ(Record(name, 1), storage::Variant::Integer(1));
    EXPECT_EQ(form->panel.NoticeCode[5], taskpanel::SettingsDamagedNotice);
    form->Text2.SetText(QString());
  }
  // Hidden entries are counted too, so a dot file written through the link would also fail the
  // check.
  EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_TRUE(QDir(Folder(QStringLiteral("Real"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

  // Nor does the end of work write anything through it.
  EnterName(QStringLiteral("Анна"));
  form->shell.EndWork();
  EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(LogInTest, ANameMatchesItsFolderInAnyLetterCase) {
  EnterName(QStringLiteral("Anna"));
  EnterName(QStringLiteral("ANNA"));
  // The user takes the spelling of the existing folder, not the one typed last.
  EXPECT_EQ(form->shell.UserName, QStringLiteral("Anna"));
  EXPECT_TRUE(ShellProbe::KnownUser(form->shell));
  // On a file system that ignores case, "ANNA" exists as the same folder. The test fails only if
  // the two names lead to different folders.
  EXPECT_FALSE(QFileInfo::exists(Folder(QStringLiteral("ANNA"))) &&
               QFileInfo(Folder(QStringLiteral("ANNA"))).canonicalFilePath() !=
                   QFileInfo(Folder(QStringLiteral("Anna"))).canonicalFilePath());
}

TEST_F(LogInTest, TakingBackANewNameRemovesOnlyItsOwnFolder) {
  // A folder of an earlier run is never removed by taking a name back.
  ASSERT_TRUE(QDir().mkpath(Folder(QStringLiteral("Boris"))));
  EnterName(QStringLiteral("Boris"));
  // A bare folder without settings does not make a known user, yet it must survive: what counts is
  // whether this log-in created the folder.
  EXPECT_FALSE(ShellProbe::KnownUser(form->shell));
  form->Text2.SetText(QString());
  EXPECT_TRUE(QFileInfo::exists(Folder(QStringLiteral("Boris"))));

  EnterName(QStringLiteral("Vera"));
  ASSERT_TRUE(QFileInfo::exists(Folder(QStringLiteral("Vera"))));
  form->Text2.SetText(QString());
  EXPECT_FALSE(QFileInfo::exists(Folder(QStringLiteral("Vera"))));
  EXPECT_TRUE(form->shell.UserName.isEmpty());

  // A known user's folder stays.
  EnterName(QStringLiteral("Boris"));
  form->Text2.SetText(QString());
  EXPECT_TRUE(QFileInfo::exists(Folder(QStringLiteral("Boris"))));
}

TEST_F(LogInTest, APasswordIsSetCheckedAndRemoved) {
  Form1& f = *form;
  EnterName(QStringLiteral("Gleb"));
  // The same item acts by state: it opens the box when no password is set, refuses while a
  // required password has not been given, and removes the password once the user is let in.
  ShellProbe::OpenMenu1207SMN2(f.shell);  // set a password: the box opens
  ASSERT_TRUE(ShellProbe::SettingNewPassword(f.shell));
  ASSERT_TRUE(f.Text3.Enabled());
  EnterPassword(QStringLiteral("секрет"));
  EXPECT_TRUE(f.shell.EntryPasswordSet);
  EXPECT_EQ(f.Text3.ToolTipText(), QStringLiteral("Пароль установлен"));
  EXPECT_EQ(Record(QStringLiteral("Gleb"), 2), Variant::Integer(1));
  EXPECT_EQ(Record(QStringLiteral("Gleb"), 3), Variant::String(QStringLiteral("секрет")));

  // The next log-in asks for it.
  EnterName(QStringLiteral("Gleb"));
  EXPECT_TRUE(ShellProbe::PasswordRequired(f.shell));
  EXPECT_FALSE(ShellProbe::Authenticated(f.shell));
  EXPECT_FALSE(f.shell.EntryPasswordSet);
  EXPECT_TRUE(f.Text3.Enabled());
  // Only the case of the first letter differs, so passwords are compared exactly, while names are
  // not.
  EnterPassword(QStringLiteral("Секрет"));
  EXPECT_EQ(f.Text3.ToolTipText(), QStringLiteral("Неправильный пароль"));
  EXPECT_FALSE(ShellProbe::Authenticated(f.shell));
  // Without the password the user may not change it.
  ShellProbe::OpenMenu1207SMN2(f.shell);
  EXPECT_EQ(f.panel.NoticeCode[2], QStringLiteral("1202_07_UA"));
  EXPECT_EQ(Record(QStringLiteral("Gleb"), 2), Variant::Integer(1));

  EnterPassword(QStringLiteral("секрет"));
  EXPECT_EQ(f.Text3.ToolTipText(), QStringLiteral("Правильный пароль"));
  EXPECT_TRUE(ShellProbe::Authenticated(f.shell));
  EXPECT_TRUE(f.shell.EntryPasswordSet);

  // Removing it writes 0 and keeps the text.
  ShellProbe::OpenMenu1207SMN2(f.shell);
  EXPECT_FALSE(f.shell.EntryPasswordSet);
  EXPECT_EQ(Record(QStringLiteral("Gleb"), 2), Variant::Integer(0));
  EXPECT_EQ(Record(QStringLiteral("Gleb"), 3), Variant::String(QStringLiteral("секрет")));
  // Record 3 still holds the old text, so this log-in shows that record 2 alone decides whether a
  // password is asked for.
  EnterName(QStringLiteral("Gleb"));
  EXPECT_FALSE(ShellProbe::PasswordRequired(f.shell));
  EXPECT_TRUE(ShellProbe::Authenticated(f.shell));
}

TEST_F(LogInTest, APasswordTooLongForItsRecordIsRefusedAndNothingIsWritten) {
  Form1& f = *form;
  EnterName(QStringLiteral("Dina"));
  ShellProbe::OpenMenu1207SMN2(f.shell);
  // 125 characters is the first length that no longer fits the 128-byte record.
  f.Text3.SetText(QString(125, QLatin1Char('p')));
  int enter = 13;
  f.Text3.KeyPress(enter);
  EXPECT_EQ(f.Text3.BackColor(), 0x000080u);
  EXPECT_FALSE(f.shell.EntryPasswordSet);
  // An empty record, not a 0, shows that the flag was never written.
  EXPECT_TRUE(Record(QStringLiteral("Dina"), 2).IsEmpty());
  // One of 124 characters fits.
  f.Text3.SetText(QString(124, QLatin1Char('p')));
  // Puts the shell back into choosing a new password, so that the next Enter sets one.
  ShellProbe::SetSettingNewPassword(f.shell, true);
  f.Text3.KeyPress(enter);
  EXPECT_EQ(Record(QStringLiteral("Dina"), 3), Variant::String(QString(124, QLatin1Char('p'))));
}

TEST_F(LogInTest, TheUserItemsNeedSomebodyLoggedIn) {
  Form1& f = *form;
  ShellProbe::OpenMenu1208SMN2(f.shell);
  EXPECT_FALSE(f.shell.AskPasswordOnSettingsChange);
  EXPECT_EQ(f.panel.NoticeCode[2], QStringLiteral("1202_07_UA"));
  EXPECT_EQ(f.Label27.Caption(), QStringLiteral("Необходимо произвести авторизацию пользователя ..."));
  // The other two switches need nobody.
  f.panel.CurrentSection = 2;
  f.dialog.SectionPage[2] = 2;
  ShellProbe::OpenMenu1211SMN2(f.shell);
  EXPECT_TRUE(ShellProbe::LoadDefaultParameters(f.shell));
  EXPECT_EQ(f.Label11.Caption(), QStringLiteral("Загружать параметры по - умолчанию"));
  ShellProbe::OpenMenu1218SMN2(f.shell);
  EXPECT_TRUE(f.shell.ReportStartupFailures);
  // With reporting switched on, the item's caption offers to switch it off.
  EXPECT_EQ(f.Label18.Caption(), QStringLiteral("Не сообщать о сбоях при загрузке программы"));
}

}  // namespace
