/*
 * Runs the current gtest case a second time in a child of the same executable and turns the way
 * that child ended into failures here. A variable added to the child's environment tells the two
 * processes apart. The same test body therefore passes through RanInChild in both: the parent
 * waits and returns true, the child gets false and goes on to the steps.
 */
#include "InChild.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace support {
namespace {

constexpr char ChildVariable[] = "LADOVIR_TEST_IN_CHILD";

}  // namespace

bool IsChild() { return qEnvironmentVariableIsSet(ChildVariable); }

bool RanInChild(std::chrono::milliseconds limit) {
  // Without this the child would start a child of its own, and so on without end.
  if (IsChild()) return false;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const QString name = QString::fromUtf8(test.test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test.name());

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
  if (!child.waitForStarted(10000)) {
    ADD_FAILURE() << "the child did not start: " << child.errorString().toStdString();
    return true;
  }
  if (!child.waitForFinished(static_cast<int>(limit.count()))) {
    child.kill();
    // Lets the kill take effect before the remaining output is read.
    child.waitForFinished(10000);
    ADD_FAILURE() << "the steps did not end within " << limit.count() << " ms: they waited\n"
                  << child.readAll().toStdString();
    return true;
  }
  const QByteArray output = child.readAll();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // A filter that matched nothing ran no steps at all.
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
  return true;
}

}  // namespace support
