// Starts the real program on the offscreen platform, waits for its window and
// keeps a screenshot of it; the program then ends its work as a user would.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "TestFolders.h"

namespace {

// Runs the program on the test's folder as its data root until it has kept a
// screenshot of its window at `shot` and ended its work; false when it did not
// start, or did not end in time (it is killed then).
bool RunUntilEnded(QProcess& program, const QString& shot) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("LADOVIR_DATA_ROOT"), support::TestFolder());
  env.insert(QStringLiteral("LADOVIR_SCREENSHOT"), shot);
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(LADOVIR_BINARY), {});
  if (!program.waitForStarted(10000)) return false;
  if (program.waitForFinished(30000)) return true;
  program.kill();
  program.waitForFinished(10000);
  return false;
}

QStringList SystemFiles() {
  return QDir(support::TestFolder() + QStringLiteral("/LD2/System")).entryList(QDir::Files | QDir::System);
}

TEST(Smoke, TheProgramStartsShowsItsWindowAndEnds) {
  const QString shot = support::TestFolder() + QStringLiteral("/window.png");
  QProcess program;
  ASSERT_TRUE(RunUntilEnded(program, shot)) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardOutput().startsWith("screenshot"));
  // The program ended through its own end of work: of its files only the
  // work-time counter stays.
  EXPECT_EQ(SystemFiles(), QStringList{QStringLiteral("WorkTime")});

  const QImage image(shot);
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 640);
  EXPECT_GE(image.height(), 480);

  // Keep the picture where a person can look at it.
  const QString kept = qEnvironmentVariable("LADOVIR_SMOKE_SHOT");
  if (!kept.isEmpty()) image.save(kept);
}

// A named pipe in place of the action log: the program neither waits for
// somebody to read it nor takes it for a log, shows its window and ends.
TEST(Smoke, APipeInPlaceOfTheActionLogDoesNotStopTheStart) {
  const QString system = support::TestFolder() + QStringLiteral("/LD2/System");
  ASSERT_TRUE(QDir().mkpath(system));
  ASSERT_EQ(::mkfifo(QFile::encodeName(system + QStringLiteral("/ErrorList")).constData(), 0600), 0);
  const QString shot = support::TestFolder() + QStringLiteral("/window.png");
  QProcess program;
  ASSERT_TRUE(RunUntilEnded(program, shot)) << "the program waited on the pipe";
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardOutput().startsWith("screenshot"));
  EXPECT_FALSE(QImage(shot).isNull());
  EXPECT_EQ(SystemFiles(), QStringList{QStringLiteral("WorkTime")});
}

}  // namespace
