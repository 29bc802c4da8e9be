// Below the program's own folder no link is followed: whatever stands in
// place of one of its files or folders (a link to a file, a pipe or a folder
// outside, a link that leads to itself, a pipe, a folder on the way that is a
// link) is never read, written, emptied, renamed over or entered. Outside it,
// a link still leads where it points: a text the user picks may be one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "Sentinels.h"
#include "StorageTestFiles.h"
#include "TestFolders.h"
#include "storage/FileQueries.h"
#include "storage/FileSystem.h"
#include "storage/FileTable.h"
#include "storage/OwnFolder.h"
#include "storage/RegularFile.h"
#include "storage/WholeFile.h"

namespace {

using storage_test::ErrorNumberOf;
using storage_test::PathIn;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

mode_t TypeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

void Link(const QString& target, const QString& at) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
}

// An own folder "own" with a folder "own/System", and outside it a sentinel
// file, pipe and folder.
class OwnFolder : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(PathIn(QStringLiteral("own/System"))));
    ASSERT_NO_FATAL_FAILURE(support::MakeSentinels());
    storage::SetOwnFolder(PathIn(QStringLiteral("own")));
  }
  void TearDown() override { storage::SetOwnFolder(QString()); }

  static QString Own(const QString& name) { return PathIn(QStringLiteral("own/") + name); }
  static QString Outside(const QString& name) { return support::Sentinel(name); }
  static void ExpectSentinelsUntouched() { support::ExpectSentinelsUntouched(); }
};

// What stands in the file's place.
struct Planting {
  const char* name;
  std::function<void(const QString& at, const QString& outside)> plant;
};

const Planting Plantings[] = {
    {"LinkToFile", [](const QString& at, const QString& outside) { Link(outside + QStringLiteral("/file"), at); }},
    {"LinkToPipe", [](const QString& at, const QString& outside) { Link(outside + QStringLiteral("/pipe"), at); }},
    {"LinkToFolder", [](const QString& at, const QString& outside) { Link(outside + QStringLiteral("/folder"), at); }},
    {"LinkLoop", [](const QString& at, const QString&) { Link(at, at); }},
    {"Pipe",
     [](const QString& at, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); }},
};

// What the program does to one of its own files.
struct Step {
  const char* name;
  std::function<void(const QString& path)> run;
  bool replacesTheEntry;  // true: a regular file of the program's stands there afterwards
};

const Step Steps[] = {
    {"WriteAsOutput",
     [](const QString& path) {
       storage::FileTable files;
       files.Open(2, path, storage::OpenMode::Output);
       files.Print(2, QStringLiteral("written"));
     },
     false},
    {"Append",
     [](const QString& path) {
       storage::FileTable files;
       files.Open(3, path, storage::OpenMode::Append);
       files.Print(3, QStringLiteral("appended"));
     },
     false},
    {"PutARecord",
     [](const QString& path) {
       storage::FileTable files;
       files.Open(7, path, storage::OpenMode::Random);
       files.Put(7, 1, storage::Variant::Integer(5));
     },
     false},
    {"Read", [](const QString& path) { storage::ReadWholeFile(path); }, false},
    {"ReadRegular", [](const QString& path) { storage::ReadRegularFile(path, 1024); }, false},
    {"ReplaceAsAWhole",
     [](const QString& path) {
       if (const auto failure = storage::ReplaceFile(path, "new content"))
         throw std::runtime_error(failure->toStdString());
     },
     true},
    {"ClearTheAttributes", [](const QString& path) { storage::ClearAttr(path); }, false},
};

TEST_F(OwnFolder, NoStepOnAnOwnFileReachesWhatIsPlantedInItsPlace) {
  for (const Planting& planting : Plantings)
    for (const Step& step : Steps) {
      SCOPED_TRACE(std::string(planting.name) + " / " + step.name);
      const QString path = Own(QStringLiteral("System/File"));
      QFile::remove(path);
      QDir(path).removeRecursively();
      planting.plant(path, support::Sentinel(QString()));
      bool failed = false;
      try {
        step.run(path);
      } catch (const std::exception&) {
        failed = true;
      }
      ExpectSentinelsUntouched();
      if (step.replacesTheEntry) {
        EXPECT_FALSE(failed);
        EXPECT_EQ(TypeOf(path), S_IFREG);
        EXPECT_EQ(ReadBytes(path), "new content");
      } else {
        // Refused, the planted entry left as it is: a link stays a link.
        EXPECT_TRUE(failed || std::string(step.name) == "ClearTheAttributes");
        EXPECT_NE(TypeOf(path), S_IFREG);
      }
    }
}

