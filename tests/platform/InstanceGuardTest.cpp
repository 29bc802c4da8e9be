#include "platform/qt/copyguard/LockFileInstanceGuard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <functional>

#include "ScriptedDataPlace.h"
#include "Sentinels.h"
#include "TestFolders.h"
#include "platform/DataPlace.h"
#include "platform/qt/EnvironmentDataPlace.h"

namespace platform {
namespace {

// The other process of these tests is this test binary started again with
// LADOVIR_TEST_HOLD_INSTANCE=<name>: before main it tries the guard, says
// "held" or "busy" on stdout, and (when held) keeps the name until its stdin
// closes or it is killed.
constexpr char HoldVariable[] = "LADOVIR_TEST_HOLD_INSTANCE";

[[maybe_unused]] const bool holderRan = [] {
  if (!qEnvironmentVariableIsSet(HoldVariable)) return false;
  // The data root of the test that started it, as the program reads it.
  const EnvironmentDataPlace place;
  LockFileInstanceGuard guard(place);
  const bool held = guard.Acquire(qEnvironmentVariable(HoldVariable));
  std::fputs(held ? "held\n" : "busy\n", stdout);
  std::fflush(stdout);
  if (held)
    while (std::fgetc(stdin) != EOF) {}
  _exit(0);
}();

// Names of this test run only, whose lock files go when the test ends.
class LockFileInstanceGuardTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const QString& name : names_) QFile::remove(LockFilePath(name));
  }
  // The lock file of a name in the test's data folder, that folder made.
  QString LockFilePath(const QString& name) {
    QDir().mkpath(DataFolderPath(place.Root()));
    return LockFileInstanceGuard(place).LockFilePath(name);
  }
  QString UniqueName(const char* what) {
    names_ << QStringLiteral("viz app.previnstance research %1 %2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QString::fromUtf8(what));
    return names_.last();
  }

  // The test's own folder, the data root the other process reads too.
  support::ScriptedDataPlace place;

 private:
  QStringList names_;
};

// Another copy of the program, as far as the guard can tell.
class OtherProcess {
 public:
  explicit OtherProcess(const QString& name, const QString& runtimeFolder = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HoldVariable), name);
    if (!runtimeFolder.isEmpty()) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    process_.setProcessEnvironment(environment);
    process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
  }
  ~OtherProcess() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  // "held" or "busy".
  QString Answer() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(10000)) return QStringLiteral("no answer");
    return QString::fromLatin1(process_.readLine()).trimmed();
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool EndsWhenItsInputCloses() {
    process_.closeWriteChannel();
    return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit;
  }

 private:
  QProcess process_;
};

TEST_F(LockFileInstanceGuardTest, ASecondProcessIsRefusedWhileTheFirstHoldsTheName) {
  const QString name = UniqueName("second");
  OtherProcess first(name);
  ASSERT_EQ(first.Answer(), QStringLiteral("held"));

  LockFileInstanceGuard guard(place);
  EXPECT_FALSE(guard.Acquire(name));
  EXPECT_TRUE(guard.Acquire(UniqueName("another name")));  // other names are free
}

TEST_F(LockFileInstanceGuardTest, TheOtherProcessIsRefusedWhileThisOneHoldsTheName) {
  const QString name = UniqueName("this one");
  LockFileInstanceGuard guard(place);
  ASSERT_TRUE(guard.Acquire(name));
  OtherProcess second(name);
  EXPECT_EQ(second.Answer(), QStringLiteral("busy"));

  guard.Release();
  OtherProcess third(name);
  EXPECT_EQ(third.Answer(), QStringLiteral("held"));
}

TEST_F(LockFileInstanceGuardTest, TheNameOfAKilledOrEndedProcessIsFreeAgain) {
  const QString name = UniqueName("killed");
  {
    OtherProcess crashed(name);
    ASSERT_EQ(crashed.Answer(), QStringLiteral("held"));
    crashed.Kill();
  }
  LockFileInstanceGuard guard(place);
  EXPECT_TRUE(guard.Acquire(name));
  guard.Release();

  OtherProcess ended(name);
  ASSERT_EQ(ended.Answer(), QStringLiteral("held"));
  ASSERT_TRUE(ended.EndsWhenItsInputCloses());
  EXPECT_TRUE(guard.Acquire(name));
}

TEST_F(LockFileInstanceGuardTest, ReleaseIsIdempotentAndTheNameCanBeTakenAgain) {
  const QString name = UniqueName("again");
  LockFileInstanceGuard guard(place);
  guard.Release();  // nothing held yet
  ASSERT_TRUE(guard.Acquire(name));
  EXPECT_TRUE(guard.Acquire(name));  // already ours

  LockFileInstanceGuard sameProcess(place);
  EXPECT_FALSE(sameProcess.Acquire(name));  // a second guard is a second start, even here

  guard.Release();
  guard.Release();
  EXPECT_TRUE(sameProcess.Acquire(name));
  sameProcess.Release();
  EXPECT_TRUE(guard.Acquire(name));
}

TEST_F(LockFileInstanceGuardTest, TheLockLivesInTheDataFolder) {
  LockFileInstanceGuard guard(place);
  ASSERT_TRUE(guard.Acquire(UniqueName("data folder")));
  EXPECT_EQ(QFileInfo(LockFilePath(UniqueName("data folder"))).absolutePath(),
            QFileInfo(DataFolderPath(support::TestFolder())).absoluteFilePath());
}

