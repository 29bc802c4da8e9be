// Windows metafiles read as pictures: found by content, drawn at their own
// size and from their vectors at a size asked for, and every broken or
// hostile file refused in a bounded time, with the decoder's crash, hang or
// hunger kept out of the program.

#include "platform/qt/decoders/MetafilePictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QtPlugin>
#include <algorithm>
#include <csignal>
#include <thread>

#include "InChild.h"
#include "MetafileFiles.h"
#include "ProcessStat.h"
#include "RowName.h"
#include "StandInDecoder.h"
#include "TestFolders.h"
#include "platform/qt/decoders/ChildGroup.h"
#include "platform/qt/decoders/DecoderProcess.h"

Q_IMPORT_PLUGIN(MetafilePictures)

namespace platform {
namespace {

namespace mf = support::metafiles;

const QRgb Red = 0xFFFF0000, Blue = 0xFF0000FF, Clear = 0;

enum class Halves { RedBlue, RedClear };

struct GoodFile {
  const char* name;
  QByteArray (*make)();
  QSize own;  // at 96 dots per inch
  Halves halves;
};

void PrintTo(const GoodFile& row, std::ostream* out) { *out << row.name; }
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

// The picture in a file of a name that tells nothing of its kind.
QImage Read(const QByteArray& bytes, QSize scaled = {}) {
  const QString path = mf::Saved(QStringLiteral("picture.dat"), bytes);
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (scaled.isValid()) reader.setScaledSize(scaled);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ExpectHalves(const QImage& image, Halves halves) {
  const int y = image.height() / 2;
  EXPECT_EQ(image.pixel(image.width() / 4, y), Red);
  EXPECT_EQ(image.pixel(3 * image.width() / 4, y), halves == Halves::RedBlue ? Blue : Clear);
}

class MetafileRead : public testing::TestWithParam<GoodFile> {};

TEST_P(MetafileRead, AtItsOwnSize) {
  const GoodFile& row = GetParam();
  const QImage image = Read(row.make());
  ASSERT_FALSE(image.isNull());
  // The plain file's size is what its records draw, its rectangles' edges
  // included.
  EXPECT_NEAR(image.width(), row.own.width(), 1);
  EXPECT_NEAR(image.height(), row.own.height(), 1);
  ExpectHalves(image, row.halves);
}

// Stretched ten times, the edge between the halves stays as sharp as it is
// at the picture's own size: it is drawn from the vectors, not blown up.
TEST_P(MetafileRead, AtAnotherSizeFromItsVectors) {
  const GoodFile& row = GetParam();
  const QSize size(960, 480);
  const QImage image = Read(row.make(), size);
  ASSERT_EQ(image.size(), size);
  ExpectHalves(image, row.halves);
  int blurred = 0;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb p = image.pixel(x, image.height() / 2);
    if (p != Red && p != Blue && p != Clear) ++blurred;
  }
  EXPECT_LE(blurred, 2);
}

INSTANTIATE_TEST_SUITE_P(Metafiles, MetafileRead,
                         testing::Values(GoodFile{"PlaceableWmf", mf::PlaceableWmf, {96, 48}, Halves::RedBlue},
                                         GoodFile{"PlainWmf", mf::PlainWmf, {1440, 720}, Halves::RedBlue},
                                         GoodFile{"Emf", mf::Emf, {96, 48}, Halves::RedBlue},
                                         GoodFile{"EmfPlusDual", mf::EmfPlusDual, {96, 48}, Halves::RedBlue},
                                         GoodFile{"ClippedEmf", mf::ClippedEmf, {96, 48}, Halves::RedClear}),
                         RowName<GoodFile>);

QByteArray RandomBytes(int size) {
  QByteArray bytes(size, '\0');
  QRandomGenerator generator(35);
  for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
  return bytes;
}

void PutDword(QByteArray& bytes, int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }

struct BadFile {
  const char* name;
  QByteArray (*make)();
};

void PrintTo(const BadFile& row, std::ostream* out) { *out << row.name; }

const BadFile BadFiles[] = {
    {"TruncatedPlaceableWmf", [] { return mf::PlaceableWmf().left(50); }},
    {"TruncatedEmf", [] { return mf::Emf().left(120); }},
    {"RandomBytesBehindWmfKey", [] { return mf::PlaceableWmf().left(40) + RandomBytes(4000); }},
    {"RandomBytesBehindEmfHeader", [] { return mf::Emf().left(88) + RandomBytes(4000); }},
    {"EmfRecordPastTheEnd",
     [] {
       QByteArray bytes = mf::Emf();
       PutDword(bytes, 88 + 4, 0x7FFFFFF0);  // the first record's size
       return bytes;
     }},
    {"WmfRecordPastTheEnd",
     [] {
       QByteArray bytes = mf::PlaceableWmf();
       PutDword(bytes, 22 + 18, 0x7FFFFFF0);  // the first record's size in words
       return bytes;
     }},
    {"EmfRecordCountPastTheEnd",
     [] {
       QByteArray bytes = mf::Emf();
       PutDword(bytes, 52, 0x7FFFFFFF);       // the header's record count
       return bytes.left(bytes.size() - 20);  // and no end record
     }},
    {"EmfFrameOf100000Pixels", [] { return mf::EmfOfSide(100000); }},
};

class MetafileRefused : public testing::TestWithParam<BadFile> {};

// Refused, or at most shown empty; never anything of the program lost, and
// never longer than the decoder's time.
TEST_P(MetafileRefused, InBoundedTime) {
  QElapsedTimer clock;
  clock.start();
  const QImage image = Read(GetParam().make());
  EXPECT_LT(clock.elapsed(), DecoderLimits().time.count() + 2000);
  if (!image.isNull()) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0 && image.pixel(x, y) != Red && image.pixel(x, y) != Blue)
          FAIL() << "drew what the file does not hold at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Metafiles, MetafileRefused, testing::ValuesIn(BadFiles), RowName<BadFile>);

TEST(MetafileEmpty, IsShownClear) {
  const QImage image = Read(mf::EmptyEmf());
  ASSERT_EQ(image.size(), QSize(96, 48));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), Clear);
}

