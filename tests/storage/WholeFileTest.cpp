/*
 * Checks writing and reading of whole files on a real file system, failures included. ReplaceFile
 * must either put the full new content in place or return an error text and leave the old file,
 * with no temporary left behind in either case. RemoveLeftoverTemporaries clears what an
 * interrupted replace leaves. The reading tests cover ReadWholeFile and the bounded ReadFileStart,
 * which report failures by raising a FileError instead of returning a text.
 */
#include "storage/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <csignal>

#include "FileSizeLimit.h"
#include "StorageTestFiles.h"
#include "storage/FileError.h"

namespace storage {
namespace {

using storage_test::PathIn;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

// Hidden entries are listed too, so that a stray temporary cannot escape the comparison. Sorting
// by name gives the lists a fixed order.
QStringList FolderContent(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  EXPECT_EQ(ReplaceFile(path, "first"), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "first");

  // Sets a known mode, 0600, before the second replace, so that the check below does not depend on
  // the umask.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReplaceFile(path, "second, longer"), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "second, longer");
  struct stat info;
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
  // The mask drops the file type bits of st_mode and keeps the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0600u);  // the replaced file keeps its permissions
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("CurrentSettings")});
}

using support::FileSizeLimit;

TEST(ReplaceFile, AFailedWriteIsReportedAndTheOldFileSurvives) {
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  WriteBytes(path, "old content");
  {
    // The 4096 bytes below exceed this limit of 1024, so the write fails partway, much as on a
    // full disk. The block ends the object's life before the old content is checked.
    FileSizeLimit full(1024);
    const std::optional<QString> error = ReplaceFile(path, QByteArray(4096, 'n'));
    ASSERT_TRUE(error.has_value());
    // The message has to name the file, so that whoever reads it knows which one was not saved.
    EXPECT_TRUE(error->contains(QStringLiteral("CurrentSettings"))) << error->toStdString();
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  // The failed attempt must also have cleaned up its own temporary file.
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("CurrentSettings")});
}

TEST(ReplaceFile, FailsWhereNoFileCanBe) {
  const QString folderInTheWay = PathIn(QStringLiteral("Taken"));
  // The subfolder makes the folder non-empty, and finding it afterwards proves that the folder was
  // not cleared out of the way.
  ASSERT_TRUE(QDir().mkpath(folderInTheWay + QStringLiteral("/inside")));
  const QString cases[] = {
      folderInTheWay,                              // a folder in the way
      PathIn(QStringLiteral("Missing/Settings")),  // the folder does not exist
  };
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(ReplaceFile(path, "new").has_value());
  }
  EXPECT_TRUE(QFileInfo(folderInTheWay + QStringLiteral("/inside")).isDir());
  // This also shows that the folder "Missing" was not created on the way.
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("Taken")});
}

TEST(ReplaceFile, WithoutFlushingItIsStillAWholeReplace) {
  const QString path = PathIn(QStringLiteral("ErrorList"));
  WriteBytes(path, "old log");
  // Durability::InProcess changes nothing a running program can observe: the content is replaced
  // whole, and a failed write still leaves the old file.
  EXPECT_EQ(ReplaceFile(path, "new log", Durability::InProcess), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "new log");
  {
    FileSizeLimit full(1024);
    EXPECT_TRUE(ReplaceFile(path, QByteArray(4096, 'n'), Durability::InProcess).has_value());
  }
  EXPECT_EQ(ReadBytes(path), "new log");
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("ErrorList")});
}

TEST(RemoveLeftoverTemporaries, RemovesWhatAnInterruptedReplaceLeavesAndNothingElse) {
  const QString folder = support::TestFolder();
  const QStringList leftOver = {QStringLiteral("CurrentSettings.a1B2c3"), QStringLiteral("CurrentSettings.ZZ0099")};
  // Each name misses the temporary's shape, which is the file's own name, a dot and six letters or
  // digits. In turn: no suffix, three characters, seven, a hyphen among six, no dot, another
  // file's name, and a prefix before the name.
  const QStringList kept = {QStringLiteral("CurrentSettings"),         QStringLiteral("CurrentSettings.bak"),
                            QStringLiteral("CurrentSettings.abcdefg"), QStringLiteral("CurrentSettings.ab-def"),
                            QStringLiteral("CurrentSettingsXa1B2c3"),  QStringLiteral("ErrorList.a1B2c3"),
                            QStringLiteral("xCurrentSettings.a1B2c3")};
  for (const QString& name : leftOver + kept) WriteBytes(PathIn(name), "x");
  // A folder and a link of the temporary's shape were made by somebody else.
  ASSERT_TRUE(QDir().mkpath(PathIn(QStringLiteral("CurrentSettings.folder"))));
  // The link leads to a kept file, so following it instead of leaving it alone would endanger real
  // data.
  ASSERT_TRUE(QFile::link(PathIn(QStringLiteral("CurrentSettings")), PathIn(QStringLiteral("CurrentSettings.link12"))));

  // The result is the number of files removed: the two in leftOver.
  EXPECT_EQ(RemoveLeftoverTemporaries(PathIn(QStringLiteral("CurrentSettings"))), 2);
  QStringList expected = kept;
  expected << QStringLiteral("CurrentSettings.folder") << QStringLiteral("CurrentSettings.link12");
  expected.sort();
  EXPECT_EQ(FolderContent(folder), expected);
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("CurrentSettings"))), "x");
  // A missing folder is no error.
  EXPECT_EQ(RemoveLeftoverTemporaries(PathIn(QStringLiteral("Missing/CurrentSettings"))), 0);
}

