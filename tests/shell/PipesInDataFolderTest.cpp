// A named pipe in place of one of the program's own files of the data folder:
// the start, a log-in and the end of work go on as with a damaged file, and
// none of them waits for somebody to open the pipe's other end. Each row runs
// in a child process, so that a step that waits fails its row.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <memory>

#include "HeaderClicks.h"
#include "InChild.h"
#include "LogInGesture.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace {

const QString User = QStringLiteral("Anna");

struct PipeAt {
  const char* name;
  const char* path;  // under the data folder
  bool userLogsIn;   // false: the log-in is refused as with an unreadable file
};

void PrintTo(const PipeAt& row, std::ostream* out) { *out << row.name; }

class PipeInDataFolder : public shelltest::ShellFixture, public testing::WithParamInterface<PipeAt> {
 protected:
  void TearDown() override {
    input.reset();
    ShellFixture::TearDown();
  }
  // Page 5.1 opened by its header, the name typed into its box, Return.
  void LogIn(Form1& f) {
    input = std::make_unique<support::UserInput>(f);
    ASSERT_TRUE(input->WindowShown());
    support::OpenPage(*input, f, 5, 1);
    support::EnterName(*input, f, User);
  }
  // "Завершить текущий сеанс работы в программе" on page 2.1.
  void EndWorkByItsItem(Form1& f) {
    support::OpenPage(*input, f, 2, 1);
    input->Click(f.Label11);
  }
  std::unique_ptr<support::UserInput> input;
};

TEST_P(PipeInDataFolder, TheStartTheLogInAndTheEndOfWorkGoOn) {
  if (support::RanInChild(std::chrono::seconds{60})) return;
  const PipeAt& row = GetParam();
  MakeSystemFolder();
  ASSERT_TRUE(QDir().mkpath(DataFolder() + QLatin1Char('/') + User));
  const QString pipe = DataFolder() + QLatin1Char('/') + QLatin1String(row.path);
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

  Form1& f = Start();
  EXPECT_TRUE(f.Visible());
  // Nothing was read of a pipe: the start tells of no run that ended badly.
  EXPECT_FALSE(f.Picture18.Visible());
  LogIn(f);
  EXPECT_EQ(f.shell.UserName, row.userLogsIn ? User : QString());
  EndWorkByItsItem(f);
  EXPECT_EQ(processEnds, 1);
  EXPECT_TRUE(ShellProbe::WorkEnded(f.shell));
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTheDataFolder, PipeInDataFolder,
                         testing::Values(PipeAt{"ErrorList", "System/ErrorList", true},
                                         PipeAt{"UserInfo", "System/UserInfo", true},
                                         PipeAt{"WorkTime", "System/WorkTime", true},
                                         PipeAt{"ClipBoard", "System/ClipBoard", true},
                                         PipeAt{"UpdateFile", "System/UpdateFile", true},
                                         PipeAt{"CurrentSettings", "Anna/CurrentSettings", false}),
                         [](const testing::TestParamInfo<PipeAt>& row) { return row.param.name; });

}  // namespace