TEST(MetafileKindByContent, OtherPicturesAndTextAreNoMetafiles) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString png = support::TestFolder() + QStringLiteral("/picture.wmf");
  ASSERT_TRUE(picture.save(png, "PNG"));
  QImageReader reader(png);
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), QByteArray("png"));
  // A text named as a metafile is no picture.
  const QImage text = Read("Это не метафайл, а текст.\n");
  EXPECT_TRUE(text.isNull());
}

// A stand-in decoder: a script in the test's folder.
QString Decoder(const QByteArray& script) { return support::StandInDecoder(script); }

// A decoder that hangs is ended at its time, and the window's events go on
// meanwhile: a timer due 100 ms into a decoding of three seconds fires
// before the decoding is over, even late on a busy machine. A window thread
// held up by the decoding would run it only afterwards.
TEST(MetafileDecoder, HangingIsEndedAndTheWindowAnswersMeanwhile) {
  const QString program = Decoder("exec sleep 60\n");
  bool decoding = true, answeredWhileDecoding = false;
  const QObject test;  // no timer of the test outlives it
  QTimer::singleShot(100, &test, [&] { answeredWhileDecoding = decoding; });
  QElapsedTimer clock;
  clock.start();
  const QImage image = RunDecoder(program, mf::Emf(), {}, {.time = std::chrono::milliseconds(3000)});
  const qint64 decoded = clock.elapsed();
  decoding = false;
  EXPECT_TRUE(image.isNull());
  // Far less than the decoder's minute of sleep, however busy the machine.
  EXPECT_LT(decoded, 20000);
  EXPECT_TRUE(answeredWhileDecoding) << "the timer was not answered while the file was decoded";
}

