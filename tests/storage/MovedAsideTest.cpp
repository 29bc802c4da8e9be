// A folder that holds something, standing where a file is to be written, is
// moved aside in its own folder under a fresh name: the same folder, renamed
// as it stands, whatever it holds (a file, a folder, a link to a file
// outside) untouched, and the file's place free. A link in the file's place
// goes as an entry, never what it leads to. Where the folder cannot be
// renamed it stays whole where it stood, and the place is not free.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <chrono>
#include <string>

#include "InChild.h"
#include "RefusedRenames.h"
#include "RowName.h"
#include "StorageTestFiles.h"
#include "TestFolders.h"
#include "storage/FileSystem.h"
#include "storage/OwnFolder.h"

namespace {

using storage_test::PathIn;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

const QByteArray Sentinel = "sentinel bytes that must stay\n";

struct stat Look(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) info.st_mode = 0;
  return info;
}

enum class Planted { FullFolder, LinkToFullFolder };

struct Row {
  const char* description;
  Planted planted;
  bool below;   // below the own folder, else outside any
  int refused;  // the error every exclusive rename gets, or 0
  bool moved;   // the folder goes aside, else it stays where it stood
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.description; }

const Row Rows[] = {
    {"a full folder below the own folder", Planted::FullFolder, true, 0, true},
    {"a full folder outside the own folder", Planted::FullFolder, false, 0, true},
    {"a full folder on a file system that renames only over", Planted::FullFolder, true, EINVAL, true},
    {"a full folder that cannot be renamed", Planted::FullFolder, true, EPERM, false},
    {"a link to a full folder", Planted::LinkToFullFolder, true, 0, false},
};

class MovedAside : public testing::TestWithParam<Row> {
 protected:
  void TearDown() override { storage::SetOwnFolder(QString()); }
  static QString In(const QString& name) { return PathIn(QStringLiteral("own/System/") + name); }
  static QString Outside(const QString& name) { return PathIn(QStringLiteral("outside/") + name); }

  // A folder holding a file, a folder with a file, and a link to a file
  // outside.
  static void Fill(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inner")));
    WriteBytes(folder + QStringLiteral("/sentinel"), Sentinel);
    WriteBytes(folder + QStringLiteral("/inner/deeper"), Sentinel);
    ASSERT_EQ(::symlink(QFile::encodeName(Outside(QStringLiteral("file"))).constData(),
                        QFile::encodeName(folder + QStringLiteral("/link")).constData()),
              0);
  }
  static void ExpectFilledAsMade(const QString& folder) {
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("inner"), QStringLiteral("link"), QStringLiteral("sentinel")}));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/sentinel")), Sentinel);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/inner/deeper")), Sentinel);
    EXPECT_TRUE(S_ISLNK(Look(folder + QStringLiteral("/link")).st_mode));
    EXPECT_EQ(ReadBytes(Outside(QStringLiteral("file"))), Sentinel);
  }
};

TEST_P(MovedAside, TheFolderGoesAsideWholeOrStaysWhole) {
  const Row& row = GetParam();
  if (row.refused != 0) {
    if (support::RanInChild(std::chrono::seconds{60})) return;
    ASSERT_TRUE(support::RefuseExclusiveRenames(row.refused)) << "the kernel took no filter";
  }
  ASSERT_TRUE(QDir().mkpath(In(QString())));
  ASSERT_TRUE(QDir().mkpath(Outside(QString())));
  WriteBytes(Outside(QStringLiteral("file")), Sentinel);
  if (row.below) storage::SetOwnFolder(PathIn(QStringLiteral("own")));
  const QString at = In(QStringLiteral("ErrorList"));
  const QString planted = row.planted == Planted::FullFolder ? at : Outside(QStringLiteral("folder"));
  Fill(planted);
  if (row.planted == Planted::LinkToFullFolder) {
    ASSERT_EQ(::symlink(QFile::encodeName(planted).constData(), QFile::encodeName(at).constData()), 0);
  }
  const struct stat before = Look(planted);
  const struct stat sentinelBefore = Look(planted + QStringLiteral("/sentinel"));

  const storage::FileRoom room = storage::MakeRoomForFile(at);

  const QStringList beside =
      QDir(In(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  if (!row.moved) {
    EXPECT_TRUE(room.movedTo.isEmpty());
    if (row.planted == Planted::FullFolder) {
      // Nothing was made beside it, and the folder stands as it stood.
      EXPECT_FALSE(room.free);
      EXPECT_EQ(beside, QStringList{QStringLiteral("ErrorList")});
    } else {
      // The link went; what it led to stays.
      EXPECT_TRUE(room.free);
      EXPECT_TRUE(beside.isEmpty()) << qPrintable(beside.join(QLatin1Char(' ')));
    }
    EXPECT_EQ(Look(planted).st_ino, before.st_ino);
    ExpectFilledAsMade(planted);
    return;
  }
  ASSERT_TRUE(room.free);
  ASSERT_EQ(beside.size(), 1) << qPrintable(beside.join(QLatin1Char(' ')));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ErrorList\\.[A-Za-z0-9]{6}$")).match(beside[0]).hasMatch())
      << qPrintable(beside[0]);
  EXPECT_EQ(room.movedTo, In(beside[0]));
  EXPECT_EQ(Look(at).st_mode, 0u) << "the file's place is not free";
  // The very folder, renamed, with the very entries: nothing copied, nothing
  // in it opened for writing.
  const struct stat after = Look(room.movedTo);
  EXPECT_TRUE(S_ISDIR(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  const struct stat sentinelAfter = Look(room.movedTo + QStringLiteral("/sentinel"));
  EXPECT_EQ(sentinelAfter.st_ino, sentinelBefore.st_ino);
  EXPECT_EQ(sentinelAfter.st_mtim.tv_sec, sentinelBefore.st_mtim.tv_sec);
  EXPECT_EQ(sentinelAfter.st_mtim.tv_nsec, sentinelBefore.st_mtim.tv_nsec);
  ExpectFilledAsMade(room.movedTo);

  // The next folder in the same place gets a name of its own.
  Fill(at);
  const storage::FileRoom again = storage::MakeRoomForFile(at);
  ASSERT_TRUE(again.free);
  EXPECT_NE(again.movedTo, room.movedTo);
  ExpectFilledAsMade(again.movedTo);
  ExpectFilledAsMade(room.movedTo);
}

INSTANTIATE_TEST_SUITE_P(EveryPlanting, MovedAside, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& row) {
                           return support::RowName(row.param.description);
                         });

}  // namespace
