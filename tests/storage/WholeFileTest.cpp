#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "StorageTestFiles.h"
#include "storage/FileError.h"

namespace storage {
namespace {

using storage_test::PathIn;
using storage_test::ReadBytes;
using storage_test::WriteBytes;

QStringList FolderContent(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOne) {
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  EXPECT_EQ(ReplaceFile(path, "first"), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "first");

  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReplaceFile(path, "second, longer"), std::nullopt);
  EXPECT_EQ(ReadBytes(path), "second, longer");
  struct stat info;
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);  // the replaced file keeps its permissions
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("CurrentSettings")});
}

// RAII: a file-size limit for this process, as a full disk would impose.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int);
};

TEST(ReplaceFile, AFailedWriteIsReportedAndTheOldFileSurvives) {
  const QString path = PathIn(QStringLiteral("CurrentSettings"));
  WriteBytes(path, "old content");
  {
    FileSizeLimit full(1024);
    const std::optional<QString> error = ReplaceFile(path, QByteArray(4096, 'n'));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("CurrentSettings"))) << error->toStdString();
  }
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("CurrentSettings")});
}

TEST(ReplaceFile, FailsWhereNoFileCanBe) {
  const QString folderInTheWay = PathIn(QStringLiteral("Taken"));
  ASSERT_TRUE(QDir().mkpath(folderInTheWay + QStringLiteral("/inside")));
  const QString cases[] = {
      folderInTheWay,                               // a folder in the way
      PathIn(QStringLiteral("Missing/Settings")),  // the folder does not exist
  };
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(ReplaceFile(path, "new").has_value());
  }
  EXPECT_TRUE(QFileInfo(folderInTheWay + QStringLiteral("/inside")).isDir());
  EXPECT_EQ(FolderContent(support::TestFolder()), QStringList{QStringLiteral("Taken")});
}

TEST(ReadWholeFile, ReadsOrSaysWhyNot) {
  const QString path = PathIn(QStringLiteral("UserInfo"));
  WriteBytes(path, QByteArray("\x00\x01\x02", 3));
  EXPECT_EQ(ReadWholeFile(path), QByteArray("\x00\x01\x02", 3));

  struct Case {
    QString path;
    int error;
  };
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

}  // namespace
}  // namespace storage