TEST(MetafileDecoder, CrashOrGarbageIsRefused) {
  const char* scripts[] = {"cat >/dev/null; kill -SEGV $$\n", "cat >/dev/null; printf 'not pixels'\n",
                           // Width and height of 2 x 2 and fewer pixels than they need.
                           "cat >/dev/null; printf '\\002\\000\\000\\000\\002\\000\\000\\000abcd'\n"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    EXPECT_TRUE(RunDecoder(Decoder(script), mf::Emf(), {}).isNull());
  }
}

// The decoder's memory is bounded: one that needs 320 MB before it draws a
// pixel gives its picture with room for it and nothing under a limit of 256.
TEST(MetafileDecoder, MemoryIsBounded) {
  const QString program = Decoder(
      "cat >/dev/null\n"
      "exec python3 -c \"import sys; b = bytearray(320 << 20); "
      "sys.stdout.buffer.write(bytes([1,0,0,0,1,0,0,0,255,0,0,255]))\"\n");
  const qint64 mb = 1024 * 1024;
  // Time enough for a busy machine to fill the memory.
  const std::chrono::milliseconds time(60000);
  EXPECT_FALSE(RunDecoder(program, mf::Emf(), {}, {.time = time, .memory = 2048 * mb}).isNull());
  EXPECT_TRUE(RunDecoder(program, mf::Emf(), {}, {.time = time, .memory = 256 * mb}).isNull());
}

// What the decoder writes is bounded as well: one that writes without end
// is stopped at the bound, long before its time is out, and the program
// never holds more of it than a picture's pixels.
TEST(MetafileDecoder, EndlessOutputIsStoppedAtItsBound) {
  const QString program = Decoder("cat >/dev/null; exec yes ladovir\n");
  const qint64 mb = 1024 * 1024;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(
      RunDecoder(program, mf::Emf(), {}, {.time = std::chrono::milliseconds(60000), .output = 16 * mb}).isNull());
  EXPECT_LT(clock.elapsed(), 30000);
}

// A picture of exactly the bound's size is taken whole.
TEST(MetafileDecoder, APictureAsLargeAsTheBoundIsTaken) {
  // 2 x 1 pixels: 8 bytes of size, 8 of pixels.
  const QString program = Decoder(
      "cat >/dev/null; printf '\\002\\000\\000\\000\\001\\000\\000\\000"
      "\\000\\000\\377\\377\\377\\000\\000\\377'\n");
  const QImage image = RunDecoder(program, mf::Emf(), {}, {.output = 16});
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(0, 0), Red);
  EXPECT_EQ(image.pixel(1, 0), Blue);
  EXPECT_TRUE(RunDecoder(program, mf::Emf(), {}, {.output = 15}).isNull());
}

// A metafile whose own size needs more pixels than the bound its decoder is
// told (here 1 MB, 512 x 512 pixels) is refused like a file larger than the
// bound: the decoder draws nothing past it.
TEST(MetafileDecoder, DrawsNothingPastTheBoundItIsTold) {
  const DecoderLimits bound{.output = (qint64{1} << 20) + DecoderLimits::Header};
  EXPECT_EQ(RunDecoder(MetafileDecoderPath(true), mf::EmfOfSide(500), {}, bound).size(), QSize(500, 500));
  EXPECT_TRUE(RunDecoder(MetafileDecoderPath(true), mf::EmfOfSide(600), {}, bound).isNull());
}

// A picture no decoder may draw, a side past a metafile's, is not taken
// from one either, even within the bound of the bytes.
TEST(MetafileDecoder, APictureWiderThanAMetafileCanBeIsRefused) {
  // 20000 x 1 pixels, all clear.
  const QString program = Decoder(
      "cat >/dev/null; printf '\\040\\116\\000\\000\\001\\000\\000\\000'; "
      "head -c 80000 /dev/zero\n");
  EXPECT_TRUE(RunDecoder(program, mf::Emf(), {}).isNull());
}

bool Runs(pid_t pid) { return support::StatOf(pid).Runs(); }

// The decoders below start a child of their own, a sleep, and write their
// own number and the child's in a file of the test's folder.
class DecoderWithAChild : public testing::Test {
 protected:
  void TearDown() override {
    // Nothing of a failed case runs on.
    for (const pid_t pid : pids_)
      if (Runs(pid)) kill(pid, SIGKILL);
  }

