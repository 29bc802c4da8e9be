// Windows metafiles read as pictures: found by content, drawn at their own
// size and from their vectors at a size asked for, and every broken or
// hostile file refused in a bounded time, with the decoder's crash, hang or
// hunger kept out of the program.

#include "platform/qt/MetafilePictures.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTimer>
#include <QtEndian>
#include <QtPlugin>

#include "MetafileFiles.h"
#include "TestFolders.h"
#include "platform/qt/MetafileDecoderProcess.h"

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
QString Decoder(const QByteArray& script) {
  const QString path = support::TestFolder() + QStringLiteral("/decoder.sh");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n" + script);
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// A decoder that hangs is ended at its time, and the window's events go on
// meanwhile: a timer due 100 ms into the decoding fires long before it ends.
TEST(MetafileDecoder, HangingIsEndedAndTheWindowAnswersMeanwhile) {
  const QString program = Decoder("exec sleep 60\n");
  QElapsedTimer clock;
  clock.start();
  qint64 answered = -1;
  QTimer::singleShot(100, [&] { answered = clock.elapsed(); });
  const QImage image = RunMetafileDecoder(program, mf::Emf(), {}, {.time = std::chrono::milliseconds(1500)});
  EXPECT_TRUE(image.isNull());
  EXPECT_LT(clock.elapsed(), 4000);
  ASSERT_GE(answered, 0);
  EXPECT_LT(answered, 500);
}

TEST(MetafileDecoder, CrashOrGarbageIsRefused) {
  const char* scripts[] = {"cat >/dev/null; kill -SEGV $$\n", "cat >/dev/null; printf 'not pixels'\n",
                           // Width and height of 2 x 2 and fewer pixels than they need.
                           "cat >/dev/null; printf '\\002\\000\\000\\000\\002\\000\\000\\000abcd'\n"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    EXPECT_TRUE(RunMetafileDecoder(Decoder(script), mf::Emf(), {}).isNull());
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
  EXPECT_FALSE(RunMetafileDecoder(program, mf::Emf(), {}, {.time = time, .memory = 2048 * mb}).isNull());
  EXPECT_TRUE(RunMetafileDecoder(program, mf::Emf(), {}, {.time = time, .memory = 256 * mb}).isNull());
}

// What the decoder writes is bounded as well: one that writes without end
// is stopped at the bound, long before its time is out, and the program
// never holds more of it than a picture's pixels.
TEST(MetafileDecoder, EndlessOutputIsStoppedAtItsBound) {
  const QString program = Decoder("cat >/dev/null; exec yes ladovir\n");
  const qint64 mb = 1024 * 1024;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(RunMetafileDecoder(program, mf::Emf(), {}, {.time = std::chrono::milliseconds(60000), .output = 16 * mb})
                  .isNull());
  EXPECT_LT(clock.elapsed(), 30000);
}

// A picture of exactly the bound's size is taken whole.
TEST(MetafileDecoder, APictureAsLargeAsTheBoundIsTaken) {
  // 2 x 1 pixels: 8 bytes of size, 8 of pixels.
  const QString program = Decoder(
      "cat >/dev/null; printf '\\002\\000\\000\\000\\001\\000\\000\\000"
      "\\000\\000\\377\\377\\377\\000\\000\\377'\n");
  const QImage image = RunMetafileDecoder(program, mf::Emf(), {}, {.output = 16});
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(image.pixel(0, 0), Red);
  EXPECT_EQ(image.pixel(1, 0), Blue);
  EXPECT_TRUE(RunMetafileDecoder(program, mf::Emf(), {}, {.output = 15}).isNull());
}

}  // namespace
}  // namespace platform
