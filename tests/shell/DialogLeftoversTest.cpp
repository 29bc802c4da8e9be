// The folders that Qt's dialogs of killed runs left in System (a run keeps
// their settings in a folder made fresh for it, QtDialogs and six letters or
// digits). However many there are, and whatever they hold, the window shows
// as on a clean start; once it is up, the folders that hold what the dialogs
// write and nothing else go, and any other such folder stays whole.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DeepFolders.h"
#include "InChild.h"
#include "ShellFixture.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "platform/DialogSettingsPlace.h"

namespace {

using std::chrono::milliseconds;

const QString SettingsFile = QLatin1String(platform::DialogSettingsFileName);
const QString SettingsLock = SettingsFile + QStringLiteral(".lock");
const QByteArray SentinelBytes = "sentinel: nothing may change these bytes\n";

class DialogLeftoversTest : public shelltest::ShellFixture {
 protected:
  QString System() const { return DataFolder() + QStringLiteral("/System"); }
  QString Leftover(const QString& suffix) const { return System() + QStringLiteral("/QtDialogs.") + suffix; }

  // Every entry of System whose name starts as a run's dialog folder does.
  QStringList DialogFolders() const {
    QStringList names = QDir(System()).entryList({QStringLiteral("QtDialogs.*")},
                                                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }

  // Starts the program and waits until its window is on the screen; how long
  // that took.
  milliseconds StartUntilShown() {
    const auto start = std::chrono::steady_clock::now();
    Start();
    const support::UserInput input(*form);
    EXPECT_TRUE(input.WindowShown());
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
  }

  // Runs the event loop until System's dialog folders are `expected` (the
  // run's own among them, which the start made).
  bool WaitForDialogFolders(QStringList expected) const {
    expected.sort();
    // Listing thousands of folders takes its while, on the thread the
    // clean-up runs on too: the folder is looked at twice a second, so that
    // the clean-up has the time between, however slow the build.
    QDeadlineTimer deadline(120000);
    while (DialogFolders() != expected) {
      if (deadline.hasExpired()) return false;
      QTest::qWait(500);
    }
    return true;
  }

  // What an entry is and, for a folder, holds, in a form to compare: each
  // entry's path and what it is (a link's target, a file's bytes).
  static QStringList Contents(const QString& path) {
    const auto what = [](const QFileInfo& entry) {
      return entry.isSymLink() ? QStringLiteral("link to ") + entry.symLinkTarget()
             : entry.isDir()   ? QStringLiteral("folder")
             : entry.exists()  ? QString::fromLatin1(Bytes(entry.filePath()).toHex())
                               : QStringLiteral("nothing");
    };
    const QFileInfo top(path);
    QStringList contents{what(top)};
    if (!top.isDir() || top.isSymLink()) return contents;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo entry(it.next());
      contents << entry.filePath().mid(path.size()) + QStringLiteral(": ") + what(entry);
    }
    contents.sort();
    return contents;
  }
};

// How much is planted: leftovers of killed runs that hold what the dialogs
// write (empty, the settings file, and the file with its lock, in turn), and
// leftovers that hold the same and a chain of folders this deep.
struct Plants {
  std::string name;
  int ownLeftovers;
  std::vector<int> depths;
};

void PrintTo(const Plants& row, std::ostream* out) { *out << row.name; }

class WindowBesideLeftovers : public DialogLeftoversTest, public testing::WithParamInterface<Plants> {
 protected:
  static constexpr int CleanStarts = 3;
};

TEST_P(WindowBesideLeftovers, ShowsAsOnACleanStartAndOnlyTheProgramsOwnGo) {
  // A start held up for minutes fails the case instead of the run.
  if (support::RanInChild(std::chrono::seconds{150})) return;
  const Plants& plants = GetParam();
  // A first start makes the data folder and warms up what every start
  // uses; the slowest of the next three is the clean start to compare
  // with, so that no single start a busy machine happened to give the
  // processor to at once sets the bound.
  StartUntilShown();
  form.reset();
  milliseconds clean{0};
  for (int n = 0; n < CleanStarts; ++n) {
    clean = std::max(clean, StartUntilShown());
    form.reset();
  }

  for (int n = 0; n < plants.ownLeftovers; ++n) {
    const QString folder = Leftover(QStringLiteral("L%1").arg(n, 5, 10, QLatin1Char('0')));
    ASSERT_TRUE(QDir().mkdir(folder));
    if (n % 3 >= 1) Write(folder + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
    if (n % 3 == 2) Write(folder + QLatin1Char('/') + SettingsLock, "4242\nladovir\nhost\n");
  }
  QStringList foreign;
  for (std::size_t n = 0; n < plants.depths.size(); ++n) {
    foreign << QStringLiteral("QtDialogs.Deep%1").arg(n, 2, 10, QLatin1Char('0'));
    const QString folder = System() + QLatin1Char('/') + foreign.last();
    ASSERT_TRUE(QDir().mkdir(folder));
    Write(folder + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
    ASSERT_TRUE(shelltest::MakeChain(folder, plants.depths[n]));
  }
  const QStringList before = DialogFolders();

  const milliseconds planted = StartUntilShown();
  // A bound to catch a start that waits on the leftovers, not a measure of
  // speed.
  EXPECT_LT(planted, clean * 4 + std::chrono::seconds{2})
      << "clean start " << clean.count() << " ms, with the leftovers " << planted.count() << " ms";

  QStringList made = DialogFolders();
  for (const QString& name : before) made.removeOne(name);
  ASSERT_EQ(made.size(), 1) << "the run's own folder";
  ASSERT_TRUE(WaitForDialogFolders(foreign + made)) << qPrintable(DialogFolders().mid(0, 20).join(QLatin1Char(' ')));
  for (std::size_t n = 0; n < plants.depths.size(); ++n) {
    const QString folder = System() + QLatin1Char('/') + foreign[static_cast<qsizetype>(n)];
    EXPECT_EQ(shelltest::ChainDepth(folder), plants.depths[n]);
    EXPECT_EQ(Bytes(folder + QLatin1Char('/') + SettingsFile), "[FileDialog]\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Plants, WindowBesideLeftovers,
                         testing::Values(Plants{"FiveThousandLeftovers", 5000, {}},
                                         Plants{"ATreeAThousandDeep", 0, {1000}},
                                         Plants{"AllAndATreeThreeThousandDeep", 5000, {1000, 3000}}),
                         [](const testing::TestParamInfo<Plants>& row) { return row.param.name; });

// What each leftover holds decides whether it goes: what the dialogs write,
// their settings file and its lock, as regular files, and nothing else.
TEST_F(DialogLeftoversTest, OnlyWhatTheDialogsWriteGoes) {
  const QString outside = support::TestFolder() + QStringLiteral("/outside");
  ASSERT_TRUE(QDir().mkpath(outside));
  Write(outside + QStringLiteral("/sentinel"), SentinelBytes);
  Write(outside + QLatin1Char('/') + SettingsFile, SentinelBytes);
  MakeSystemFolder();
  const auto put = [this](const QString& path, const QByteArray& bytes) { Write(path, bytes); };
  const auto mkdir = [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); };

  struct Row {
    const char* name;
    QString entry;  // in System
    std::function<void(const QString& entry)> plant;
    bool goes;
  };
  const Row rows[] = {
      {"Empty", QStringLiteral("QtDialogs.Empty0"), mkdir, true},
      {"SettingsFile", QStringLiteral("QtDialogs.Settin"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
       },
       true},
      {"SettingsFileAndLock", QStringLiteral("QtDialogs.aLock1"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
         put(at + QLatin1Char('/') + SettingsLock, "4242\n");
       },
       true},
      {"LockAlone", QStringLiteral("QtDialogs.aLock2"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsLock, "4242\n");
       },
       true},
      {"ReadOnlySettingsFile", QStringLiteral("QtDialogs.ROnly0"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
         QFile::setPermissions(at + QLatin1Char('/') + SettingsFile, QFileDevice::ReadOwner);
       },
       true},
      {"AnotherFileBeside", QStringLiteral("QtDialogs.Other0"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
         put(at + QStringLiteral("/notes.txt"), SentinelBytes);
       },
       false},
      {"AFolderBeside", QStringLiteral("QtDialogs.Inner0"),
       [&](const QString& at) {
         mkdir(at + QStringLiteral("/inner"));
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
         put(at + QStringLiteral("/inner/") + SettingsFile, SentinelBytes);
       },
       false},
      {"SettingsFileALink", QStringLiteral("QtDialogs.SLink0"),
       [&](const QString& at) {
         mkdir(at);
         ASSERT_TRUE(QFile::link(outside + QStringLiteral("/sentinel"), at + QLatin1Char('/') + SettingsFile));
       },
       false},
      {"SettingsFileAFolder", QStringLiteral("QtDialogs.SDir00"),
       [&](const QString& at) {
         mkdir(at + QLatin1Char('/') + SettingsFile);
         put(at + QLatin1Char('/') + SettingsFile + QStringLiteral("/inside"), SentinelBytes);
       },
       false},
      {"NoNameOfARun", QStringLiteral("QtDialogs.Seven07"),
       [&](const QString& at) {
         mkdir(at);
         put(at + QLatin1Char('/') + SettingsFile, "[FileDialog]\n");
       },
       false},
      {"AFileOfARunsName", QStringLiteral("QtDialogs.AFile0"), [&](const QString& at) { put(at, SentinelBytes); },
       false},
      {"ALinkToAFolderOutside", QStringLiteral("QtDialogs.ALink0"),
       [&](const QString& at) { ASSERT_TRUE(QFile::link(outside, at)); }, false},
  };
  QStringList staying;
  std::vector<QStringList> contents;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.plant(System() + QLatin1Char('/') + row.entry);
    contents.push_back(Contents(System() + QLatin1Char('/') + row.entry));
    if (!row.goes) staying << row.entry;
  }
  const QStringList outsideBefore = Contents(outside);
  const QStringList before = DialogFolders();

  StartUntilShown();
  QStringList made = DialogFolders();
  for (const QString& name : before) made.removeOne(name);
  ASSERT_EQ(made.size(), 1) << "the run's own folder";
  EXPECT_TRUE(WaitForDialogFolders(staying + made)) << qPrintable(DialogFolders().join(QLatin1Char(' ')));
  for (std::size_t n = 0; n < std::size(rows); ++n) {
    const Row& row = rows[n];
    SCOPED_TRACE(row.name);
    const QString entry = System() + QLatin1Char('/') + row.entry;
    EXPECT_EQ(Contents(entry), row.goes ? QStringList{QStringLiteral("nothing")} : contents[n]);
  }
  EXPECT_EQ(Contents(outside), outsideBefore);
}

}  // namespace