  static QString PidsPath() { return support::TestFolder() + QStringLiteral("/pids"); }

  // The stand-in: writes the numbers, then does `rest`.
  static QString StandIn(const QByteArray& rest) {
    const QByteArray pids = PidsPath().toUtf8();
    return Decoder("cat >/dev/null\nsleep 60 &\necho $$ $! > '" + pids + ".part' && mv '" + pids + ".part' '" + pids +
                   "'\n" + rest);
  }

  // The decoder's number and its child's, once the file is there.
  bool ReadPids(std::chrono::milliseconds limit) {
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(PidsPath())) {
      if (clock.elapsed() > limit.count()) return false;
      QThread::msleep(10);
    }
    QFile file(PidsPath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& number : file.readAll().simplified().split(' ')) pids_.push_back(number.toInt());
    return pids_.size() == 2 && pids_[0] > 0 && pids_[1] > 0;
  }

  // True when neither runs any more within `limit`.
  bool NoneRunsWithin(std::chrono::milliseconds limit) const {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      if (std::none_of(pids_.begin(), pids_.end(), Runs)) return true;
      if (clock.elapsed() > limit.count()) return false;
      QThread::msleep(10);
    }
  }

  // How long a group stopped or left without its program may take to end,
  // however busy the machine: the decoder and its child, sleeps of a minute,
  // would run on far longer.
  static constexpr std::chrono::seconds Settling{20};

  QList<pid_t> pids_;
};

struct RefusalRow {
  const char* name;
  const char* rest;  // of the stand-in, after it started its child
};

void PrintTo(const RefusalRow& row, std::ostream* out) { *out << row.name; }

class DecoderRefused : public DecoderWithAChild, public testing::WithParamInterface<RefusalRow> {};

// However the decoder is refused, stopped at its time or ended without a
// picture, nothing it started is left running.
TEST_P(DecoderRefused, LeavesNothingItStartedRunning) {
  const QString program = StandIn(GetParam().rest);
  EXPECT_TRUE(RunDecoder(program, mf::Emf(), {}, {.time = std::chrono::milliseconds(3000)}).isNull());
  ASSERT_TRUE(ReadPids(std::chrono::milliseconds(0)));
  EXPECT_TRUE(NoneRunsWithin(Settling)) << "decoder " << pids_[0] << " or its child " << pids_[1] << " runs on";
}

INSTANTIATE_TEST_SUITE_P(Decoders, DecoderRefused,
                         testing::Values(RefusalRow{"out of time", "exec sleep 60\n"},
                                         RefusalRow{"ended without a picture", "exit 1\n"}),
                         [](const testing::TestParamInfo<RefusalRow>& row) {
                           return support::RowName(row.param.name);
                         });

// The program killed during a decode is this test binary started again
// with LADOVIR_TEST_DECODE_WITH=<stand-in>: before main it decodes with it,
// on its main thread or, as the slide show does, on a thread of its own,
// until it is killed.
constexpr char DecodeVariable[] = "LADOVIR_TEST_DECODE_WITH";
constexpr char OnAThreadVariable[] = "LADOVIR_TEST_DECODE_ON_A_THREAD";

[[maybe_unused]] const bool decodingProgramRan = [] {
  if (!qEnvironmentVariableIsSet(DecodeVariable)) return false;
  static int argc = 1;
  static char name[] = "decoding";
  static char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  const auto decode = [] {
    RunDecoder(qEnvironmentVariable(DecodeVariable), mf::Emf(), {}, {.time = std::chrono::minutes(1)});
  };
  if (qEnvironmentVariableIsSet(OnAThreadVariable))
    std::thread(decode).join();
  else
    decode();
  _exit(0);
}();

struct KilledRow {
  const char* name;
  bool onAThread;
};

void PrintTo(const KilledRow& row, std::ostream* out) { *out << row.name; }

