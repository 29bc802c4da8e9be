// A folder that holds something stands where the program keeps one of its
// files, as in a restored or shared data folder: the user's settings, the
// working-time count, the action log or the stamp of the last action. A day
// through the real controls (the start, the log-in, a page switched, time
// counted, the end of work by Escape) saves the day's settings and the count
// all the same: the folder is moved aside under a fresh name, whole, the
// program's file takes its place, and the user is told once. Where the
// folder cannot be moved, the user is told which folder stands in the way,
// never that the disk may be full. The next start finds everything as saved.
// Each row runs in a child process: the rows where a folder cannot be
// renamed have the kernel refuse it there (RefusedRenames.h).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>

#include "InChild.h"
#include "RefusedRenames.h"
#include "SettingsFileFixture.h"
#include "ShellProbe.h"
#include "shell/SettingsRecords.h"
#include "shell/Shell.h"
#include "taskpanel/NoticeCodes.h"
#include "taskpanel/TaskPanel.h"

namespace {

using shelltest::RecordLength;
using storage::Variant;

const QString User = QStringLiteral("Dana");
const QByteArray SentinelBytes = "sentinel: nothing may change these bytes\n";
const QString DiskFull = QStringLiteral("диск заполнен");

struct Row {
  const char* entry;  // the file's name
  bool settings;      // the user's settings file, else one of System
  bool movable;       // the folder can be renamed
  std::string name;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  const std::pair<const char*, bool> entries[] = {
      {"CurrentSettings", true}, {"WorkTime", false}, {"ErrorList", false}, {"UserInfo", false}};
  for (const auto& [entry, settings] : entries)
    for (const bool movable : {true, false})
      rows.push_back({entry, settings, movable, std::string(entry) + (movable ? "_MovedAside" : "_CannotBeMoved")});
  return rows;
}

class FolderInPlaceOfFile : public shelltest::SettingsFileFixture, public testing::WithParamInterface<Row> {
 protected:
  QString Entry() const {
    return GetParam().settings ? SettingsOf(User) : SystemFile(QString::fromLatin1(GetParam().entry));
  }
  QString EntryFolder() const { return QFileInfo(Entry()).absolutePath(); }
  QString WorkTime() const { return SystemFile(QStringLiteral("WorkTime")); }

  // Time goes by, second after second, and the working-time timer counts it.
  void WorkForSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      const Variant before = ShellProbe::WorkTimeCount(F().shell);
      services.clock.Advance(1000);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !(ShellProbe::WorkTimeCount(F().shell) == before); }, 5000))
          << "the working time was not counted";
    }
  }
  // The names beside the entry made from its name and six letters or digits.
  QStringList AsideNames() const {
    const QRegularExpression fresh(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QLatin1String(GetParam().entry)));
    QStringList names;
    for (const QString& name : QDir(EntryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
      if (fresh.match(name).hasMatch()) names << name;
    return names;
  }
  // The planted folder as it was planted: a plain folder holding the
  // sentinel and nothing else.
  void ExpectSentinelWhole(const QString& folder) const {
    EXPECT_TRUE(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) << qPrintable(folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("sentinel")});
    EXPECT_EQ(Bytes(folder + QStringLiteral("/sentinel")), SentinelBytes);
  }
  QString AllTold() const {
    QStringList texts;
    for (const auto& message : services.messageBox.told) texts << message.text;
    return texts.join(QStringLiteral("\n----\n"));
  }
};

