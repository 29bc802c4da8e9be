// The picture decoder kept ready between pictures: a ready decoder that is
// killed or crashes before its picture still gives the picture; every
// picture, back to back too, gets a decoder of its own bounded to its own
// processor time, a runaway reading refused and its decoder replaced; and
// nothing of a ready decoder outlives the program, however it ends.

#include "platform/qt/decoders/ReadyDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <memory>
#include <thread>

#include "DecoderChildren.h"
#include "ProcessStat.h"
#include "RowName.h"
#include "SlowGif.h"
#include "TestFolders.h"
#include "platform/qt/decoders/PictureDecoding.h"

namespace platform {
namespace {

using std::chrono::seconds;

QByteArray Png() {
  QImage image(24, 16, QImage::Format_ARGB32);
  image.fill(Qt::red);
  for (int x = 0; x < 12; ++x) image.setPixelColor(x, x, Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return bytes;
}

QImage Here(const QByteArray& bytes) {
  return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The keeper of the decoder kept ready and that decoder, once one is.
struct ReadyPair {
  qint64 keeper = -1;
  qint64 decoder = -1;
};

ReadyPair WaitForReady() {
  KeepPictureDecoderReady();
  ReadyPair pair;
  pair.keeper = ReadyDecoderKeeper(seconds(20));
  const QList<qint64> below = pair.keeper > 0 ? support::RunningChildren(pair.keeper) : QList<qint64>();
  if (below.size() == 1) pair.decoder = below.front();
  return pair;
}

struct Mishap {
  const char* name;
  int signal;
  bool wholeGroup;  // the signal goes to the keeper's group, else to the decoder
};

void PrintTo(const Mishap& row, std::ostream* out) { *out << row.name; }

class ReadyDecoderLost : public testing::TestWithParam<Mishap> {};

TEST_P(ReadyDecoderLost, BeforeItsPictureStillGivesThePicture) {
  const ReadyPair ready = WaitForReady();
  ASSERT_GT(ready.decoder, 0) << "no decoder was made ready";
  const Mishap& row = GetParam();
  ASSERT_EQ(kill(static_cast<pid_t>(row.wholeGroup ? -ready.keeper : ready.decoder), row.signal), 0);
  const QByteArray png = Png();
  const QImage image = ReadPictureApart(png, {24, 16});
  EXPECT_TRUE(image == Here(png)) << "size " << image.width() << " x " << image.height();
  EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());
  EXPECT_NE(ReadyDecoderKeeper(seconds(20)), ready.keeper) << "the lost decoder is still the ready one";
}

INSTANTIATE_TEST_SUITE_P(Mishaps, ReadyDecoderLost,
                         testing::Values(Mishap{"its decoder killed", SIGKILL, false},
                                         Mishap{"its decoder crashed", SIGSEGV, false},
                                         Mishap{"its whole group killed", SIGKILL, true}),
                         [](const testing::TestParamInfo<Mishap>& row) { return support::RowName(row.param.name); });

// The processor time (soft, hard) the system bounds `pid` to, in seconds;
// {-1, -1} when it is gone.
std::pair<qint64, qint64> ProcessorBound(qint64 pid) {
  QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
  if (!limits.open(QIODevice::ReadOnly)) return {-1, -1};
  for (const QByteArray& line : limits.readAll().split('\n')) {
    if (!line.startsWith("Max cpu time")) continue;
    const QList<QByteArray> fields = line.mid(12).simplified().split(' ');
    if (fields.size() >= 2) return {fields[0].toLongLong(), fields[1].toLongLong()};
  }
  return {-1, -1};
}

// The GIF claims 32 x 32 pixels and names a frame of 65535 x 65535. Read
// twice back to back, each time by the decoder kept ready: each reading is
// a decoder of its own, bounded while it reads to the processor time of a
// 32 x 32 picture (beside the whole second its start may have taken), not
// to the longest that a ready decoder starts with; each is refused, and a
// fresh decoder is ready after it, which reads a good picture.
TEST(ReadyDecoder, EachPictureHasADecoderAndABoundOfItsOwn) {
  const QByteArray gif = support::GifOfAFrameLargerThanItsScreen({32, 32}, {65535, 65535});
  const qint64 bound = ProcessorSeconds(PictureLimits({32, 32}).processor);
  ASSERT_LT(bound + 1, ProcessorSeconds(PictureLimits(QSize()).processor)) << "the bounds cannot be told apart";
  QList<qint64> keepers;
  for (int reading = 0; reading < 2; ++reading) {
    SCOPED_TRACE(reading);
    const ReadyPair ready = WaitForReady();
    ASSERT_GT(ready.decoder, 0) << "no decoder was made ready";
    keepers.append(ready.keeper);
    // The bound seen last while the decoder reads, long after it took the
    // picture.
    std::pair<qint64, qint64> seen{-1, -1};
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (const auto now = ProcessorBound(ready.decoder); now.first >= 0) seen = now;
    });
    look.start(100);
    EXPECT_TRUE(ReadPictureApart(gif, {32, 32}).isNull());
    look.stop();
    ASSERT_GE(seen.first, 0) << "the decoder was never seen reading";
    // The hard bound, a second past the soft one when it was set, ends the
    // decoder whatever it does; the system moves the soft bound up to it
    // once it is reached, as the decoder is told to stop.
    EXPECT_GE(seen.second, bound + 1);
    EXPECT_LE(seen.second, bound + 2);
    EXPECT_GE(seen.first, seen.second - 1);
    EXPECT_LE(seen.first, seen.second);
    EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());
  }
  EXPECT_NE(keepers[0], keepers[1]);
  const ReadyPair fresh = WaitForReady();
  EXPECT_FALSE(keepers.contains(fresh.keeper));
  const QByteArray png = Png();
  EXPECT_TRUE(ReadPictureApart(png, {24, 16}) == Here(png));
}

