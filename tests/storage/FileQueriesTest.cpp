/*
 * Builds small trees of folders, files and links in the test's folder and puts the file queries to
 * them. The answers are plain values: a missing path gives false or an empty result. Making a
 * folder likewise reports failure through its return value.
 */
#include "storage/FileQueries.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "StorageTestFiles.h"

namespace storage {
namespace {

using storage_test::PathIn;
using storage_test::WriteBytes;

// The questions tell folders, files and links apart the way the program
// relies on: a user folder or a tree to delete is a plain folder, and a link
// is never taken for one.
TEST(FileQueries, TellFoldersFilesAndLinksApart) {
  QDir().mkpath(PathIn(QStringLiteral("folder")));
  WriteBytes(PathIn(QStringLiteral("file")), "x");
  ASSERT_TRUE(QFile::link(PathIn(QStringLiteral("folder")), PathIn(QStringLiteral("folderLink"))));
  ASSERT_TRUE(QFile::link(PathIn(QStringLiteral("file")), PathIn(QStringLiteral("fileLink"))));
  // The link's target is never created, so the link itself is there while the path it leads to is
  // not.
  ASSERT_TRUE(QFile::link(PathIn(QStringLiteral("gone")), PathIn(QStringLiteral("danglingLink"))));

  // Exists and FolderExists follow a link to its target, so folderLink counts as a folder and
  // danglingLink as absent. IsPlainFolder and IsLink look at the entry itself, which is why
  // danglingLink is still a link.
  const struct {
    const char* name;
    bool exists, folderExists, plainFolder, link;
  } cases[] = {
      {"folder", true, true, true, false},         {"folderLink", true, true, false, true},
      {"file", true, false, false, false},         {"fileLink", true, false, false, true},
      {"danglingLink", false, false, false, true}, {"missing", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = PathIn(QString::fromLatin1(c.name));
    EXPECT_EQ(Exists(path), c.exists);
    EXPECT_EQ(FolderExists(path), c.folderExists);
    EXPECT_EQ(IsPlainFolder(path), c.plainFolder);
    EXPECT_EQ(IsLink(path), c.link);
  }
}

TEST(FileQueries, SubfolderNamesHoldFoldersOnlySortedRegardlessOfCase) {
  const QString data = PathIn(QStringLiteral("LD2"));
  for (const char* name : {"boris", "Anna", ".hidden", "System"})
    QDir().mkpath(data + QLatin1Char('/') + QLatin1String(name));
  WriteBytes(data + QStringLiteral("/Clara"), "a file, no user");
  ASSERT_TRUE(QFile::link(data + QStringLiteral("/Anna"), data + QStringLiteral("/Dora")));

  // Clara is missing because it is a file, while Dora stays because a link to a folder is listed
  // too. An order by character code would put boris after System.
  EXPECT_EQ(SubfolderNames(data),
            QStringList({QStringLiteral(".hidden"), QStringLiteral("Anna"), QStringLiteral("boris"),
                         QStringLiteral("Dora"), QStringLiteral("System")}));
  EXPECT_TRUE(SubfolderNames(PathIn(QStringLiteral("missing"))).isEmpty());
}

// MakeFolder makes one level and succeeds only if the folder is new; MakeFolderPath makes the
// missing parents too and accepts a folder that is already there.
TEST(FileQueries, FolderStepsSayWhetherTheyMadeTheFolder) {
  const QString nested = PathIn(QStringLiteral("a/b/c"));
  EXPECT_FALSE(MakeFolder(nested)) << "its parent is missing";
  EXPECT_TRUE(MakeFolderPath(nested));
  EXPECT_TRUE(MakeFolderPath(nested)) << "an existing folder is fine";
  EXPECT_FALSE(MakeFolder(nested)) << "an existing folder is not made again";
  EXPECT_TRUE(MakeFolder(PathIn(QStringLiteral("a/d"))));
  EXPECT_TRUE(IsPlainFolder(PathIn(QStringLiteral("a/d"))));

  EXPECT_EQ(FileName(nested), QStringLiteral("c"));
  // Both sides are made canonical so that two spellings of the same folder compare equal.
  EXPECT_EQ(CanonicalPath(ParentFolder(nested)), CanonicalPath(PathIn(QStringLiteral("a/b"))));
  EXPECT_TRUE(CanonicalPath(PathIn(QStringLiteral("missing"))).isEmpty());
}

}  // namespace
}  // namespace storage