TEST_P(FolderInPlaceOfFile, TheDayAndTheCountAreSavedAndTheUserIsTold) {
  if (support::RanInChild(std::chrono::seconds{90})) return;
  const Row& row = GetParam();
  if (!row.movable) {
    ASSERT_TRUE(support::RefuseExclusiveRenames(EPERM)) << "the kernel took no filter";
  }

  // A user and a count of an earlier run (the fixture's start), then the
  // folder planted.
  MakeUser(User);
  input.reset();
  form.reset();
  ASSERT_TRUE(QFile::exists(WorkTime()));
  QFile::remove(Entry());
  ASSERT_TRUE(QDir().mkpath(Entry()));
  Write(Entry() + QStringLiteral("/sentinel"), SentinelBytes);

  // The day.
  Restart();
  Form1& f = F();
  // The count of the earlier run stood in WorkTime; the day's is saved
  // wherever a WorkTime can be written.
  const bool countPlanted = QString::fromLatin1(row.entry) == QStringLiteral("WorkTime");
  const bool countKept = row.movable || !countPlanted;
  const bool settingsKept = row.movable || !row.settings;
  // A folder in place of a file of System is told of at the start, moved
  // or not; the user's settings are told of at the log-in.
  if (!row.settings) {
    ASSERT_EQ(services.messageBox.told.size(), 1) << qPrintable(AllTold());
    const QString text = services.messageBox.told[0].text;
    EXPECT_TRUE(text.contains(Entry())) << qPrintable(text);
    if (row.movable) {
      ASSERT_EQ(AsideNames().size(), 1);
      EXPECT_TRUE(text.contains(QStringLiteral("«%1»").arg(AsideNames()[0]))) << qPrintable(text);
    } else {
      EXPECT_TRUE(text.contains(QStringLiteral("не удалось переименовать"))) << qPrintable(text);
    }
    services.messageBox.told.clear();
  } else {
    EXPECT_TRUE(services.messageBox.told.isEmpty()) << qPrintable(AllTold());
  }
  const Variant startCount = ShellProbe::StartCount(f.shell);
  EXPECT_EQ(startCount, Variant::Integer(countPlanted ? 1 : 2));
  LogIn(User);
  ASSERT_EQ(f.shell.UserName, User);
  ASSERT_TRUE(ShellProbe::Authenticated(f.shell));
  EXPECT_EQ(f.panel.NoticeCode[5] == taskpanel::SettingsDamagedNotice, row.settings);
  const int page = SwitchSectionOnePage();
  WorkForSeconds(3);
  const Variant count = ShellProbe::WorkTimeCount(f.shell);
  EndWorkWithEscape();

  if (row.movable) {
    EXPECT_TRUE(services.messageBox.told.isEmpty()) << qPrintable(AllTold());
  } else if (row.settings || QString::fromLatin1(row.entry) == QStringLiteral("ErrorList")) {
    // What was not saved, and the folder that kept it from being saved.
    ASSERT_EQ(services.messageBox.told.size(), 1) << qPrintable(AllTold());
    const QString text = services.messageBox.told[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось сохранить"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(Entry())) << qPrintable(text);
    EXPECT_FALSE(text.contains(DiskFull)) << qPrintable(text);
  }
  if (settingsKept) {
    EXPECT_EQ(GetRecord(SettingsOf(User), RecordLength, shell::PageRecord(1)),
              Variant::Integer(static_cast<qint16>(page)))
        << "the day's settings were not saved";
  }
  if (countKept) {
    EXPECT_EQ(GetRecord(WorkTime(), 128, 1), startCount);
    EXPECT_EQ(GetRecord(WorkTime(), 128, 2), count) << "the count was not saved";
  }
  if (row.movable) {
    const QStringList aside = AsideNames();
    ASSERT_EQ(aside.size(), 1) << qPrintable(aside.join(QLatin1Char(' ')));
    ExpectSentinelWhole(EntryFolder() + QLatin1Char('/') + aside[0]);
    EXPECT_FALSE(QFileInfo(Entry()).isDir()) << "the folder still stands in the file's place";
  } else {
    EXPECT_TRUE(AsideNames().isEmpty());
    ExpectSentinelWhole(Entry());
  }
  if (!row.movable) return;

  // The next start: nothing more to tell, the day's settings load, the count
  // goes on.
  Restart();
  Form1& next = F();
  EXPECT_TRUE(services.messageBox.told.isEmpty()) << qPrintable(AllTold());
  EXPECT_FALSE(next.Picture18.Visible()) << "a clean end was taken for a bad one";
  EXPECT_EQ(ShellProbe::StartCount(next.shell), Variant::Add(startCount, Variant::Integer(1)));
  // The count read at the start is one more than the saved one; a tick of
  // the working-time timer before this look counts one more still.
  const qint64 nextCount = ShellProbe::WorkTimeCount(next.shell).AsLong();
  EXPECT_GE(nextCount, count.AsLong() + 1);
  EXPECT_LE(nextCount, count.AsLong() + 2);
  LogIn(User);
  ASSERT_EQ(next.shell.UserName, User);
  EXPECT_NE(next.panel.NoticeCode[5], taskpanel::SettingsDamagedNotice);
  EXPECT_EQ(next.dialog.SectionPage[1], page);
  EndWorkWithEscape();
  EXPECT_TRUE(services.messageBox.told.isEmpty()) << qPrintable(AllTold());
  ASSERT_EQ(AsideNames().size(), 1);
  ExpectSentinelWhole(EntryFolder() + QLatin1Char('/') + AsideNames()[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryOwnFile, FolderInPlaceOfFile, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

}  // namespace