// The next decoder is started once the window goes on past the reading, so
// that its start does not compete with the drawing of what was read; and
// it is started then, a new one.
TEST(ReadyDecoder, TheNextIsMadeReadyOnceTheWindowGoesOn) {
  // Whatever earlier readings left for the window to start goes first.
  QCoreApplication::processEvents();
  const ReadyPair before = WaitForReady();
  ASSERT_GT(before.decoder, 0) << "no decoder was made ready";
  const QByteArray png = Png();
  EXPECT_TRUE(ReadPictureApart(png, {24, 16}) == Here(png));
  EXPECT_EQ(ReadyDecoderKeeper(seconds(20)), -1) << "the next decoder started before the window went on";
  QCoreApplication::processEvents();
  const qint64 next = ReadyDecoderKeeper(seconds(20));
  EXPECT_GT(next, 0) << "no decoder was made ready after the reading";
  EXPECT_NE(next, before.keeper);
  EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());
}

// A picture read on a thread of its own (one read ahead) has no window to
// wait for: the next decoder is started at once.
TEST(ReadyDecoder, AReadingOffTheWindowsThreadMakesTheNextReadyAtOnce) {
  const ReadyPair before = WaitForReady();
  ASSERT_GT(before.decoder, 0) << "no decoder was made ready";
  const QByteArray png = Png();
  QImage image;
  std::thread reading([&] { image = ReadPictureApart(png, {24, 16}); });
  reading.join();
  EXPECT_TRUE(image == Here(png));
  const qint64 next = ReadyDecoderKeeper(seconds(20));
  EXPECT_GT(next, 0) << "no decoder was made ready after the reading";
  EXPECT_NE(next, before.keeper);
  EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());
}

// The program that keeps a decoder ready is this test binary started
// again with LADOVIR_TEST_KEEP_READY=<file>: before main it makes a
// decoder ready, with LADOVIR_TEST_END_READY set ends its run as the
// program's end does (every group stopped), writes the numbers of the
// keeper and the decoder into the file, and waits to be killed.
constexpr char ReadyVariable[] = "LADOVIR_TEST_KEEP_READY";
constexpr char EndVariable[] = "LADOVIR_TEST_END_READY";

[[maybe_unused]] const bool readyProgramRan = [] {
  if (!qEnvironmentVariableIsSet(ReadyVariable)) return false;
  static int argc = 1;
  static char name[] = "ready";
  static char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  const ReadyPair ready = WaitForReady();
  if (qEnvironmentVariableIsSet(EndVariable)) ChildGroup::StopAll();
  QFile pids(qEnvironmentVariable(ReadyVariable) + QStringLiteral(".part"));
  if (!pids.open(QIODevice::WriteOnly)) _exit(1);
  pids.write(QByteArray::number(ready.keeper) + ' ' + QByteArray::number(ready.decoder));
  pids.close();
  pids.rename(qEnvironmentVariable(ReadyVariable));
  for (;;) pause();
}();

struct EndRow {
  const char* name;
  bool killed;  // with SIGKILL, else it ends its run and lives on meanwhile
};

void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

class ReadyDecoderAtTheEnd : public testing::TestWithParam<EndRow> {};

TEST_P(ReadyDecoderAtTheEnd, EndsWithTheProgram) {
  const QString pidsPath = support::TestFolder() + QStringLiteral("/ready-pids");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(ReadyVariable), pidsPath);
  if (!GetParam().killed) environment.insert(QString::fromLatin1(EndVariable), QStringLiteral("1"));
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
  ASSERT_TRUE(program.waitForStarted(10000));
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(pidsPath) && clock.elapsed() < 30000) QThread::msleep(10);
  QFile pidsFile(pidsPath);
  const bool written = pidsFile.open(QIODevice::ReadOnly);
  const QList<QByteArray> pids = written ? pidsFile.readAll().split(' ') : QList<QByteArray>();
  if (GetParam().killed) {
    program.kill();
    program.waitForFinished(30000);
  }
  // Killed at the end of the case whatever happened: the decoders must end
  // before, while the program that ended its run still lives.
  const std::unique_ptr<QProcess, void (*)(QProcess*)> killedAtLast(&program, [](QProcess* p) {
    p->kill();
    p->waitForFinished(30000);
  });
  ASSERT_EQ(pids.size(), 2) << "the program made no decoder ready";
  const qint64 keeper = pids[0].toLongLong(), decoder = pids[1].toLongLong();
  ASSERT_GT(keeper, 0);
  ASSERT_GT(decoder, 0);
  // However busy the machine, far less than the decoder would wait for a
  // picture that never comes.
  clock.restart();
  while ((support::StatOf(keeper).Runs() || support::StatOf(decoder).Runs()) && clock.elapsed() < 20000)
    QThread::msleep(10);
  EXPECT_FALSE(support::StatOf(keeper).Runs()) << "keeper " << keeper << " outlived the program";
  EXPECT_FALSE(support::StatOf(decoder).Runs()) << "decoder " << decoder << " outlived the program";
}

INSTANTIATE_TEST_SUITE_P(Ends, ReadyDecoderAtTheEnd,
                         testing::Values(EndRow{"killed with SIGKILL", true}, EndRow{"ending its run", false}),
                         [](const testing::TestParamInfo<EndRow>& row) { return support::RowName(row.param.name); });

}  // namespace
}  // namespace platform
