// Taking a tree away changes the mode of nothing it removes: removing an
// entry needs only the right to write the folder that holds it, and a hard
// link shares its mode and bytes with a file that may stand anywhere. A
// read-only file of the test's own folder, outside the data folder, is hard
// linked into each tree the program takes away: a leftover dialog folder of
// a killed run, the run's own dialog folder at the end of work, and a new
// user's folder when the user takes the name back. It keeps its mode and
// bytes and loses only that one link.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <string>

#include "HeaderClicks.h"
#include "LogInGesture.h"
#include "ShellFixture.h"
#include "ShellProbe.h"
#include "TestFolders.h"
#include "UserInput.h"
#include "platform/DialogSettingsPlace.h"

namespace {

const QByteArray SentinelBytes = "sentinel: nothing may change these bytes\n";

enum class Tree { LeftoverDialogFolder, RunsDialogFolder, UserFolderTakenBack };

struct RemovedTree {
  Tree tree;
  std::string name;
};

void PrintTo(const RemovedTree& row, std::ostream* out) { *out << row.name; }

class RemovalKeepsModes : public shelltest::ShellFixture, public testing::WithParamInterface<RemovedTree> {
 protected:
  QString Sentinel() const { return support::TestFolder() + QStringLiteral("/outside/sentinel"); }
  static bool HardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
  }
  static struct stat Look(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
  }
  QStringList DialogFolders() const {
    return QDir(DataFolder() + QStringLiteral("/System"))
        .entryList({QStringLiteral("QtDialogs.*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_P(RemovalKeepsModes, AReadOnlyFileLinkedInKeepsItsModeAndBytes) {
  ASSERT_TRUE(QDir().mkpath(support::TestFolder() + QStringLiteral("/outside")));
  Write(Sentinel(), SentinelBytes);
  ASSERT_TRUE(
      QFile::setPermissions(Sentinel(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  const QString settingsFile = QLatin1String(platform::DialogSettingsFileName);

  QString linked;
  switch (GetParam().tree) {
    case Tree::LeftoverDialogFolder: {
      // What a killed run's dialogs would have left, but a link.
      const QString leftover = DataFolder() + QStringLiteral("/System/QtDialogs.Killed");
      ASSERT_TRUE(QDir().mkpath(leftover));
      linked = leftover + QLatin1Char('/') + settingsFile;
      ASSERT_TRUE(HardLink(Sentinel(), linked));
      Start();
      const support::UserInput input(*form);
      ASSERT_TRUE(input.WindowShown());
      EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(leftover); }, 20000));
      break;
    }
    case Tree::RunsDialogFolder: {
      Start();
      support::UserInput input(*form);
      ASSERT_TRUE(input.WindowShown());
      const QStringList folders = DialogFolders();
      ASSERT_EQ(folders.size(), 1) << "the run's own folder";
      const QString own = DataFolder() + QStringLiteral("/System/") + folders[0];
      ASSERT_TRUE(QDir().mkpath(own + QStringLiteral("/inner")));
      linked = own + QStringLiteral("/inner/") + settingsFile;
      ASSERT_TRUE(HardLink(Sentinel(), linked));
      // The end of work by its item, "Завершить текущий сеанс работы в
      // программе".
      support::OpenPage(input, *form, 2, 1);
      input.Click(form->Label11);
      EXPECT_EQ(processEnds, 1);
      EXPECT_FALSE(QFileInfo::exists(own));
      break;
    }
    case Tree::UserFolderTakenBack: {
      Start();
      support::UserInput input(*form);
      ASSERT_TRUE(input.WindowShown());
      support::ClickHeader(input, *form, 5);
      ASSERT_TRUE(form->Text2.IsShown());
      const QString name = QStringLiteral("Vera");
      support::EnterName(input, *form, name);
      const QString folder = ShellProbe::UserFolder(form->shell);
      ASSERT_TRUE(QFileInfo(folder).isDir());
      ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/notes")));
      linked = folder + QStringLiteral("/notes/copy");
      ASSERT_TRUE(HardLink(Sentinel(), linked));
      // The name taken back, a key at a time: the new user's folder goes.
      input.Click(form->Text2);
      input.Key(Qt::Key_End);
      for (int n = 0; n < name.size(); ++n) input.Key(Qt::Key_Backspace, QStringLiteral("\b"));
      EXPECT_TRUE(form->Text2.Text().isEmpty());
      EXPECT_FALSE(QFileInfo::exists(folder));
      break;
    }
  }
  EXPECT_FALSE(QFileInfo::exists(linked));
  const struct stat sentinel = Look(Sentinel());
  EXPECT_EQ(sentinel.st_mode & 07777, 0444u);
  EXPECT_EQ(sentinel.st_nlink, 1u);
  EXPECT_EQ(Bytes(Sentinel()), SentinelBytes);
}

INSTANTIATE_TEST_SUITE_P(Trees, RemovalKeepsModes,
                         testing::Values(RemovedTree{Tree::LeftoverDialogFolder, "LeftoverDialogFolder"},
                                         RemovedTree{Tree::RunsDialogFolder, "RunsDialogFolder"},
                                         RemovedTree{Tree::UserFolderTakenBack, "UserFolderTakenBack"}),
                         [](const testing::TestParamInfo<RemovedTree>& row) { return row.param.name; });

}  // namespace
