/*
 * Plants a small tree outside the program's folder and later compares it with what was planted.
 * MakeSentinels has to run first in the same test, since both functions find the tree through
 * Sentinel, which builds its paths from the test's folder. Types, bytes and listings are checked
 * separately, so a failure tells what changed.
 */
#include "Sentinels.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "TestFolders.h"

namespace support {
namespace {

// lstat does not follow links, so a sentinel replaced by a link to an identical file is still
// noticed. A missing entry gives 0, which matches none of the expected types.
mode_t TypeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A file that cannot be opened reads as empty and so differs from SentinelBytes.
QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in `folder`, hidden entries, pipes and links included.
QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

QString Sentinel(const QString& name) {
  const QString outside = QDir(TestFolder()).filePath(QStringLiteral("outside"));
  return name.isEmpty() ? outside : outside + QLatin1Char('/') + name;
}

void MakeSentinels() {
  // mkpath also makes the "outside" folder above it.
  ASSERT_TRUE(QDir().mkpath(Sentinel(QStringLiteral("folder"))));
  for (const QString& name : {QStringLiteral("file"), QStringLiteral("folder/inside")}) {
    QFile file(Sentinel(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.fileName());
    ASSERT_EQ(file.write(SentinelBytes), SentinelBytes.size());
  }
  // mkfifo fails on an existing path, so a second call in the same test folder fails the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Sentinel(QStringLiteral("pipe"))).constData(), 0600), 0);
}

void ExpectSentinelsUntouched() {
  EXPECT_EQ(TypeOf(Sentinel(QStringLiteral("file"))), S_IFREG);
  EXPECT_EQ(BytesOf(Sentinel(QStringLiteral("file"))), SentinelBytes);
  // Only the type is checked, as opening a pipe with no writer for reading can block.
  EXPECT_EQ(TypeOf(Sentinel(QStringLiteral("pipe"))), S_IFIFO);
  EXPECT_EQ(TypeOf(Sentinel(QStringLiteral("folder"))), S_IFDIR);
  EXPECT_EQ(EntriesOf(Sentinel(QStringLiteral("folder"))), QStringList{QStringLiteral("inside")});
  EXPECT_EQ(TypeOf(Sentinel(QStringLiteral("folder/inside"))), S_IFREG);
  EXPECT_EQ(BytesOf(Sentinel(QStringLiteral("folder/inside"))), SentinelBytes);
  // entryList sorts by name unless told otherwise, so the expected names stand in alphabetical
  // order.
  EXPECT_EQ(EntriesOf(Sentinel(QString())),
            (QStringList{QStringLiteral("file"), QStringLiteral("folder"), QStringLiteral("pipe")}));
}

}  // namespace support