class DecoderOfAKilledProgram : public DecoderWithAChild, public testing::WithParamInterface<KilledRow> {};

TEST_P(DecoderOfAKilledProgram, EndsAndSoDoesItsChild) {
  QProcess decoding;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(DecodeVariable), StandIn("exec sleep 60\n"));
  if (GetParam().onAThread) environment.insert(QString::fromLatin1(OnAThreadVariable), QStringLiteral("1"));
  decoding.setProcessEnvironment(environment);
  decoding.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
  ASSERT_TRUE(decoding.waitForStarted(10000));
  const bool started = ReadPids(std::chrono::milliseconds(20000));
  decoding.kill();  // SIGKILL: the program has no say
  decoding.waitForFinished(10000);
  ASSERT_TRUE(started) << "the decoder never started";
  EXPECT_TRUE(NoneRunsWithin(Settling)) << "decoder " << pids_[0] << " or its child " << pids_[1] << " runs on";
}

INSTANTIATE_TEST_SUITE_P(Decoders, DecoderOfAKilledProgram,
                         testing::Values(KilledRow{"on the window thread", false},
                                         KilledRow{"on a thread of its own", true}),
                         [](const testing::TestParamInfo<KilledRow>& row) { return support::RowName(row.param.name); });

// The end of the program stops every decode under way at once, waited on
// by the window thread (whose events the end comes from) or by a thread of
// its own (a slide show's next picture): the decode returns with no
// picture though its time is far from out, its keeper reaped, nothing it
// started left running, and no decode starts after. In a child process,
// where no decoder may start afterwards; one that waited out its time
// would hold the child past its limit.
class DecoderStoppedAtTheEnd : public DecoderWithAChild, public testing::WithParamInterface<KilledRow> {};

TEST_P(DecoderStoppedAtTheEnd, ReturnsAtOnceAndLeavesNothingRunning) {
  if (support::RanInChild(std::chrono::seconds(60))) return;
  const QString program = StandIn("exec sleep 60\n");
  const DecoderLimits limits{.time = std::chrono::minutes(10)};
  pid_t keeper = 0;
  // The keeper, the decoder's parent, read while both run.
  const auto keeperOfDecoder = [&] { keeper = static_cast<pid_t>(support::StatOf(pids_.value(0)).parent); };
  QImage image(1, 1, QImage::Format_RGB32);
  if (GetParam().onAThread) {
    std::thread decoding([&] { image = RunDecoder(program, mf::Emf(), {}, limits); });
    const bool started = ReadPids(std::chrono::milliseconds(20000));
    if (started) keeperOfDecoder();
    ChildGroup::StopAll();
    decoding.join();
    ASSERT_TRUE(started) << "the decoder never started";
  } else {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!QFile::exists(PidsPath())) return;
      watch.stop();
      if (ReadPids(std::chrono::milliseconds(0))) keeperOfDecoder();
      ChildGroup::StopAll();
    });
    watch.start(10);
    image = RunDecoder(program, mf::Emf(), {}, limits);
    ASSERT_EQ(pids_.size(), 2) << "the decoder never started";
  }
  EXPECT_TRUE(image.isNull());
  ASSERT_GT(keeper, 0);
  EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1").arg(keeper))) << "keeper " << keeper << " not reaped";
  EXPECT_TRUE(NoneRunsWithin(std::chrono::milliseconds(1000)))
      << "decoder " << pids_[0] << " or its child " << pids_[1] << " runs on";
  QFile::remove(PidsPath());
  EXPECT_TRUE(RunDecoder(program, mf::Emf(), {}, limits).isNull());
  EXPECT_FALSE(QFile::exists(PidsPath())) << "a decoder started after the end";
}

INSTANTIATE_TEST_SUITE_P(Decoders, DecoderStoppedAtTheEnd,
                         testing::Values(KilledRow{"on the window thread", false},
                                         KilledRow{"on a thread of its own", true}),
                         [](const testing::TestParamInfo<KilledRow>& row) { return support::RowName(row.param.name); });

}  // namespace
}  // namespace platform
