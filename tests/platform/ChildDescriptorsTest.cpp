// Every child the program starts holds its standard streams and its own
// channel, nothing else of the program's: started while the test holds a
// pipe made without close-on-exec (as libdbus makes the one it reads a bus's
// address from), its write end at a high number, neither a decoder nor its
// keeper nor the desktop's opener holds any end of it, and its reader sees
// the pipe's end once the test closes the write end, the child still alive.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QScopeGuard>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include "ProcessStat.h"
#include "RowName.h"
#include "TestFolders.h"
#include "platform/qt/DesktopLauncher.h"
#include "platform/qt/decoders/PictureDecoding.h"
#include "platform/qt/decoders/ReadyDecoder.h"

namespace platform {
namespace {

using std::chrono::seconds;

QString LinkTarget(const QString& link) {
  char target[4096];
  const ssize_t length = readlink(QFile::encodeName(link).constData(), target, sizeof target);
  return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
}

// What `pid` holds, by descriptor, as /proc shows it: "pipe:[1234]",
// "socket:[99]", a file's path.
QMap<int, QString> Held(qint64 pid) {
  QMap<int, QString> held;
  const QString folder = QStringLiteral("/proc/%1/fd/").arg(pid);
  for (const QString& fd : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
    held.insert(fd.toInt(), LinkTarget(folder + fd));
  return held;
}

std::string Listed(const QMap<int, QString>& held) {
  std::string listed;
  for (auto fd = held.begin(); fd != held.end(); ++fd)
    listed += ' ' + std::to_string(fd.key()) + "=" + fd->toStdString();
  return listed;
}

// A pipe of the test's, without close-on-exec; its write end only at a
// high number, where a loop that closes up to some guess would miss it.
class OpenPipe {
 public:
  static constexpr int HighNumber = 900;

  OpenPipe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    read_ = ends[0];
    if (fcntl(HighNumber, F_GETFD) < 0 && dup2(ends[1], HighNumber) == HighNumber) write_ = HighNumber;
    close(ends[1]);
  }
  ~OpenPipe() {
    if (read_ >= 0) close(read_);
    if (write_ >= 0) close(write_);
  }
  OpenPipe(const OpenPipe&) = delete;
  OpenPipe& operator=(const OpenPipe&) = delete;

  bool Made() const { return read_ >= 0 && write_ >= 0 && Name().startsWith(QStringLiteral("pipe:[")); }
  // As /proc shows either end.
  QString Name() const { return LinkTarget(QStringLiteral("/proc/self/fd/%1").arg(read_)); }

  // Closes the write end: true when the reader then sees the pipe's end,
  // within a wait far longer than a busy machine needs.
  bool ReaderSeesItsEnd() {
    close(write_);
    write_ = -1;
    pollfd ready{read_, POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, 20000) == 1 && read(read_, &byte, 1) == 0;
  }

 private:
  int read_ = -1;
  int write_ = -1;
};

// A child to look at, and its own channel, which it must hold: what its
// descriptor `at` is, or how that begins.
struct Looked {
  const char* who;
  qint64 pid;
  int at;
  QString channel;
};

// The children a row started, and how they are ended after.
struct Started {
  QList<Looked> children;
  std::function<void()> end = [] {};
};

// A program of the test's own that writes its number into a file and then
// sleeps, holding whatever it was given.
QString Sleeper(const QString& name) {
  const QString path = support::TestFolder() + QLatin1Char('/') + name;
  const QByteArray number = QFile::encodeName(path + QStringLiteral(".pid"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("#!/bin/sh\necho $$ > '" + number + ".part' && mv '" + number + ".part' '" + number +
             "'\nexec sleep 60\n");
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// The number the sleeper at `path` wrote, once it has; -1 when it never did.
qint64 SleeperNumber(const QString& path) {
  QFile number(path + QStringLiteral(".pid"));
  QElapsedTimer clock;
  clock.start();
  while (!number.exists() && clock.elapsed() < 20000) QThread::msleep(10);
  return number.open(QIODevice::ReadOnly) ? number.readAll().trimmed().toLongLong() : -1;
}

// A decoder started for one picture, on a thread as a picture read ahead
// is: its input, a file of the test's, is its standard input, and its
// keeper's descriptor 3 until the keeper passes it on.
Started DecoderForAPicture() {
  const QString decoder = Sleeper(QStringLiteral("decoder"));
  auto input = std::make_shared<QFile>(support::TestFolder() + QStringLiteral("/picture"));
  if (!input->open(QIODevice::ReadWrite)) return {};
  input->write("no picture");
  input->flush();
  auto reading = std::make_shared<std::thread>(
      [decoder, input] { RunDecoder(decoder, input->handle(), {}, {.time = seconds(30)}); });
  Started started;
  const qint64 pid = SleeperNumber(decoder);
  started.end = [pid, reading] {
    if (pid > 0) kill(static_cast<pid_t>(pid), SIGKILL);
    reading->join();
  };
  if (pid <= 0) return started;
  const QString file = QFileInfo(input->fileName()).canonicalFilePath();
  started.children = {{"the keeper", support::StatOf(pid).parent, 3, file}, {"the decoder", pid, 0, file}};
  return started;
}

// The picture decoder kept ready, started afresh: the one ready before is
// used for a picture, read on a thread of its own so that the next is made
// ready at once. Its channel, a socket, is its standard input, and its
// keeper's descriptor 3.
Started TheDecoderKeptReady() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  std::thread([&] { ReadPictureApart(png, {8, 8}); }).join();
  const qint64 keeper = ReadyDecoderKeeper(seconds(20));
  const QList<qint64> below = keeper > 0 ? support::RunningChildren(keeper) : QList<qint64>();
  if (below.size() != 1) return {};
  // Left ready, as between pictures.
  return {{{"the keeper", keeper, 3, QStringLiteral("socket:[")},
           {"the decoder", below.front(), 0, QStringLiteral("socket:[")}}};
}

// The desktop's opener, one of the test's own, still running after the
// launcher's wait as one that runs a mail client is; its standard input
// goes nowhere.
Started TheDesktopOpener() {
  const QString opener = Sleeper(QStringLiteral("xdg-open"));
  DesktopLauncher launcher(opener, std::chrono::milliseconds(100));
  if (!launcher.OpenUrl(QStringLiteral("mailto:box@example.org"))) return {};
  const qint64 pid = SleeperNumber(opener);
  if (pid <= 0) return {};
  Started started{{{"the opener", pid, 0, QStringLiteral("/dev/null")}}};
  started.end = [pid] {
    kill(static_cast<pid_t>(pid), SIGKILL);
    // Reaped by the launcher's process once the events go on.
    QElapsedTimer clock;
    clock.start();
    while (support::StatOf(pid).state != 0 && clock.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(10);
    }
  };
  return started;
}

struct ChildRow {
  const char* name;
  Started (*start)();
};

void PrintTo(const ChildRow& row, std::ostream* out) { *out << row.name; }

class ChildDescriptors : public testing::TestWithParam<ChildRow> {};

TEST_P(ChildDescriptors, HoldOnlyTheirStreamsAndChannel) {
  // A decoder being made ready since before the pipe is ready first.
  ReadyDecoderKeeper(seconds(20));
  OpenPipe pipe;
  ASSERT_TRUE(pipe.Made()) << "descriptor " << OpenPipe::HighNumber << " is taken";
  const Started started = GetParam().start();
  const auto ending = qScopeGuard(started.end);
  ASSERT_FALSE(started.children.isEmpty()) << "nothing was started";
  for (const Looked& child : started.children) {
    SCOPED_TRACE(child.who);
    const QMap<int, QString> held = Held(child.pid);
    EXPECT_TRUE(held.value(child.at).startsWith(child.channel))
        << "not its channel at " << child.at << ":" << Listed(held);
    EXPECT_FALSE(held.values().contains(pipe.Name()))
        << "holds the test's " << pipe.Name().toStdString() << ":" << Listed(held);
  }
  EXPECT_TRUE(pipe.ReaderSeesItsEnd()) << "a child holds the pipe's write end";
  for (const Looked& child : started.children)
    EXPECT_TRUE(support::StatOf(child.pid).Runs()) << child.who << " ended before the pipe's end was seen";
}

INSTANTIATE_TEST_SUITE_P(Children, ChildDescriptors,
                         testing::Values(ChildRow{"a decoder started for a picture", DecoderForAPicture},
                                         ChildRow{"the decoder kept ready", TheDecoderKeptReady},
                                         ChildRow{"the desktop opener", TheDesktopOpener}),
                         [](const testing::TestParamInfo<ChildRow>& row) { return support::RowName(row.param.name); });

}  // namespace
}  // namespace platform
