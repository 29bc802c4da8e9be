#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestFolders.h"
#include "shell/FileUtilities.h"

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