// The guard keeps its lock in the data folder of the place it is given,
// the one the start uses, and works out no folder of its own: with a root
// other than the environment's, the lock is there, in a folder made for it,
// a file its owner's alone, and the environment's root stays untouched.
TEST_F(LockFileInstanceGuardTest, TheLockLivesInTheDataFolderOfItsPlace) {
  support::ScriptedDataPlace given;
  given.root = support::TestFolder() + QStringLiteral("/given/root");
  const QString name = UniqueName("given place");
  LockFileInstanceGuard guard(given);
  ASSERT_TRUE(guard.Acquire(name));
  EXPECT_TRUE(guard.Guarding());
  const QString lock = guard.LockFilePath(name);
  EXPECT_EQ(QFileInfo(lock).absolutePath(), given.root + QStringLiteral("/LD2"));
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_FALSE(QFileInfo::exists(DataFolderPath(support::TestFolder())));
  LockFileInstanceGuard second(given);
  EXPECT_FALSE(second.Acquire(name));
}

// Two copies with runtime folders of their own on one data folder: the
// second is refused as a second copy with the same runtime folder is.
TEST_F(LockFileInstanceGuardTest, ACopyWithAnotherRuntimeFolderOnTheSameDataFolderIsRefused) {
  const QString name = UniqueName("runtime");
  const QString runtime = support::TestFolder() + QStringLiteral("/other-runtime");
  ASSERT_TRUE(QDir().mkpath(runtime));
  LockFileInstanceGuard guard(place);
  ASSERT_TRUE(guard.Acquire(name));
  OtherProcess second(name, runtime);
  EXPECT_EQ(second.Answer(), QStringLiteral("busy"));
}

// Only a regular file of its own is a lock file. Whatever else stands in its
// place holds nothing: it goes (a link, never what it leads to) and a lock
// file takes its place, so that the guard holds: the second guard of the
// name is refused. Nothing outside the data folder changes.
TEST_F(LockFileInstanceGuardTest, WhatStandsInPlaceOfTheLockFileIsReplacedByOne) {
  ASSERT_NO_FATAL_FAILURE(support::MakeSentinels());
  const auto link = [](const QString& target) {
    return [target](const QByteArray& at) { return ::symlink(QFile::encodeName(target).constData(), at.constData()); };
  };
  const struct {
    const char* name;
    std::function<int(const QByteArray&)> plant;
  } rows[] = {
      {"pipe", [](const QByteArray& at) { return ::mkfifo(at.constData(), 0600); }},
      {"folder", [](const QByteArray& at) { return ::mkdir(at.constData(), 0700); }},
      {"link to a file", link(support::Sentinel(QStringLiteral("file")))},
      {"link to a pipe", link(support::Sentinel(QStringLiteral("pipe")))},
      {"link to a folder", link(support::Sentinel(QStringLiteral("folder")))},
      {"link loop", [](const QByteArray& at) { return ::symlink(at.constData(), at.constData()); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString name = UniqueName(row.name);
    const QByteArray path = QFile::encodeName(LockFilePath(name));
    ASSERT_EQ(row.plant(path), 0);
    LockFileInstanceGuard first(place), second(place);
    EXPECT_TRUE(first.Acquire(name));
    EXPECT_TRUE(first.Guarding());
    EXPECT_FALSE(second.Acquire(name));
    struct stat info {};
    ASSERT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
  }
  support::ExpectSentinelsUntouched();
}

// A folder that holds something cannot be replaced: the program starts,
// unguarded, and knows it (the start tells the user).
TEST_F(LockFileInstanceGuardTest, ALockThatCannotBeMadeLeavesTheStartUnguarded) {
  const QString name = UniqueName("full folder");
  const QString path = LockFilePath(name);
  ASSERT_TRUE(QDir().mkpath(path));
  QFile kept(path + QStringLiteral("/kept"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  LockFileInstanceGuard guard(place);
  EXPECT_TRUE(guard.Acquire(name));
  EXPECT_FALSE(guard.Guarding());
  EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/kept")));
  ASSERT_TRUE(QDir(path).removeRecursively());
}

TEST_F(LockFileInstanceGuardTest, AnyNameBecomesAFileNameInTheLockFolder) {
  const QString names[] = {
      QStringLiteral("viz app.previnstance research"),
      QStringLiteral("../../etc/passwd"),
      QStringLiteral("a/b\\c:d*e"),
      QStringLiteral("Ладовир"),
      QString(),
  };
  const QString folder = QFileInfo(LockFilePath(QStringLiteral("x"))).absolutePath();
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QFileInfo lock(LockFilePath(name));
    EXPECT_EQ(lock.absolutePath(), folder);
    EXPECT_FALSE(lock.fileName().contains(QLatin1Char('/')));
    EXPECT_TRUE(lock.fileName().contains(QString::number(getuid())));
  }
  // Distinct names never share a lock.
  EXPECT_NE(LockFilePath(QStringLiteral("a")), LockFilePath(QStringLiteral("b")));
}

}  // namespace
}  // namespace platform
