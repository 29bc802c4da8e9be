// Starts the real program on the offscreen platform, waits for its window and
// keeps a screenshot of it; the program then ends its work as a user would.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "TestFolders.h"

namespace {

TEST(Smoke, TheProgramStartsShowsItsWindowAndEnds) {
  const QString shot = support::TestFolder() + QStringLiteral("/window.png");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("LADOVIR_DATA_ROOT"), support::TestFolder());
  env.insert(QStringLiteral("LADOVIR_SCREENSHOT"), shot);
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(LADOVIR_BINARY), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardOutput().startsWith("screenshot"));
  // The program ended through its own end of work: of its files only the
  // work-time counter stays.
  EXPECT_EQ(QDir(support::TestFolder() + QStringLiteral("/LD2/System")).entryList(QDir::Files),
            QStringList{QStringLiteral("WorkTime")});

  const QImage image(shot);
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 640);
  EXPECT_GE(image.height(), 480);

  // Keep the picture where a person can look at it.
  const QString kept = qEnvironmentVariable("LADOVIR_SMOKE_SHOT");
  if (!kept.isEmpty()) image.save(kept);
}

}  // namespace
