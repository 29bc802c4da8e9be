/*
 * Checks what the program's start does with its data folder, its counters, the traces of an
 * unclean end and the window's first state. A test prepares files and services before it starts
 * the form, because the load already acts on them. Afterwards it reads the files from disk and the
 * shell's inner state through ShellProbe, so stored and in-memory values are checked separately.
 * Some tests go on to drive a timer, a header click or a menu handler, to show that the started
 * program works with the folder it chose.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "DesignSizes.h"
#include "HeaderClicks.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "platform/qt/EnvironmentDataPlace.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileSystem.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::ShellFixture;
using storage::Variant;

class StartUpTest : public ShellFixture {};

// A stored Integer: the type tag 2, then the value 1, both with the low byte first. The length is
// given because the literal holds zero bytes, and without it the array would end after the first
// byte.
const QByteArray IntegerOne("\x02\x00\x01\x00", 4);

TEST_F(StartUpTest, FirstStartMakesTheDataFolderAndCountsTheStart) {
  Form1& f = Start();
  EXPECT_TRUE(QFileInfo(DataFolder()).isDir());
  EXPECT_TRUE(QFileInfo(DataFolder() + QStringLiteral("/System")).isDir());
  EXPECT_EQ(ShellProbe::DataFolder(f.shell), DataFolder());

  const QByteArray workTime = Bytes(SystemFile(QStringLiteral("WorkTime")));
  // Record 2 starts at byte 128 and its tag and value take four bytes, so 132 is the least size
  // that holds both; the last record need not be filled up to 128.
  ASSERT_GE(workTime.size(), 132);
  EXPECT_EQ(workTime.mid(0, 4), IntegerOne);
  EXPECT_EQ(workTime.mid(128, 4), IntegerOne);
  // The load leaves the process in the System folder. Both sides are made canonical so that a
  // symbolic link in the temporary path does not make equal folders differ.
  EXPECT_EQ(QDir(storage::CurDir()).canonicalPath(), QDir(DataFolder() + QStringLiteral("/System")).canonicalPath());
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(services.instanceGuard.acquired, QStringList{QStringLiteral("viz app.previnstance research")});
}

TEST_F(StartUpTest, ALaterStartCountsOnFromTheStoredValues) {
  MakeSystemFolder();
  PutRecords(SystemFile(QStringLiteral("WorkTime")), 128, {{1, Variant::Integer(4)}, {2, Variant::Integer(700)}});
  Form1& f = Start();
  // Record 1 holds the number of starts and record 2 the work time; the load takes each one step
  // further, 4 to 5 and 700 to 701.
  EXPECT_EQ(ShellProbe::StartCount(f.shell), Variant::Integer(5));
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(701));
  // Nothing is written until the first counted second.
  EXPECT_EQ(GetRecord(SystemFile(QStringLiteral("WorkTime")), 128, 1), Variant::Integer(4));
}

TEST_F(StartUpTest, ASecondInstanceEndsAtOnceAndTouchesNothing) {
  // Must be set before Start, since the load asks the guard before it makes any folder.
  services.instanceGuard.anotherInstance = true;
  Form1& f = Start();
  EXPECT_TRUE(f.shell.InstanceRefused);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(QFileInfo::exists(DataFolder()));
  EXPECT_FALSE(f.WorkTimeTimer.Enabled());
}

TEST_F(StartUpTest, LeftOverTemporaryFilesGoAndWorkTimeStays) {
  MakeSystemFolder();
  for (const char* name : {"ClipBoard", "UpdateFile"}) Write(SystemFile(QLatin1String(name)), "old");
  PutRecords(SystemFile(QStringLiteral("WorkTime")), 128, {{1, Variant::Integer(1)}, {2, Variant::Integer(1)}});
  Start();
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("ClipBoard"))));
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("UpdateFile"))));
  EXPECT_TRUE(QFileInfo::exists(SystemFile(QStringLiteral("WorkTime"))));
}

TEST_F(StartUpTest, ACleanPreviousEndShowsNoReport) {
  Form1& f = Start();
  EXPECT_FALSE(f.Picture18.Visible());
  EXPECT_TRUE(f.shell.FailureDay.isEmpty());
  EXPECT_TRUE(f.shell.FailureYear.isEmpty());
  // The empty ErrorList the test leaves behind is no report either.
  EXPECT_EQ(Bytes(SystemFile(QStringLiteral("ErrorList"))), QByteArray());
}

TEST_F(StartUpTest, AnUncleanPreviousEndIsReportedInSectionSix) {
  MakeSystemFolder();
  // Text in ErrorList at the start is what marks the previous end as unclean; UserInfo then
  // supplies the day, month, year and time of the failure.
  Write(SystemFile(QStringLiteral("ErrorList")), "Information About Actions\r\n\r\n\t5\tLABEL7\t\tCLICK\r\n\r\n");
  PutRecords(SystemFile(QStringLiteral("UserInfo")), 50,
             {{2, Variant::Integer(3)},
              {3, Variant::Integer(7)},
              {4, Variant::Integer(2024)},
              {5, Variant::FromTime(QTime(14, 5, 9))}});
  // Set before Start because the load writes the screen size into the log, where it is expected as
  // SSX and SSY.
  services.systemInfo.screenSize = QSize(1024, 768);
  Form1& f = Start();

  EXPECT_TRUE(f.Picture18.Visible());
  EXPECT_EQ(f.shell.FailureDay, QStringLiteral("3"));
  // The month brings its own dots and leading zero, so day, month and year join to "3.07.2024
  // года".
  EXPECT_EQ(f.shell.FailureMonth, QStringLiteral(".07."));
  EXPECT_EQ(f.shell.FailureYear, QStringLiteral("2024 года"));
  EXPECT_EQ(f.shell.FailureTime, QStringLiteral("14:05:09"));

  const QByteArray log = Bytes(SystemFile(QStringLiteral("ErrorList")));
  EXPECT_TRUE(log.startsWith("Information About Actions\r\n"));
  EXPECT_TRUE(
      log.contains("\r\nInformation About System\r\n\r\n\t01\tNOP\t\t\t2\r\n\t02\tCPU\t\t\t8664\r\n\r\n"
                   "\t03\tOSV\t\t\t6.1.0\r\n\t04\tCPV\t\t\t1.0.0.0  -  BETA\r\n\r\n"
                   "\t05\tSSX\t\t\t1024\r\n\t06\tSSY\t\t\t768\r\n\r\n\t07\tTWT\t\t\t1\r\n\t08\tSWT\t\t\t1\r\n"))
      << log.toStdString();
  // The report: a CR before every line of the file, no LF.
  const QString report = ShellProbe::ErrorReport(f.shell);
  EXPECT_TRUE(report.startsWith(QStringLiteral("\rInformation About Actions\r\r\t5\tLABEL7")));
  EXPECT_FALSE(report.contains(QLatin1Char('\n')));
  // Four lines come from the file prepared above and thirteen from the system part added to it,
  // blank lines included: 4 + 13 = 17.
  EXPECT_EQ(report.count(QLatin1Char('\r')), 17);
}

TEST_F(StartUpTest, AMonthOutsideTheYearIsShownAsRead) {
  struct Case {
    Variant stored;
    QString shown;
  };
  // Only an Integer from 1 to 12 gets two digits and dots. The number 13 and the text "07" are
  // shown as they were stored, and an empty value gives an empty text.
  const Case cases[] = {{Variant::Integer(12), QStringLiteral(".12.")},
                        {Variant::Integer(1), QStringLiteral(".01.")},
                        {Variant::Integer(13), QStringLiteral("13")},
                        {Variant::String(QStringLiteral("07")), QStringLiteral("07")},
                        {Variant(), QString()}};
  for (const Case& c : cases) {
    // Each round is a start of its own. Write replaces ErrorList whole, dropping what the last
    // start added, and UserInfo is removed at the end because writing a record into an existing
    // file would keep the others.
    MakeSystemFolder();
    Write(SystemFile(QStringLiteral("ErrorList")), "Information About Actions\r\n");
    PutRecords(SystemFile(QStringLiteral("UserInfo")), 50, {{3, c.stored}});
    Form1& f = Start();
    EXPECT_EQ(f.shell.FailureMonth, c.shown) << qPrintable(c.stored.AsText());
    form.reset();
    QFile::remove(SystemFile(QStringLiteral("UserInfo")));
  }
}

TEST_F(StartUpTest, AnUnwritableDataRootReportsNoFailureAndStillStarts) {
  // The data root is a file: no folder can be made under it.
  const QString root = support::TestFolder() + QStringLiteral("/blocked");
  Write(root, "not a folder");
  services.dataPlace.root = root;
  Form1& f = Start();
  EXPECT_TRUE(f.Visible());
  EXPECT_FALSE(f.Picture18.Visible());
  EXPECT_TRUE(f.shell.FailureYear.isEmpty());
  EXPECT_FALSE(f.files.IsOpen(storage::WorkTimeFileNumber));
  // The counter goes on in memory without a file to write.
  services.clock.Advance(1000);
  // The handler is called directly instead of waiting for the timer. The count was 1 after the
  // start, and the second the clock has moved makes it 2.
  ShellProbe::WorkTimeTimer_Timer(f.shell);
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(2));
}

TEST_F(StartUpTest, ARelativeDataRootIsTakenFromTheFolderTheProgramStartedIn) {
  // Started from the test's folder with a root relative to it; the program
  // then enters its System folder, and what it writes later must still land
  // under the root it started with.
  ASSERT_TRUE(QDir::setCurrent(support::TestFolder()));
  qputenv("LADOVIR_DATA_ROOT", "portable/data/");
  // The real data place, made as the program makes its platform, at start.
  platform::EnvironmentDataPlace place;
  // Changed after the place was made: had the place read the variable only when asked, the data
  // folder would turn up directly under the test's folder and the checks below would fail.
  qputenv("LADOVIR_DATA_ROOT", support::TestFolder().toUtf8());
  platform::Platform withRealPlace = services.With({.dataPlace = &place});
  // The form is built by hand because it needs the real data place instead of the one in the
  // fixture's services; RunLoad then does the loading.
  form = std::make_unique<Form1>(withRealPlace);
  form->RunLoad();
  Form1& f = *form;
  const QString data = support::TestFolder() + QStringLiteral("/portable/data/LD2");
  EXPECT_EQ(ShellProbe::DataFolder(f.shell), data);
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("/System/WorkTime")).isFile());
  EXPECT_EQ(QDir(storage::CurDir()).canonicalPath(), QDir(data + QStringLiteral("/System")).canonicalPath());

  // A click is logged into ErrorList, the clipboard text copied to
  // ClipBoard: both in the data folder, nothing under the System folder's
  // own relative twin.
  support::UserInput input(f);
  support::ClickHeader(input, f, 3);
  services.clipboard.text = QStringLiteral("Текст");
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1309TMN2")));
  ASSERT_TRUE(f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN2")));
  EXPECT_TRUE(f.reading.TextOpen);
  EXPECT_TRUE(Bytes(data + QStringLiteral("/System/ErrorList")).contains("CLICK"));
  EXPECT_EQ(Bytes(data + QStringLiteral("/System/ClipBoard")), QStringLiteral("Текст\r\n").toUtf8());
  // This is where the relative root would lead if it were resolved again after the program had
  // entered System.
  EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/System/portable")));
  // The form belongs to the fixture but uses the local data place, so it has to end before that
  // place goes out of scope.
  form.reset();
}

// The data folder is made under the root the platform gives, and nowhere
// else: not under the environment's root.
TEST_F(StartUpTest, TheDataFolderIsMadeUnderThePlatformsDataRoot) {
  services.dataPlace.root = support::TestFolder() + QStringLiteral("/given");
  Form1& f = Start();
  const QString data = support::TestFolder() + QStringLiteral("/given/LD2");
  EXPECT_EQ(ShellProbe::DataFolder(f.shell), data);
  EXPECT_TRUE(QFileInfo(data + QStringLiteral("/System/WorkTime")).isFile());
  // DataFolder() is built from the test's folder, not from the root set above, so it names the
  // folder that a start under the environment's root would have made.
  EXPECT_FALSE(QFileInfo::exists(DataFolder()));
}

TEST_F(StartUpTest, StartValuesOfTimersBarsAndPages) {
  Form1& f = Start();
  EXPECT_FALSE(f.ReadTimer.Enabled());
  EXPECT_EQ(f.ReadTimer.Interval(), 1000);
  EXPECT_EQ(f.HScroll1.Value(), 200);
  EXPECT_EQ(f.HScroll6.Value(), 400);
  EXPECT_EQ(f.HScroll3.Value(), 1000);
  for (forms::Timer* t : {&f.ReadTimer, &f.LocalTimeTimer, &f.TotalTimeTimer, &f.SlideShowTimer, &f.ModifyPictureTimer,
                          &f.AuthorizationLabelTimer, &f.HideErrorLabelTimer, &f.ShowAuthorizationLabel})
    EXPECT_FALSE(t->Enabled()) << qPrintable(t->Name());
  EXPECT_TRUE(f.HotKeyTimer.Enabled());
  EXPECT_TRUE(f.WorkTimeTimer.Enabled());
  EXPECT_EQ(f.WorkTimeTimer.Interval(), 100);

  // Index 0 is unused, as sections count from 1. Section 3 is the one that starts on its second
  // page.
  const std::array<int, 7> pages{0, 1, 1, 2, 1, 1, 1};
  EXPECT_EQ(f.dialog.SectionPage, pages);
  EXPECT_EQ(f.panel.CurrentSection, 1);
  EXPECT_EQ(f.panel.CurrentSectionHeader, &f.Picture5);
  for (int mode = 1; mode <= 4; ++mode) EXPECT_EQ(f.reading.TiltAngleByMode[mode], 180);
  EXPECT_EQ(f.Picture1.Width(), support::DesignPanelWidth);
  EXPECT_EQ(f.Picture6.Width(), 60);
  EXPECT_EQ(f.Picture6.Height(), 60);
  EXPECT_EQ(f.Picture6.Left(), 4155);
  EXPECT_EQ(f.Label19.Width(), 6000);
  // Five lines of the line rule and the frame's pixel above and below them;
  // the tilted text's canvas takes the window's height until its text sizes it.
  EXPECT_EQ(f.Label19.Height(), 1350 + 2 * 15);
  EXPECT_EQ(f.Picture28.Height(), 1350 + 2 * 15);
  EXPECT_EQ(f.Picture29.Width(), 6120);
  EXPECT_EQ(f.Label49.Width(), dialog::OpenWidth);
  for (int s = 1; s <= 6; ++s) {
    // The six menus share one left edge and step down by 480, from 120 for section 1 to 2520 for
    // section 6.
    EXPECT_EQ(f.dialog.SupMenuLeft[s], 3855) << s;
    EXPECT_EQ(f.dialog.SupMenuTop[s], 120 + 480 * (s - 1)) << s;
  }
  EXPECT_TRUE(f.Picture20.Visible());
  EXPECT_FALSE(f.Picture18.Visible());
  EXPECT_EQ(ShellProbe::ProgramVersion(f.shell), QStringLiteral("1.0.0.0  -  BETA"));
}

}  // namespace
