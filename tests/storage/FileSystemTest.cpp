/*
 * Runs the folder and file statements against real entries in the test's folder, first where they
 * succeed and then where they fail. Failures come as errors carrying a number, which ErrorNumberOf
 * picks up from the call it is given. Names without a folder are taken from the current folder,
 * which ChDir moves for the calls that follow.
 */
#include "storage/FileSystem.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <functional>

#include "StorageTestFiles.h"
#include "storage/FileError.h"

namespace storage {
namespace {

using storage_test::PathIn;
using storage_test::WriteBytes;

using storage_test::ErrorNumberOf;

TEST(FileSystem, FoldersAndFilesComeAndGo) {
  const QString data = PathIn(QStringLiteral("LD2"));
  MkDir(data);
  MkDir(data + QStringLiteral("/System"));
  ChDir(data + QStringLiteral("/System"));
  // Canonical paths are compared because the current folder may be reported with links already
  // resolved.
  EXPECT_EQ(QDir(CurDir()).canonicalPath(), QDir(data + QStringLiteral("/System")).canonicalPath());

  WriteBytes(QStringLiteral("ClipBoard"), "x");  // bare names live in the current folder
  Kill(QStringLiteral("ClipBoard"));
  EXPECT_FALSE(QFile::exists(data + QStringLiteral("/System/ClipBoard")));

  // The current folder has to move up first: the bare name System is looked for in it, and the
  // folder to be removed should not be the current one.
  ChDir(data);
  RmDir(QStringLiteral("System"));
  EXPECT_TRUE(ListFolder(data).isEmpty());
}

TEST(FileSystem, ListingTellsFoldersHiddenAndReadOnlyEntriesApart) {
  const QString folder = PathIn(QStringLiteral("user"));
  const QString outside = PathIn(QStringLiteral("outside"));
  QDir().mkpath(folder + QStringLiteral("/sub"));
  QDir().mkpath(outside);
  WriteBytes(outside + QStringLiteral("/keep"), "keep");
  WriteBytes(folder + QStringLiteral("/CurrentSettings"), "s");
  WriteBytes(folder + QStringLiteral("/.hidden"), "h");
  WriteBytes(folder + QStringLiteral("/locked"), "l");
  QFile::setPermissions(folder + QStringLiteral("/locked"), QFileDevice::ReadOwner);
  ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/link")));

  QStringList seen;
  // Each entry becomes name=attributes, so one comparison checks names, order and attributes
  // together. The values are 0 for normal, 1 for read-only, 2 for hidden and 16 for a folder.
  for (const FolderEntry& entry : ListFolder(folder))
    seen << QStringLiteral("%1=%2").arg(entry.Name).arg(entry.Attributes);
  // A link to a folder is not a folder of the tree: deleting the tree deletes
  // the link and never what it points to.
  EXPECT_EQ(seen, QStringList({QStringLiteral(".hidden=2"), QStringLiteral("CurrentSettings=0"),
                               QStringLiteral("link=0"), QStringLiteral("locked=1"), QStringLiteral("sub=16")}));

  const QString locked = folder + QStringLiteral("/locked");
  EXPECT_EQ(GetAttr(locked), Attribute::ReadOnly);
  ClearAttr(locked);
  EXPECT_EQ(GetAttr(locked), Attribute::Normal);
  // Opening for appending shows that the file can really be written again, beyond what GetAttr
  // says of it.
  EXPECT_TRUE(QFile(locked).open(QIODevice::Append));

  // Kill removes the link although it leads to a folder, and the file kept in that folder
  // survives.
  Kill(folder + QStringLiteral("/link"));
  EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep")));
  EXPECT_EQ(GetAttr(folder + QStringLiteral("/sub")), Attribute::Directory);
  EXPECT_EQ(GetAttr(folder + QStringLiteral("/.hidden")), Attribute::Hidden);
}

TEST(FileSystem, FailuresCarryTheirNumbers) {
  const QString file = PathIn(QStringLiteral("file"));
  const QString full = PathIn(QStringLiteral("full"));
  WriteBytes(file, "x");
  QDir().mkpath(full + QStringLiteral("/inner"));
  const QString missing = PathIn(QStringLiteral("missing"));
  struct Case {
    const char* name;
    // The call is stored, not made, while the table is built; it runs later inside ErrorNumberOf,
    // where its error can be caught.
    std::function<void()> run;
    int error;
  };
  // The same obstacle has different numbers by statement: a missing path is ErrFileNotFound for
  // Kill, GetAttr and ClearAttr, but ErrPathNotFound for RmDir, ChDir and ListFolder. RmDir and
  // ChDir also treat a file as a path that was not found.
  const Case cases[] = {
      {"Kill a missing file", [&] { Kill(missing); }, ErrFileNotFound},
      {"Kill a folder", [&] { Kill(full); }, ErrPathFileAccess},
      {"Kill no name", [&] { Kill(QString()); }, ErrBadFileNameOrNumber},
      {"MkDir over a folder", [&] { MkDir(full); }, ErrPathFileAccess},
      {"MkDir over a file", [&] { MkDir(file); }, ErrPathFileAccess},
      {"MkDir without a parent", [&] { MkDir(missing + QStringLiteral("/child")); }, ErrPathNotFound},
      {"RmDir a folder with content", [&] { RmDir(full); }, ErrPathFileAccess},
      {"RmDir a missing folder", [&] { RmDir(missing); }, ErrPathNotFound},
      {"RmDir a file", [&] { RmDir(file); }, ErrPathNotFound},
      {"ChDir a missing folder", [&] { ChDir(missing); }, ErrPathNotFound},
      {"ChDir a file", [&] { ChDir(file); }, ErrPathNotFound},
      {"list a missing folder", [&] { ListFolder(missing); }, ErrPathNotFound},
      {"GetAttr of nothing", [&] { GetAttr(missing); }, ErrFileNotFound},
      {"ClearAttr of nothing", [&] { ClearAttr(missing); }, ErrFileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorNumberOf(c.run), c.error);
  }
  // The refused calls must have changed nothing: the full folder keeps its content and the file is
  // still there.
  EXPECT_TRUE(QFileInfo(full + QStringLiteral("/inner")).isDir());
  EXPECT_TRUE(QFile::exists(file));
}

}  // namespace
}  // namespace storage
