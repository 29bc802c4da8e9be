// A file read whole on the user's word: only a regular file, only up to its
// bound, and no refusal ever waits (a pipe nobody writes to, a device that
// never ends).

#include <gtest/gtest.h>

#include "StorageTestFiles.h"
#include "storage/RegularFile.h"

namespace storage_test {
namespace {

using storage::ReadRegularFile;

TEST(RegularFile, IsReadWholeUpToItsBoundAndAnythingElseIsRefused) {
  constexpr qint64 bound = 10;
  const QByteArray ten = "0123456789";
  const QString full = PathIn(QStringLiteral("full"));
  WriteBytes(full, ten);
  const QString over = PathIn(QStringLiteral("over"));
  WriteBytes(over, ten + 'x');
  const QString empty = PathIn(QStringLiteral("empty"));
  WriteBytes(empty, QByteArray());
  const QString link = PathIn(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(full, link));
  const struct {
    const char* what;
    QString path;
    int error;
    QByteArray bytes;
  } cases[] = {
      {"a file as large as the bound", full, 0, ten},
      {"an empty file", empty, 0, QByteArray()},
      {"a link to a file", link, 0, ten},
      {"a byte over the bound", over, storage::ErrPathFileAccess, {}},
      {"a pipe", support::MakePipe(QStringLiteral("pipe")), storage::ErrPathFileAccess, {}},
      {"a link to a device", support::MakeLinkToZeros(QStringLiteral("zero")), storage::ErrPathFileAccess, {}},
      {"a device", QStringLiteral("/dev/null"), storage::ErrPathFileAccess, {}},
      {"a folder", support::TestFolder(), storage::ErrPathFileAccess, {}},
      {"nothing", PathIn(QStringLiteral("absent")), storage::ErrFileNotFound, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.path.isEmpty());
    QByteArray bytes;
    EXPECT_EQ(ErrorNumberOf([&] { bytes = ReadRegularFile(c.path, bound); }), c.error);
    EXPECT_EQ(bytes, c.bytes);
  }
}

// A file of its owner's alone (the lock) is never opened through a link,
// even outside the own folder, where links are otherwise followed: what the
// link leads to keeps its bytes and its mode. A plain file of that kind is
// made 0600 and opened.
TEST(RegularFile, OfItsOwnersAloneIsNeverReachedThroughALink) {
  const QString target = PathIn(QStringLiteral("target"));
  WriteBytes(target, "sentinel");
  ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
  const QString link = PathIn(QStringLiteral("lock-link"));
  ASSERT_TRUE(QFile::link(target, link));
  QFile file;
  EXPECT_EQ(
      ErrorNumberOf([&] { storage::OpenRegular(file, link, QIODevice::ReadWrite, storage::Privacy::OwnersAlone); }),
      storage::ErrPathFileAccess);
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(ReadRegularFile(target, 100), QByteArray("sentinel"));
  EXPECT_TRUE(QFile::permissions(target).testFlag(QFile::ReadOther));

  const QString lock = PathIn(QStringLiteral("lock"));
  storage::OpenRegular(file, lock, QIODevice::ReadWrite, storage::Privacy::OwnersAlone);
  EXPECT_TRUE(file.isOpen());
  EXPECT_FALSE(QFile::permissions(lock).testFlag(QFile::ReadOther));
  EXPECT_FALSE(QFile::permissions(lock).testFlag(QFile::ReadGroup));
}

}  // namespace
}  // namespace storage_test