TEST(ReadWholeFile, ReadsOrSaysWhyNot) {
  const QString path = PathIn(QStringLiteral("UserInfo"));
  // The length is given because the data begins with a zero byte; without it the array would end
  // there and be empty.
  WriteBytes(path, QByteArray("\x00\x01\x02", 3));
  EXPECT_EQ(ReadWholeFile(path), QByteArray("\x00\x01\x02", 3));

  struct Case {
    QString path;
    int error;
  };
  // A missing file and a missing folder on the way to it have different error numbers, and an
  // empty path has a third, so callers can tell them apart.
  const Case cases[] = {
      {PathIn(QStringLiteral("Missing")), ErrFileNotFound},
      {PathIn(QStringLiteral("NoFolder/File")), ErrPathNotFound},
      {support::TestFolder(), ErrPathFileAccess},
      {QString(), ErrBadFileNameOrNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      ReadWholeFile(c.path);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.Number(), c.error);
    }
  }
}

// A file of the data folder is read no further than the program can need:
// a far longer one costs no more than a file of the right size, and a pipe
// or a device in its place is refused without waiting for it.
TEST(ReadFileStart, ReadsUpToTheLimitAndTellsThatTheFileGoesOn) {
  struct Case {
    const char* name;
    qint64 size;
    qint64 limit;
  };
  // The limit itself is still within bounds: 100 bytes of 100 leave nothing more, while 101 give
  // 100 bytes and set the flag. With a limit of 0 the flag alone tells that the file has content.
  const Case cases[] = {
      {"empty", 0, 100},
      {"shorter", 99, 100},
      {"exactly the limit", 100, 100},
      {"one byte more", 101, 100},
      {"a gigabyte", 1LL << 30, 13440},
      {"nothing wanted", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = PathIn(QStringLiteral("CurrentSettings"));
    {
      // The inner block closes the file, so everything is written out before it is read back.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // Every byte tells where it stands; the gigabyte is sparse past its
      // first block.
      file.write(QByteArray(static_cast<qsizetype>(std::min<qint64>(c.size, 4096)), 'a'));
      // For sizes up to 4096 this changes nothing; the gigabyte grows from 4096 bytes without its
      // zeros being written.
      ASSERT_TRUE(file.resize(c.size));
    }
    const FileStart start = ReadFileStart(path, c.limit);
    EXPECT_EQ(start.bytes.size(), std::min(c.size, c.limit));
    EXPECT_EQ(start.more, c.size > c.limit);
    // Only the first 4096 bytes are compared, the part that was filled with 'a'.
    EXPECT_EQ(start.bytes.left(4096), ReadBytes(path).left(static_cast<qsizetype>(std::min(c.limit, qint64{4096}))));
  }
}

// Opening a pipe without a writer normally blocks, and /dev/zero never reaches an end, so a reader
// that failed to refuse them would hang this test rather than fail it.
TEST(ReadFileStart, RefusesWhatIsNoRegularFileAtOnce) {
  const QString pipe = PathIn(QStringLiteral("UserInfo"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString device = PathIn(QStringLiteral("WorkTime"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
  // The device is reached through a link, so what counts is the kind of file the link leads to.
  for (const QString& path : {pipe, device, support::TestFolder()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(storage_test::ErrorNumberOf([&] { ReadFileStart(path, 13440); }), ErrPathFileAccess);
    EXPECT_EQ(storage_test::ErrorNumberOf([&] { ReadWholeFile(path); }), ErrPathFileAccess);
  }
}

}  // namespace
}  // namespace storage