TEST_F(OwnFolder, AFolderOnTheWayThatIsALinkIsNoWay) {
  // System itself a link to a folder outside: nothing is made or written
  // there, nothing is removed from it.
  ASSERT_TRUE(QDir(Own(QStringLiteral("System"))).removeRecursively());
  Link(Outside(QStringLiteral("folder")), Own(QStringLiteral("System")));
  const QString inside = Own(QStringLiteral("System/inside"));
  const QString fresh = Own(QStringLiteral("System/fresh"));
  for (const Step& step : Steps) {
    SCOPED_TRACE(step.name);
    EXPECT_THROW(step.run(inside), std::exception);
    EXPECT_THROW(step.run(fresh), std::exception);
  }
  EXPECT_EQ(ErrorNumberOf([&] { storage::Kill(inside); }), storage::ErrPathNotFound);
  EXPECT_NE(ErrorNumberOf([&] { storage::MkDir(fresh); }), 0);
  EXPECT_FALSE(storage::MakeFolder(fresh));
  EXPECT_NE(ErrorNumberOf([&] { storage::ListFolder(Own(QStringLiteral("System"))); }), 0);
  EXPECT_NE(ErrorNumberOf([&] { storage::ChDir(Own(QStringLiteral("System"))); }), 0);
  EXPECT_FALSE(storage::Exists(inside));
  EXPECT_TRUE(storage::MakeFreshFolder(Own(QStringLiteral("System")), QStringLiteral("Fresh")).isEmpty());
  EXPECT_EQ(storage::RemoveLeftoverTemporaries(inside), 0);
  ExpectSentinelsUntouched();
  // The link itself is an entry of the own folder like any other.
  EXPECT_TRUE(storage::IsLink(Own(QStringLiteral("System"))));
  EXPECT_FALSE(storage::FolderExists(Own(QStringLiteral("System"))));
}

TEST_F(OwnFolder, TheOwnFolderItselfAndPathsOutsideItAreReachedAsGiven) {
  // The own folder may be a link: the user chose where it stands.
  Link(PathIn(QStringLiteral("own")), PathIn(QStringLiteral("own-link")));
  storage::SetOwnFolder(PathIn(QStringLiteral("own-link")));
  EXPECT_FALSE(storage::ReplaceFile(PathIn(QStringLiteral("own-link/System/File")), "through the own link"));
  EXPECT_EQ(ReadBytes(Own(QStringLiteral("System/File"))), "through the own link");
  // Outside it, a link to a text is read through.
  Link(Outside(QStringLiteral("file")), PathIn(QStringLiteral("text-link")));
  EXPECT_EQ(storage::ReadWholeFile(PathIn(QStringLiteral("text-link"))), support::SentinelBytes);
  EXPECT_TRUE(storage::FolderExists(Outside(QStringLiteral("folder"))));
}

TEST_F(OwnFolder, AStrayEntryGoesWhereItHoldsNothingOfItsOwn) {
  struct Row {
    const char* name;
    std::function<void(const QString&)> plant;
    storage::EntryKind expected;
    bool free;       // RemoveStrayEntry's answer
    mode_t remains;  // what stands there afterwards (0: nothing)
  };
  const auto file = [](const QString& at) { WriteBytes(at, "data"); };
  const auto folder = [](const QString& at) { ASSERT_TRUE(QDir().mkdir(at)); };
  const auto full = [&](const QString& at) {
    folder(at);
    WriteBytes(at + QStringLiteral("/kept"), "data");
  };
  const auto pipe = [](const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); };
  const auto linkTo = [&](const QString& name) { return [=](const QString& at) { Link(Outside(name), at); }; };
  const auto loop = [](const QString& at) { Link(at, at); };
  using storage::EntryKind;
  const Row rows[] = {
      {"NothingForAFile", [](const QString&) {}, EntryKind::File, true, 0},
      {"AFileForAFile", file, EntryKind::File, true, S_IFREG},
      {"AFileForAFolder", file, EntryKind::Folder, false, S_IFREG},
      {"AFolderForAFolder", folder, EntryKind::Folder, true, S_IFDIR},
      {"AnEmptyFolderForAFile", folder, EntryKind::File, true, 0},
      {"AFullFolderForAFile", full, EntryKind::File, false, S_IFDIR},
      {"APipeForAFile", pipe, EntryKind::File, true, 0},
      {"APipeForAFolder", pipe, EntryKind::Folder, true, 0},
      {"ALinkToAFileForAFile", linkTo(QStringLiteral("file")), EntryKind::File, true, 0},
      {"ALinkToAFolderForAFolder", linkTo(QStringLiteral("folder")), EntryKind::Folder, true, 0},
      {"ALinkToAPipeForAFile", linkTo(QStringLiteral("pipe")), EntryKind::File, true, 0},
      {"ALoopForAFolder", loop, EntryKind::Folder, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString at = Own(QStringLiteral("System/Entry"));
    QFile::remove(at);
    QDir(at).removeRecursively();
    row.plant(at);
    EXPECT_EQ(storage::RemoveStrayEntry(at, row.expected), row.free);
    EXPECT_EQ(TypeOf(at), row.remains);
    ExpectSentinelsUntouched();
  }
}

// Below the own folder and outside it alike.
TEST_F(OwnFolder, AFreshFolderIsNewAndOnlyItsOwnersToEnter) {
  const QString elsewhere = PathIn(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  for (const QString& where : {Own(QStringLiteral("System")), elsewhere}) {
    SCOPED_TRACE(where.toStdString());
    const QString first = storage::MakeFreshFolder(where, QStringLiteral("Dialogs"));
    const QString second = storage::MakeFreshFolder(where, QStringLiteral("Dialogs"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("Dialogs.")));
    EXPECT_EQ(QFileInfo(first).fileName().size(), 14);
    EXPECT_EQ(QFileInfo(first).absolutePath(), where);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(first).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  EXPECT_TRUE(storage::MakeFreshFolder(Own(QStringLiteral("Missing")), QStringLiteral("Dialogs")).isEmpty());
}

}  // namespace
