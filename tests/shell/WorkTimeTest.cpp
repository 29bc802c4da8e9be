/*
 * Sets the clock by hand and calls the timer's handler directly, so seconds pass without waiting,
 * then compares the count the shell holds with what lies in the WorkTime file. Record 1 there
 * counts the starts and record 2 the seconds of work, in records of 128 bytes. A last case checks
 * what deleting the temporary files leaves behind.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "ShellProbe.h"
#include "shell/Shell.h"

namespace {

using storage::Variant;

class WorkTimeTest : public shelltest::ShellFixture {
 protected:
  Form1& StartAtSecond(int second) {
    services.clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 30, second)));
    return Start();
  }
  // The minute differs from the one StartAtSecond sets, so a tick at the starting second is a
  // different moment with an equal second.
  void TickAtSecond(Form1& f, int second) {
    services.clock.Set(QDateTime(QDate(2024, 3, 15), QTime(10, 31, second)));
    ShellProbe::WorkTimeTimer_Timer(f.shell);
  }
  Variant Stored(int record) { return GetRecord(SystemFile(QStringLiteral("WorkTime")), 128, record); }
};

TEST_F(WorkTimeTest, EachNewSecondCountsOnceAcrossTheMinute) {
  // Started at second 0, which the empty last second already stands for:
  // ticks during start-up count nothing.
  Form1& f = StartAtSecond(0);
  ASSERT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(1));
  // The start leaves 1. Then 58, 59, 0 and 1 each add one, while the repeated 58 and 0 add
  // nothing, which makes 5.
  for (int second : {58, 58, 59, 0, 0, 1}) TickAtSecond(f, second);
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(5));
  EXPECT_EQ(Stored(1), Variant::Integer(1));
  EXPECT_EQ(Stored(2), Variant::Integer(5));
}

TEST_F(WorkTimeTest, TheFirstTickOfARunCountsUnlessTheSecondIsZero) {
  Form1& f = StartAtSecond(0);
  // A whole minute has passed since the start, yet nothing is counted: the second alone is
  // compared, and zero equals the empty last second.
  TickAtSecond(f, 0);
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(1));
  TickAtSecond(f, 1);
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(2));
}

TEST_F(WorkTimeTest, ACountPast32767WidensInsteadOfWrapping) {
  MakeSystemFolder();
  PutRecords(SystemFile(QStringLiteral("WorkTime")), 128, {{1, Variant::Integer(3)}, {2, Variant::Integer(32766)}});
  Form1& f = StartAtSecond(0);
  // The start itself adds one to the stored 32766, which reaches the largest 16-bit value; the
  // next tick has to widen it.
  ASSERT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(32767));
  TickAtSecond(f, 6);
  EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell).Type(), Variant::Tag::Long);
  f.files.Close(storage::WorkTimeFileNumber);
  // Record 2 begins at byte 128: the type 3 in two bytes, then 32768 in four bytes, lowest first.
  EXPECT_EQ(Bytes(SystemFile(QStringLiteral("WorkTime"))).mid(128, 6), QByteArray("\x03\x00\x00\x80\x00\x00", 6));
}

TEST_F(WorkTimeTest, ADamagedCountStartsAgainFromZero) {
  struct Case {
    const char* what;
    Variant stored;
  };
  const Case cases[] = {{"text", Variant::String(QStringLiteral("many"))},
                        {"negative", Variant::Integer(-40)},
                        {"date", Variant::Date(45000.5)}};
  for (const Case& c : cases) {
    MakeSystemFolder();
    PutRecords(SystemFile(QStringLiteral("WorkTime")), 128, {{1, Variant::Integer(9)}, {2, c.stored}});
    Form1& f = StartAtSecond(0);
    // The start count beside the damaged record is still used, 9 becoming 10, so only the bad
    // record is given up.
    EXPECT_EQ(ShellProbe::StartCount(f.shell), Variant::Integer(10)) << c.what;
    EXPECT_EQ(ShellProbe::WorkTimeCount(f.shell), Variant::Integer(1)) << c.what;
    TickAtSecond(f, 6);
    EXPECT_EQ(Stored(2), Variant::Integer(2)) << c.what;
    // The form goes before its file is removed, so the next case starts from its own records.
    form.reset();
    QFile::remove(SystemFile(QStringLiteral("WorkTime")));
  }
}

}  // namespace

namespace {

class TemporaryFilesTest : public shelltest::ShellFixture {};

// What the end of work leaves: WorkTime alone in the System folder, every
// file number closed.
TEST_F(TemporaryFilesTest, DeletingThemLeavesOnlyWorkTime) {
  Form1& f = Start();
  f.shell.LogAction(QStringLiteral("Label7"), true, QStringLiteral("CLICK"));
  for (const char* name : {"ClipBoard", "UpdateFile"}) Write(SystemFile(QLatin1String(name)), "x");
  // A number is left open on purpose: the deletion has to close it as well as remove its file.
  f.files.Open(storage::ClipBoardFileNumber, SystemFile(QStringLiteral("ClipBoard")), storage::OpenMode::Input);
  ShellProbe::DeleteTempFiles(f.shell);
  EXPECT_EQ(QDir(DataFolder() + QStringLiteral("/System")).entryList(QDir::Files),
            QStringList{QStringLiteral("WorkTime")});
  for (int n = storage::ClipBoardFileNumber; n <= storage::WorkTimeFileNumber; ++n)
    EXPECT_FALSE(f.files.IsOpen(n)) << n;
}

}  // namespace
