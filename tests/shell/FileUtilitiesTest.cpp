#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>

#include "DeepFolders.h"
#include "TestFolders.h"
#include "shell/FileUtilities.h"
#include "storage/OwnFolder.h"

namespace {

void Touch(const QString& path, const QByteArray& bytes = "x") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
  file.write(bytes);
}

TEST(CutAtNullChar, KeepsWhatStandsBeforeTheFirstNul) {
  struct Case {
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {QStringLiteral("Arial") + QString(3, QChar(0)), QStringLiteral("Arial")},
      {QString(QChar(0)) + QStringLiteral("tail"), QString()},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0), QStringLiteral("a")},
      // Without a NUL there is nothing to cut at: the result is empty.
      {QStringLiteral("Times New Roman"), QString()},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::CutAtNullChar(c.text), c.expected) << qPrintable(c.text);
}

class DelTreeTest : public ::testing::Test {
 protected:
  QString root = support::TestFolder() + QStringLiteral("/LD2");
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(root)); }
};

TEST_F(DelTreeTest, RefusesWhatIsNoFolderPath) {
  Touch(root + QStringLiteral("/file"));
  const QString refused[] = {QString(), QStringLiteral("   "), QStringLiteral("LD2"), root + QStringLiteral("/missing"),
                             root + QStringLiteral("/file")};
  for (const QString& path : refused) EXPECT_EQ(shell::DelTree(path), -1) << qPrintable(path);
  EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/file")));
}

TEST_F(DelTreeTest, DeletesNestedFoldersHiddenAndReadOnlyFiles) {
  const QString tree = root + QStringLiteral("/Anna");
  ASSERT_TRUE(QDir().mkpath(tree + QStringLiteral("/a/b/c")));
  Touch(tree + QStringLiteral("/CurrentSettings"));
  Touch(tree + QStringLiteral("/.hidden"));
  Touch(tree + QStringLiteral("/a/b/c/deep"));
  const QString readOnly = tree + QStringLiteral("/a/locked");
  Touch(readOnly);
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner);

  // A trailing separator is dropped first.
  EXPECT_EQ(shell::DelTree(tree + QStringLiteral("/")), 0);
  EXPECT_FALSE(QFileInfo::exists(tree));
  EXPECT_TRUE(QFileInfo::exists(root));
}

TEST_F(DelTreeTest, NeverFollowsALinkOutOfTheTree) {
  const QString outside = support::TestFolder() + QStringLiteral("/outside");
  ASSERT_TRUE(QDir().mkpath(outside));
  Touch(outside + QStringLiteral("/precious"));
  const QString tree = root + QStringLiteral("/Anna");
  ASSERT_TRUE(QDir().mkpath(tree));
  ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/link")));

  EXPECT_EQ(shell::DelTree(tree), 0);
  EXPECT_FALSE(QFileInfo::exists(tree));
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));
  // A link handed in itself is no folder to delete.
  ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/Boris")));
  EXPECT_EQ(shell::DelTree(root + QStringLiteral("/Boris")), -1);
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/precious")));
}

// However deep a tree, each of its folders is reached once, through the one
// above it, and only a few handles are held open: a tree 3000 folders deep
// goes in about the time a flat one of as many folders takes, with the
// process allowed a few dozen handles more than it holds. Below the data
// folder, as the program removes its trees.
TEST_F(DelTreeTest, ADeepTreeGoesAsFastAsAFlatOneWithAFewHandles) {
  struct OwnFolderOfTheTest {
    explicit OwnFolderOfTheTest(const QString& folder) { storage::SetOwnFolder(folder); }
    ~OwnFolderOfTheTest() { storage::SetOwnFolder(QString()); }
  } own(root);
  constexpr int Folders = 3000;
  const QString flat = root + QStringLiteral("/Flat");
  ASSERT_TRUE(QDir().mkpath(flat));
  for (int n = 0; n < Folders; ++n) {
    const QString folder = flat + QStringLiteral("/%1").arg(n);
    ASSERT_TRUE(QDir().mkdir(folder));
    Touch(folder + QStringLiteral("/file"));
  }
  const QString deep = root + QStringLiteral("/Deep");
  ASSERT_TRUE(QDir().mkpath(deep));
  ASSERT_TRUE(shelltest::MakeChain(deep, Folders, "file"));
  ASSERT_EQ(shelltest::ChainDepth(deep), Folders);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point flatStart = Clock::now();
  EXPECT_EQ(shell::DelTree(flat), 0);
  const Clock::duration flatTime = Clock::now() - flatStart;

  rlimit handles{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &handles), 0);
  const rlimit allowed{static_cast<rlim_t>(QDir(QStringLiteral("/proc/self/fd")).count()) + 48, handles.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &allowed), 0);
  const Clock::time_point deepStart = Clock::now();
  const int removed = shell::DelTree(deep);
  const Clock::duration deepTime = Clock::now() - deepStart;
  ::setrlimit(RLIMIT_NOFILE, &handles);

  EXPECT_EQ(removed, 0);
  EXPECT_FALSE(QFileInfo::exists(deep));
  EXPECT_FALSE(QFileInfo::exists(flat));
  // A bound to catch a walk that grows with the square of the depth, not a
  // measure of speed.
  using std::chrono::milliseconds;
  EXPECT_LT(deepTime, flatTime * 10 + std::chrono::seconds{2})
      << "deep " << std::chrono::duration_cast<milliseconds>(deepTime).count() << " ms, flat "
      << std::chrono::duration_cast<milliseconds>(flatTime).count() << " ms";
}

TEST_F(DelTreeTest, OnlyDirectChildrenOtherThanSystemAreUserFolders) {
  for (const char* name : {"Anna", "System", "Anna/inner"})
    QDir().mkpath(root + QLatin1Char('/') + QLatin1String(name));
  const QString outside = support::TestFolder() + QStringLiteral("/outside");
  QDir().mkpath(outside);
  QFile::link(outside, root + QStringLiteral("/Link"));
  struct Case {
    QString folder;
    bool accepted;
  };
  const Case cases[] = {
      {root + QStringLiteral("/Anna"), true},
      {root + QStringLiteral("/System"), false},
      {root + QStringLiteral("/SYSTEM"), false},
      {root + QStringLiteral("/Anna/inner"), false},
      {root + QStringLiteral("/Link"), false},
      {root + QStringLiteral("/Missing"), false},
      {root, false},
      {root + QStringLiteral("/.."), false},
      {outside, false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::IsUserFolderOf(root, c.folder), c.accepted) << qPrintable(c.folder);
}

}  // namespace
