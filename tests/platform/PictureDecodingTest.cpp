// Pictures other than metafiles read in the picture decoder: the picture
// Qt's own reader gives, from a file or from its bytes, whatever its name;
// a camera's photograph past Qt's own limit whole, a picture past the
// program's bound refused;
// a photograph the way up its file says, as the program shows it when it
// reads the file itself; none from a file that holds none; and a reading
// that runs past its time refused, the window answering meanwhile and
// nothing left reading.

#include "platform/qt/decoders/PictureDecoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QtEndian>
#include <thread>

#include "DecoderChildren.h"
#include "OrientedJpeg.h"
#include "PointerFileBytes.h"
#include "ProcessStat.h"
#include "RowName.h"
#include "SlowGif.h"
#include "StandInDecoder.h"
#include "TestFolders.h"
#include "forms/Error.h"
#include "forms/Picture.h"
#include "platform/qt/decoders/ReadyDecoder.h"
#include "storage/RegularFile.h"

namespace platform {
namespace {

// A picture of a photograph's kind: halves of two colours and a soft ramp,
// so that a lossy format keeps something to compare.
QImage Drawing(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
  for (int x = 0; x < size.width(); x += 8) painter.fillRect(x, 0, 4, size.height() / 4, QColor(x % 256, 128, 0));
  return image;
}

QByteArray Saved(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes;
}

// What Qt's reader gives of the bytes here, as the window paints it.
QImage ReadHere(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ReadFileApart(const QString& path) {
  QFile file;
  storage::OpenRegularForReading(file, path);
  return ReadPictureApart(file);
}

struct Format {
  const char* name;
  const char* format;
  QSize size;
};

void PrintTo(const Format& row, std::ostream* out) { *out << row.name; }

class PictureFormats : public testing::TestWithParam<Format> {};

// Named .dat: the content decides the format. (Qt writes no GIF: the GIF
// read is the test's own, below.)
TEST_P(PictureFormats, ReadApartAsQtReadsThemHere) {
  const Format& row = GetParam();
  if (!QImageReader::supportedImageFormats().contains(row.format)) GTEST_SKIP() << row.format << " is not installed";
  const QByteArray bytes = Saved(Drawing(row.size), row.format);
  const QImage here = ReadHere(bytes);
  ASSERT_FALSE(here.isNull());
  const QImage fromFile = ReadFileApart(support::WriteTestFile(QStringLiteral("picture.dat"), bytes));
  EXPECT_EQ(fromFile.size(), row.size);
  EXPECT_TRUE(fromFile == here) << "from the file";
  const QImage fromBytes = ReadPictureApart(bytes, row.size);
  EXPECT_TRUE(fromBytes == here) << "from the bytes";
}

const Format Formats[] = {
    {"png", "png", {64, 48}},
    {"bmp", "bmp", {33, 7}},
    {"jpeg", "jpeg", {64, 64}},
    {"ico", "ico", {32, 32}},
    {"a photograph of 4000 by 3000 as png", "png", {4000, 3000}},
    {"a panorama wider than a metafile may be", "png", {20000, 2}},
};

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormats, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<Format>& row) { return support::RowName(row.param.name); });

// The eight ways a photograph's file says it is to be shown (its Exif
// orientation), by where the stored picture's first line and first column
// come: the shown place of the stored pixel (x, y) of a picture w x h.
struct Orientation {
  const char* name;
  int tag;  // 0: the file has none
  QPoint (*shownAt)(int x, int y, int w, int h);
};

void PrintTo(const Orientation& row, std::ostream* out) { *out << row.name; }

const Orientation Orientations[] = {
    {"no tag", 0, [](int x, int y, int, int) { return QPoint(x, y); }},
    {"1 first line at the top, first column at the left", 1, [](int x, int y, int, int) { return QPoint(x, y); }},
    {"2 top, right", 2, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
    {"3 bottom, right", 3, [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }},
    {"4 bottom, left", 4, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
    {"5 left, top", 5, [](int x, int y, int, int) { return QPoint(y, x); }},
    {"6 right, top", 6, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
    {"7 right, bottom", 7, [](int x, int y, int w, int h) { return QPoint(h - 1 - y, w - 1 - x); }},
    {"8 left, bottom", 8, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
};

// The photographs: of odd sizes, so that no band or tile of the turn ends
// with the picture; one large enough to be read into large pages; and one
// grey, which Qt's reader gives in another format than the decoder reads
// into its own memory.
struct Photograph {
  const char* name;
  QSize size;
  bool grey;
};

void PrintTo(const Photograph& row, std::ostream* out) { *out << row.name; }

const Photograph Photographs[] = {
    {"small", {37, 23}, false},
    {"in large pages", {1001, 701}, false},
    {"grey", {37, 23}, true},
};

// The stored picture turned by hand as the tag tells.
QImage ShownByHand(const QImage& stored, const Orientation& turn) {
  const int w = stored.width(), h = stored.height();
  const QPoint corner = turn.shownAt(w - 1, h - 1, w, h), origin = turn.shownAt(0, 0, w, h);
  QImage shown(std::abs(corner.x() - origin.x()) + 1, std::abs(corner.y() - origin.y()) + 1, stored.format());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shown.setPixel(turn.shownAt(x, y, w, h), stored.pixel(x, y));
  return shown;
}

class PhotographOrientation : public testing::TestWithParam<std::tuple<Photograph, Orientation>> {};

// Read apart by the decoder kept ready (from the file) and by a decoder
// started for it (from its bytes), and read in the program, the photograph
// is the stored picture turned as its tag tells, pixel for pixel.
TEST_P(PhotographOrientation, IsShownTheWayUpItsFileSays) {
  const auto& [photograph, turn] = GetParam();
  const QImage drawing = Drawing(photograph.size);
  const QByteArray stored =
      Saved(photograph.grey ? drawing.convertToFormat(QImage::Format_Grayscale8) : drawing, "jpeg");
  const QImage pixels = ReadHere(stored);
  ASSERT_EQ(pixels.size(), photograph.size);
  const QImage expected = ShownByHand(pixels, turn);
  const QByteArray bytes = turn.tag ? support::WithOrientation(stored, turn.tag) : stored;
  const QString path = support::WriteTestFile(QStringLiteral("photo.jpg"), bytes);

  KeepPictureDecoderReady();
  ASSERT_GT(ReadyDecoderKeeper(std::chrono::seconds(20)), 0) << "no decoder was made ready";
  const QImage ready = ReadFileApart(path);
  EXPECT_EQ(ready.size(), expected.size()) << "read by the decoder kept ready";
  EXPECT_TRUE(ready == expected) << "read by the decoder kept ready";
  // The next is made ready only once the window goes on.
  ASSERT_EQ(ReadyDecoderKeeper(std::chrono::milliseconds(0)), -1);
  const QImage started = ReadPictureApart(bytes, photograph.size);
  EXPECT_EQ(started.size(), expected.size()) << "read by a decoder started for it";
  EXPECT_TRUE(started == expected) << "read by a decoder started for it";
  const QImage here = forms::LoadPicture(path).Image();
  EXPECT_EQ(here.size(), expected.size()) << "read in the program";
  EXPECT_TRUE(here == expected) << "read in the program";
}

INSTANTIATE_TEST_SUITE_P(Orientations, PhotographOrientation,
                         testing::Combine(testing::ValuesIn(Photographs), testing::ValuesIn(Orientations)),
                         [](const testing::TestParamInfo<std::tuple<Photograph, Orientation>>& row) {
                           const std::string name =
                               std::string(std::get<0>(row.param).name) + " " + std::get<1>(row.param).name;
                           return support::RowName(name.c_str());
                         });

TEST(PictureDecoding, AFileWithoutAPictureGivesNone) {
  const QByteArray cut = Saved(Drawing({64, 64}), "png").left(100);
  for (const QByteArray& bytes : {QByteArray("plain text, no picture"), cut, QByteArray()}) {
    SCOPED_TRACE(bytes.left(20).toStdString());
    EXPECT_TRUE(ReadFileApart(support::WriteTestFile(QStringLiteral("nothing.png"), bytes)).isNull());
    EXPECT_TRUE(ReadPictureApart(bytes, {64, 64}).isNull());
  }
}

// The GIF claims 32 x 32 pixels and names a frame of 65535 x 65535: its
// reading would take tens of seconds. On the window's thread the events go
// on until the refusal; on another thread the reading is refused all the
// same; and after either, no decoder is left but the one kept ready, idle.
TEST(PictureDecoding, AReadingPastItsTimeIsRefusedAndStopped) {
  const QByteArray gif = support::GifOfAFrameLargerThanItsScreen({32, 32}, {65535, 65535});
  const QString path = support::WriteTestFile(QStringLiteral("small.gif"), gif);
  int ticks = 0;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start();
  EXPECT_TRUE(ReadFileApart(path).isNull());
  EXPECT_GT(ticks, 3) << "the window got no events while the file was read";
  EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());

  QImage image(1, 1, QImage::Format_RGB32);
  std::thread reading([&] { image = ReadPictureApart(gif, {32, 32}); });
  reading.join();
  EXPECT_TRUE(image.isNull());
  EXPECT_THAT(support::ChildrenLeftRunning(), testing::IsEmpty());
}

// What bounds a decoding is the processor time the decoder spends: one that
// spins is stopped when it has spent its time, long before the wall's
// clock would stop it; one that gets no processor for a while, as on a busy
// machine, gives its picture after longer than that time.
TEST(PictureDecoding, TheBoundIsTheDecodersOwnProcessorTime) {
  using std::chrono::milliseconds;
  const DecoderLimits limits{.time = milliseconds(60000), .processor = milliseconds(1000)};
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(RunDecoder(support::StandInDecoder("while :; do :; done\n"), QByteArray("x"), {}, limits).isNull());
  EXPECT_LT(clock.elapsed(), 30000) << "the spinning decoder ran on to the wall's bound";
  // A red pixel, its width and height first, after two seconds of sleep.
  const QImage late = RunDecoder(
      support::StandInDecoder(
          "cat >/dev/null; sleep 2; printf '\\001\\000\\000\\000\\001\\000\\000\\000\\000\\000\\377\\377'\n"),
      QByteArray("x"), {}, limits);
  ASSERT_EQ(late.size(), QSize(1, 1));
  EXPECT_EQ(late.pixel(0, 0), qRgb(255, 0, 0));
}

// The same frame as wide as the screen reads in a moment: the GIF is read,
// not refused for its kind.
TEST(PictureDecoding, AGifWhoseFrameFitsItsScreenIsRead) {
  const QByteArray gif = support::GifOfAFrameLargerThanItsScreen({640, 480}, {640, 480});
  const QImage image = ReadPictureApart(gif, {640, 480});
  ASSERT_EQ(image.size(), QSize(640, 480));
  EXPECT_EQ(image.pixel(320, 240), qRgb(0, 0, 0));
  EXPECT_TRUE(image == ReadHere(gif));
}

// A plain picture of a photograph's size, red in its upper left quarter,
// green in its lower right and blue elsewhere: a JPEG of tens of megapixels
// of it is small and quick to write and read, and its colours known.
QImage Quarters(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QPainter painter(&image);
  painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
  painter.fillRect(size.width() / 2, size.height() / 2, size.width() / 2, size.height() / 2, Qt::green);
  return image;
}

// Whether each channel of `pixel` is within a JPEG's loss of `colour`'s.
bool Near(QRgb pixel, QRgb colour) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
  return near(qRed(pixel), qRed(colour)) && near(qGreen(pixel), qGreen(colour)) && near(qBlue(pixel), qBlue(colour));
}

// The picture the program reads in its own process, or none when it
// refuses the file.
QImage LoadedHere(const QString& path) {
  try {
    return forms::LoadPicture(path).Image();
  } catch (const forms::Error&) {
    return {};
  }
}

// A full-frame camera's photograph of 45 megapixels, past the pictures
// Qt's reader allocates by its own limit (128 MB in Qt 6.4): read apart,
// by the decoder kept ready and by one started for its bytes, and in the
// program, it is the whole picture in its colours.
TEST(PictureDecoding, ACamerasPhotographIsReadWhole) {
  const QSize size(8256, 5504);
  const QString path = support::TestFolder() + QStringLiteral("/camera.jpg");
  ASSERT_TRUE(Quarters(size).save(path, "JPEG", 90));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  KeepPictureDecoderReady();
  ASSERT_GT(ReadyDecoderKeeper(std::chrono::seconds(20)), 0) << "no decoder was made ready";
  const struct {
    const char* how;
    QImage image;
  } readings[] = {
      {"by the decoder kept ready", ReadFileApart(path)},
      {"by a decoder started for it", ReadPictureApart(bytes, size)},
      {"in the program", LoadedHere(path)},
  };
  for (const auto& reading : readings) {
    SCOPED_TRACE(reading.how);
    const QImage& image = reading.image;
    EXPECT_EQ(image.size(), size);
    if (image.size() != size) continue;
    const int w = size.width(), h = size.height();
    EXPECT_TRUE(Near(image.pixel(w / 4, h / 4), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(image.pixel(3 * w / 4, h / 4), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(image.pixel(w / 4, 3 * h / 4), qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(image.pixel(3 * w / 4, 3 * h / 4), qRgb(0, 255, 0)));
    EXPECT_TRUE(Near(image.pixel(0, 0), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(image.pixel(w - 1, h - 1), qRgb(0, 255, 0)));
  }
}

// The CRC of a PNG chunk's type and data.
quint32 ChunkCrc(const QByteArray& typeAndData) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : typeAndData) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG chunk: its length, type, data and CRC.
QByteArray Chunk(const QByteArray& type, const QByteArray& data) {
  char length[4], crc[4];
  qToBigEndian(static_cast<quint32>(data.size()), length);
  qToBigEndian(ChunkCrc(type + data), crc);
  return QByteArray(length, 4) + type + data + QByteArray(crc, 4);
}

// A PNG of `width` x `height` pixels of 8-bit RGB as its header says, whose
// pixels are one line of zeros.
QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray header;
  for (const quint32 side : {width, height}) {
    char bytes[4];
    qToBigEndian(side, bytes);
    header.append(bytes, 4);
  }
  header.append("\x08\x02\x00\x00\x00", 5);
  // qCompress puts the length before the zlib stream.
  const QByteArray line = qCompress(QByteArray(1 + 3 * qsizetype{width}, '\0')).mid(4);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", line) + Chunk("IEND", {});
}

// A JPEG of 64 x 64 pixels whose frame header claims `width` x `height`.
QByteArray JpegClaiming(quint16 width, quint16 height) {
  QByteArray bytes = Saved(Drawing({64, 64}), "jpeg");
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  if (frame < 0) return {};
  qToBigEndian(height, bytes.data() + frame + 5);
  qToBigEndian(width, bytes.data() + frame + 7);
  return bytes;
}

struct PastTheBound {
  const char* name;
  QByteArray (*bytes)();
  QSize claimed;
};

void PrintTo(const PastTheBound& row, std::ostream* out) { *out << row.name; }

class PicturePastTheBound : public testing::TestWithParam<PastTheBound> {};

// A picture whose header claims more pixels than the program takes is
// refused, read apart and in the program.
TEST_P(PicturePastTheBound, IsRefusedApartAndInTheProgram) {
  const PastTheBound& row = GetParam();
  const QByteArray bytes = row.bytes();
  ASSERT_FALSE(bytes.isEmpty());
  {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ASSERT_EQ(QImageReader(&buffer).size(), row.claimed) << "the header claims another size";
  }
  const QString path = support::WriteTestFile(QStringLiteral("large.dat"), bytes);
  EXPECT_TRUE(ReadFileApart(path).isNull()) << "read apart";
  EXPECT_TRUE(ReadPictureApart(bytes, row.claimed).isNull()) << "read apart from its bytes";
  try {
    forms::LoadPicture(path);
    ADD_FAILURE() << "read in the program";
  } catch (const forms::Error& e) {
    EXPECT_EQ(e.Number(), forms::ErrInvalidPicture);
  }
}

const PastTheBound PastTheBoundRows[] = {
    {"a png of 30000 x 30000", [] { return PngClaiming(30000, 30000); }, {30000, 30000}},
    {"a jpeg of 30000 x 30000", [] { return JpegClaiming(30000, 30000); }, {30000, 30000}},
    {"a png one line past the bound", [] { return PngClaiming(16384, 16385); }, {16384, 16385}},
};

INSTANTIATE_TEST_SUITE_P(Headers, PicturePastTheBound, testing::ValuesIn(PastTheBoundRows),
                         [](const testing::TestParamInfo<PastTheBound>& row) {
                           return support::RowName(row.param.name);
                         });

}  // namespace
}  // namespace platform
