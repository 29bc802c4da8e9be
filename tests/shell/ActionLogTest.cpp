/*
 * Runs the started program's action log against real files in the data folder. Each logged action
 * goes into a short history in memory, from which the ErrorList file is written anew, and stamps
 * its date and time into UserInfo. The tests set the clock first, because the second becomes part
 * of the line, and then compare the bytes on disk with the history read through the probe. The
 * last test instead lays out the files before the start, to see which leftovers the start removes.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "FileSizeLimit.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "shell/Shell.h"

namespace {

using storage::Variant;

class ActionLogTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override { Start(); }
  // Only the second varies between calls, so two calls with the same control and second produce
  // the same line.
  void Log(const QString& control, int second, bool twoTabs = false) {
    services.clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 30, second)));
    form->shell.LogAction(control, twoTabs, QStringLiteral("CLICK"));
  }
  QByteArray ErrorList() { return Bytes(SystemFile(QStringLiteral("ErrorList"))); }
};

// The order is that of logging, not of the seconds: the action at second 0 comes last.
TEST_F(ActionLogTest, TheFileListsTheActionsOldestFirst) {
  Log(QStringLiteral("Label7"), 5, true);
  Log(QStringLiteral("Label11"), 59);
  Log(QStringLiteral("Picture22"), 0, true);
  EXPECT_EQ(ErrorList(), QByteArray("Information About Actions\r\n\r\n"
                                    "\t5\tLABEL7\t\tCLICK\r\n"
                                    "\t59\tLABEL11\tCLICK\r\n"
                                    "\t0\tPICTURE22\t\tCLICK\r\n"
                                    "\r\n"));
  EXPECT_TRUE(ShellProbe::ActionLogged(form->shell));
}

// Labels 31 to 51 are logged at seconds 1 to 21, so the first one, LABEL31, is pushed out and the
// file begins with LABEL32.
TEST_F(ActionLogTest, TwentyLinesAreKeptAndARepeatOfTheNewestIsNotAdded) {
  for (int i = 1; i <= 21; ++i) Log(QStringLiteral("Label%1").arg(i + 30), i);
  const QList<QByteArray> lines = ErrorList().split('\n');
  // Heading, empty line, 20 actions, empty line, and what follows the last CR LF.
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[2], QByteArray("\t2\tLABEL32\tCLICK\r"));
  EXPECT_EQ(lines[21], QByteArray("\t21\tLABEL51\tCLICK\r"));

  // The same action in the same second: no new line, but the stamp moves.
  services.clock.Set(QDateTime(QDate(2025, 1, 2), QTime(10, 30, 21)));
  // A line carries the second but no date, so this action a year later still equals the newest
  // line. The stamp is written all the same, which the year in record 4 shows.
  form->shell.LogAction(QStringLiteral("Label51"), false, QStringLiteral("CLICK"));
  EXPECT_EQ(ErrorList().split('\n').size(), 24);
  EXPECT_EQ(GetRecord(SystemFile(QStringLiteral("UserInfo")), 50, 4), Variant::Integer(2025));

  // An older line again is added again.
  Log(QStringLiteral("Label50"), 20);
  // Only the newest line is compared. The same LABEL50 line already stands just before LABEL51,
  // yet it is added again and LABEL51 moves to index 18 of 20.
  EXPECT_EQ(ShellProbe::ERROR_STRING_N(form->shell).back(), QStringLiteral("\t20\tLABEL50\tCLICK"));
  EXPECT_EQ(ShellProbe::ERROR_STRING_N(form->shell)[18], QStringLiteral("\t21\tLABEL51\tCLICK"));
}

TEST_F(ActionLogTest, UserInfoHoldsTheDateAndTimeOfTheAction) {
  services.clock.Set(QDateTime(QDate(2024, 7, 3), QTime(14, 5, 9)));
  form->shell.LogAction(QStringLiteral("Label7"), true, QStringLiteral("CLICK"));
  const QByteArray info = Bytes(SystemFile(QStringLiteral("UserInfo")));
  ASSERT_GE(info.size(), 4 * 50 + 10);
  // Records are 50 bytes long and counted from 1, so record 2 (the day) starts at byte 50, record
  // 3 (the month) at 100 and record 4 (the year) at 150. The value follows two leading bytes, low
  // byte first: E8 07 is 0x07E8, or 2024.
  EXPECT_EQ(info.mid(50, 4), QByteArray("\x02\x00\x03\x00", 4));
  EXPECT_EQ(info.mid(100, 4), QByteArray("\x02\x00\x07\x00", 4));
  EXPECT_EQ(info.mid(150, 4), QByteArray("\x02\x00\xE8\x07", 4));
  EXPECT_EQ(GetRecord(SystemFile(QStringLiteral("UserInfo")), 50, 5).AsText(), QStringLiteral("14:05:09"));
}

TEST_F(ActionLogTest, WithoutTheSystemFolderTheLogGoesOnInMemory) {
  // The work time file lies in the folder about to be removed, so it is closed first.
  form->files.Close(storage::WorkTimeFileNumber);
  QDir(DataFolder() + QStringLiteral("/System")).removeRecursively();
  Log(QStringLiteral("Label7"), 5, true);
  // The action counts as logged although nothing could be written, and logging does not bring the
  // file back.
  EXPECT_TRUE(ShellProbe::ActionLogged(form->shell));
  EXPECT_EQ(ShellProbe::ERROR_STRING_N(form->shell).back(), QStringLiteral("\t5\tLABEL7\t\tCLICK"));
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("ErrorList"))));
}

// LogDrop takes no tab argument, unlike LogAction. ERROR_STRING holds the latest line without its
// line end.
TEST_F(ActionLogTest, DropsTakeTheirTabsFromTheTargetName) {
  services.clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 7)));
  form->shell.LogDrop(QStringLiteral("LABEL38"));
  EXPECT_EQ(ShellProbe::ERROR_STRING(form->shell), QStringLiteral("\t7\tLABEL38\tDRAG_DROP"));
  form->shell.LogDrop(QStringLiteral("TEXT2"));
  EXPECT_EQ(ShellProbe::ERROR_STRING(form->shell), QStringLiteral("\t7\tTEXT2\t\tDRAG_DROP"));
}

TEST_F(ActionLogTest, ARewriteThatCannotFinishLeavesTheOldLogWhole) {
  Log(QStringLiteral("Label7"), 5, true);
  Log(QStringLiteral("Label11"), 59);
  const QByteArray before = ErrorList();
  {
    // The disk fills up while the log is being written anew.
    support::FileSizeLimit full(before.size() + 8);
    // The new line needs 18 bytes but the limit leaves 8, so the rewrite gets past the old
    // content's length and then fails partway.
    Log(QStringLiteral("Label12"), 1);
  }
  EXPECT_EQ(ErrorList(), before);
  // With room again the next action writes the whole history.
  Log(QStringLiteral("Label13"), 2);
  // LABEL12 is here although its own write failed: the history in memory had kept it.
  EXPECT_EQ(ErrorList(), QByteArray("Information About Actions\r\n\r\n"
                                    "\t5\tLABEL7\t\tCLICK\r\n"
                                    "\t59\tLABEL11\tCLICK\r\n"
                                    "\t1\tLABEL12\tCLICK\r\n"
                                    "\t2\tLABEL13\tCLICK\r\n"
                                    "\r\n"));
  // The failed rewrite must not leave a partial file beside the three regular ones.
  EXPECT_EQ(QDir(DataFolder() + QStringLiteral("/System")).entryList(QDir::Files),
            (QStringList{QStringLiteral("ErrorList"), QStringLiteral("UserInfo"), QStringLiteral("WorkTime")}));
}

// Has no SetUp that starts the program, because the folder has to be filled before the start.
class ActionLogStartTest : public shelltest::ShellFixture {};

TEST_F(ActionLogStartTest, ALogThatAKillCutOffGoesAtTheStartAndNothingElseDoes) {
  MakeSystemFolder();
  const QByteArray log("Information About Actions\r\n\r\n\t5\tLABEL7\t\tCLICK\r\n\r\n");
  Write(SystemFile(QStringLiteral("ErrorList")), log);
  Write(SystemFile(QStringLiteral("ErrorList.Q7w8E9")), log.left(20));  // the new log, cut off by a kill
  // Near misses of the leftover's name, ErrorList with a point and six characters: three
  // characters, five characters, another file's name, and no ending at all.
  const QStringList kept = {QStringLiteral("ErrorList.txt"), QStringLiteral("ErrorList.Q7w8E"),
                            QStringLiteral("WorkTime.a1b2c3"), QStringLiteral("notes")};
  for (const QString& name : kept) Write(SystemFile(name), "kept");
  const QString user = DataFolder() + QStringLiteral("/Anna");
  ASSERT_TRUE(QDir().mkpath(user));
  // This name also ends in a point and six characters, but the file lies in a user's folder and
  // has to survive until that user logs in.
  Write(user + QStringLiteral("/CurrentSettings.k3Xq9Z"), "waits for Anna's log-in");

  Form1& f = Start();
  EXPECT_FALSE(QFileInfo::exists(SystemFile(QStringLiteral("ErrorList.Q7w8E9"))));
  for (const QString& name : kept) EXPECT_EQ(Bytes(SystemFile(name)), QByteArray("kept")) << qPrintable(name);
  EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/CurrentSettings.k3Xq9Z")));
  // The whole old log is still what the start reports.
  EXPECT_TRUE(f.Picture18.Visible());
  // Only the beginning is compared, so lines added after the old log do not matter.
  EXPECT_TRUE(Bytes(SystemFile(QStringLiteral("ErrorList"))).startsWith(log));
}

}  // namespace
