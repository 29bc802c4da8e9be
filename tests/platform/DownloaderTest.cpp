/*
 * Downloads from an HTTP server on the loopback and from file URLs, and judges the result by what
 * is then on the disk. A success must leave the whole body in the target; a failure must leave no
 * new file and an older one untouched, with no temporary beside it either way. The fixture holds
 * the server and two downloaders, one with a short time-out for servers that stall and one with a
 * long time-out for bodies that must arrive. The folder checks count on a test folder that starts
 * out empty.
 */
#include "platform/qt/NetworkDownloader.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "LoopbackHttpServer.h"
#include "TestFolders.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::LoopbackHttpServer;

QString PathIn(const QString& name) { return QDir(support::TestFolder()).filePath(name); }

// A file that cannot be opened reads as "<missing>", so that it is not taken for an empty one.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Hidden entries are listed so that a temporary with a dot name shows as well; sorting by name
// keeps the comparison steady.
QStringList FolderContent() {
  return QDir(support::TestFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class NetworkDownloaderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Listening()); }
  // Declared before the downloaders and so destroyed after them: the server outlives whatever they
  // still hold open.
  LoopbackHttpServer server;
  // Allows the test body, which is far longer than an update file; gives
  // up soon on a server that keeps it waiting.
  NetworkDownloader downloader{300ms, 1 << 20};
  // The same, for a download that must come through: however long a busy
  // machine takes over it, it ends as soon as the body is in.
  NetworkDownloader unhurried{30s, 1 << 20};
};

TEST_F(NetworkDownloaderTest, AWholeBodyIsWrittenToTheFile) {
  const QString target = PathIn(QStringLiteral("UpdateFile"));
  ASSERT_TRUE(unhurried.DownloadFile(server.Url("/body"), target));
  EXPECT_EQ(Read(target), LoopbackHttpServer::Body());
  EXPECT_EQ(FolderContent(), QStringList{QStringLiteral("UpdateFile")});  // no temporary left

  // The second download meets a file already there and has to replace its content, not add to it
  // or refuse.
  Write(target, "older content");
  ASSERT_TRUE(unhurried.DownloadFile(server.Url("/body"), target));
  EXPECT_EQ(Read(target), LoopbackHttpServer::Body());
}

TEST_F(NetworkDownloaderTest, AFileUrlIsCopied) {
  const QString source = PathIn(QStringLiteral("source.txt"));
  // Cyrillic letters and a CRLF line end: a copy that went through text conversion could change
  // these bytes.
  Write(source, "20240315 новая версия\r\n");
  const QString target = PathIn(QStringLiteral("UpdateFile"));
  ASSERT_TRUE(unhurried.DownloadFile(QUrl::fromLocalFile(source).toString(), target));
  EXPECT_EQ(Read(target), Read(source));
}

TEST_F(NetworkDownloaderTest, AFailureLeavesNoFileAndKeepsAnOldOne) {
  quint16 closedPort = 0;
  {
    // The inner block is what frees the port: the probe stops listening when it is destroyed at
    // the closing brace. Still alive, it would accept the connection and the row would test a
    // time-out instead.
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
  // Each failure runs twice, first with no target and then over an older file, because leaving
  // nothing behind and keeping what was there are separate promises.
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
  // Not even the topmost missing folder may appear: the downloader does not create the path to its
  // target.
  EXPECT_FALSE(QDir(PathIn(QStringLiteral("no"))).exists());
}

TEST_F(NetworkDownloaderTest, ABodyLongerThanTheLimitIsAFailureAndIsNotReadOn) {
  // A time-out far past what the exact body takes on a busy machine: these
  // fail on their size alone.
  NetworkDownloader limited{30s, 4096};
  // 8 bytes of date and 4088 of filler make 4096, exactly the limit, which still passes; the "x"
  // added for "/over" makes 4097, which does not.
  const QByteArray exact = QByteArray("20990101") + QByteArray(4096 - 8, 'x');
  server.Serve("/exact", exact);
  server.Serve("/over", exact + "x");
  const struct {
    const char* what;
    const char* path;
    bool flood;
    bool announced;
    bool ok;
  } cases[] = {
      {"exactly the limit", "/exact", false, false, true},
      {"one byte over", "/over", false, false, false},
      {"64 MB announced", "/flood", true, true, false},
      {"64 MB unannounced", "/flood", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString target = PathIn(QStringLiteral("UpdateFile"));
    Write(target, "the previous update file");
    // 64 << 20 is 67108864 bytes. An announced length can be turned down before the body comes,
    // while without one only counting the bytes as they arrive can stop the download, so both are
    // tried.
    if (c.flood) server.Stream(c.path, "20990101", 64 << 20, c.announced);
    EXPECT_EQ(limited.DownloadFile(server.Url(c.path), target), c.ok);
    EXPECT_EQ(Read(target), c.ok ? exact : QByteArray("the previous update file"));
    EXPECT_EQ(FolderContent(), QStringList{QStringLiteral("UpdateFile")});  // no temporary left
    QFile::remove(target);
    if (c.flood) {
      // The client hung up long before the flood's end: it was not read on.
      EXPECT_TRUE(QTest::qWaitFor([&] { return server.StreamCutByClient(); }, 2000));
      // 8 MB is far above the limit of 4096 bytes, as the sockets' buffers may take in a good deal
      // before the server notices the hang-up, yet only an eighth of the flood.
      EXPECT_LT(server.StreamedBytes(), 8 << 20);
    }
  }
}

TEST_F(NetworkDownloaderTest, WhileWaitingRunsAsLongAsTheServerKeepsUsWaiting) {
  // A timer of the program ticks meanwhile, and wakes the wait each time.
  QTimer ticker;
  int ticks = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  const struct {
    const char* what;
    const char* path;
  } cases[] = {{"never answers", "/silent"}, {"a byte every 50 ms", "/trickle"}};
  server.Trickle("/trickle");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ticks = 0;
    int waits = 0;
    // Returning true lets the download go on, so it is the 300 ms time-out that ends it. In the
    // trickle row bytes come well within that time and the download must fail all the same: a new
    // byte does not buy a new wait.
    EXPECT_FALSE(downloader.DownloadFile(server.Url(c.path), PathIn(QStringLiteral("UpdateFile")), [&] {
      ++waits;
      return true;
    }));
    EXPECT_GT(ticks, 0);
    EXPECT_GT(waits, 1);
    EXPECT_TRUE(FolderContent().isEmpty());
  }
}

TEST_F(NetworkDownloaderTest, WhileWaitingGivesTheDownloadUp) {
  server.Trickle("/trickle");
  int waits = 0;
  // With 60 seconds to spare the time-out cannot be what ends this download. The callback answers
  // true at its first and second call and false at the third; a count of exactly 3 shows that it
  // is not asked again after that.
  NetworkDownloader patient{60s};
  EXPECT_FALSE(
      patient.DownloadFile(server.Url("/trickle"), PathIn(QStringLiteral("UpdateFile")), [&] { return ++waits < 3; }));
  EXPECT_EQ(waits, 3);
  EXPECT_TRUE(FolderContent().isEmpty());
}

}  // namespace
}  // namespace platform
