#include "platform/NetworkDownloader.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"
#include "TestFolders.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackHttpServer;

QString PathIn(const QString& name) { return QDir(support::TestFolder()).filePath(name); }

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList FolderContent() {
  return QDir(support::TestFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class NetworkDownloaderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Listening()); }
  LoopbackHttpServer server;
  NetworkDownloader downloader{300ms};
};

TEST_F(NetworkDownloaderTest, AWholeBodyIsWrittenToTheFile) {
  const QString target = PathIn(QStringLiteral("UpdateFile"));
  ASSERT_TRUE(downloader.DownloadFile(server.Url("/body"), target));
  EXPECT_EQ(Read(target), LoopbackHttpServer::Body());
  EXPECT_EQ(FolderContent(), QStringList{QStringLiteral("UpdateFile")});  // no temporary left

  Write(target, "older content");
  ASSERT_TRUE(downloader.DownloadFile(server.Url("/body"), target));
  EXPECT_EQ(Read(target), LoopbackHttpServer::Body());
}

TEST_F(NetworkDownloaderTest, AFileUrlIsCopied) {
  const QString source = PathIn(QStringLiteral("source.txt"));
  Write(source, "20240315 новая версия\r\n");
  const QString target = PathIn(QStringLiteral("UpdateFile"));
  ASSERT_TRUE(downloader.DownloadFile(QUrl::fromLocalFile(source).toString(), target));
  EXPECT_EQ(Read(target), Read(source));
}

TEST_F(NetworkDownloaderTest, AFailureLeavesNoFileAndKeepsAnOldOne) {
  quint16 closedPort = 0;
  {
    QTcpServer probe;  // a port that was free a moment ago refuses connections now
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    closedPort = probe.serverPort();
  }
  const struct {
    const char* what;
    QString url;
  } failures[] = {
      {"not found", server.Url("/missing")},
      {"body cut short", server.Url("/short")},
      {"no answer within the time-out", server.Url("/silent")},
      {"connection refused", QStringLiteral("http://127.0.0.1:%1/body").arg(closedPort)},
      {"missing local file", QUrl::fromLocalFile(PathIn(QStringLiteral("absent.txt"))).toString()},
      {"not a URL", QStringLiteral("::not a url::")},
      {"no scheme", QStringLiteral("LD2UpdateFile.txt")},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    const QString target = PathIn(QStringLiteral("UpdateFile"));
    QFile::remove(target);
    EXPECT_FALSE(downloader.DownloadFile(failure.url, target));
    EXPECT_TRUE(FolderContent().isEmpty()) << FolderContent().join(QLatin1Char(' ')).toStdString();

    Write(target, "the previous update file");
    EXPECT_FALSE(downloader.DownloadFile(failure.url, target));
    EXPECT_EQ(Read(target), "the previous update file");
    EXPECT_EQ(FolderContent(), QStringList{QStringLiteral("UpdateFile")});
    QFile::remove(target);
  }
}

TEST_F(NetworkDownloaderTest, AFileInAFolderThatDoesNotExistFails) {
  EXPECT_FALSE(downloader.DownloadFile(server.Url("/body"), PathIn(QStringLiteral("no/such/folder/UpdateFile"))));
  EXPECT_FALSE(QDir(PathIn(QStringLiteral("no"))).exists());
}

}  // namespace
}  // namespace platform
