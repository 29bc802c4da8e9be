#include "platform/qt/WindowPointer.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QtEndian>

#include "TestFolders.h"
#include "platform/qt/PointerFiles.h"

namespace platform {
namespace {

const QPoint HotSpot(5, 7);

QImage Arrow() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygon({{0, 0}, {0, 20}, {12, 12}}));
  return image;
}

void PutWord(QByteArray& bytes, int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }

bool CanReadIcons() { return QImageReader::supportedImageFormats().contains("ico"); }

// A cursor file: Qt writes an icon file, and a cursor file is an icon file of
// type 2 whose directory entry holds the hot spot where an icon has planes
// and bit count.
QByteArray CursorFileBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "ico");
  if (!writer.write(Arrow())) return {};
  PutWord(bytes, 2, 2);
  PutWord(bytes, 6 + 4, static_cast<quint16>(HotSpot.x()));
  PutWord(bytes, 6 + 6, static_cast<quint16>(HotSpot.y()));
  return bytes;
}

QByteArray Chunk(const char* tag, const QByteArray& data) {
  QByteArray chunk(tag, 4);
  QByteArray size(4, '\0');
  qToLittleEndian(static_cast<quint32>(data.size()), size.data());
  chunk += size + data;
  if (data.size() % 2) chunk += '\0';
  return chunk;
}

// An animated cursor of two frames, with an odd-sized chunk before the frames.
QByteArray AnimatedCursorBytes(const QByteArray& firstFrame) {
  QByteArray header(36, '\0');
  qToLittleEndian<quint32>(36, header.data());       // header size
  qToLittleEndian<quint32>(2, header.data() + 4);    // frames
  qToLittleEndian<quint32>(2, header.data() + 8);    // steps
  qToLittleEndian<quint32>(10, header.data() + 28);  // rate
  qToLittleEndian<quint32>(1, header.data() + 32);   // frames are icon files
  const QByteArray info = Chunk("LIST", QByteArray("INFO") + Chunk("INAM", "arrow"));
  const QByteArray frames = Chunk("LIST", QByteArray("fram") + Chunk("icon", firstFrame) + Chunk("icon", "second"));
  return Chunk("RIFF", QByteArray("ACON") + Chunk("anih", header) + info + frames);
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
  const QString path = QDir(support::TestFolder()).filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

QByteArray PngBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Arrow().save(&buffer, "PNG");
  return bytes;
}

QString WritePng(const QString& name) { return WriteFile(name, PngBytes()); }

TEST(PointerFiles, ReadTheHotSpotOfACursorFile) {
  if (!CanReadIcons()) GTEST_SKIP() << "Qt's ico image plugin is not installed";
  const QByteArray cursor = CursorFileBytes();
  EXPECT_EQ(CursorHotSpot(cursor), HotSpot);

  QByteArray icon = cursor;
  PutWord(icon, 2, 1);
  EXPECT_EQ(CursorHotSpot(icon), std::nullopt);  // an icon has no hot spot
  EXPECT_EQ(CursorHotSpot(cursor.left(12)), std::nullopt);
  EXPECT_EQ(CursorHotSpot(QByteArray()), std::nullopt);
}

TEST(PointerFiles, FindTheFirstFrameOfAnAnimatedCursor) {
  const QByteArray frame = "first frame, odd";
  const QByteArray ani = AnimatedCursorBytes(frame + 'x');
  EXPECT_EQ(FirstAnimatedCursorFrame(ani), frame + 'x');

  const struct {
    const char* what;
    QByteArray bytes;
  } notAnimated[] = {
      {"cut inside the frames", ani.left(ani.size() - 12)},
      {"not RIFF", QByteArray("JUNK") + ani.mid(4)},
      {"a RIFF of another kind", ani.left(8) + "WAVE" + ani.mid(12)},
      {"no frames", Chunk("RIFF", QByteArray("ACON") + Chunk("anih", QByteArray(36, '\0')))},
      {"empty", QByteArray()},
  };
  for (const auto& c : notAnimated) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(FirstAnimatedCursorFrame(c.bytes).isEmpty());
  }
}

class WindowPointerTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    box.move(10, 10);
    window.show();
  }
  void TearDown() override { pointer.RestoreArrow(); }
  // The pointer the window shows where no control has one of its own.
  QCursor Shown(const QWidget& w) const { return w.cursor(); }

  WindowPointer pointer;
  QWidget window;
  QLineEdit box{&window};
};

TEST_F(WindowPointerTest, APointerFileReplacesTheArrowWithItsHotSpot) {
  const struct {
    const char* what;
    QString file;
    bool needsIcons;
    QPoint hotSpot;
  } cases[] = {
      {"picture", WritePng(QStringLiteral("arrow.png")), false, QPoint(0, 0)},
      {"cursor", WriteFile(QStringLiteral("arrow.cur"), CursorFileBytes()), true, HotSpot},
      {"animated cursor", WriteFile(QStringLiteral("arrow.ani"), AnimatedCursorBytes(CursorFileBytes())), true,
       HotSpot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsIcons && !CanReadIcons()) continue;
    ASSERT_TRUE(pointer.ReplaceArrow(c.file));
    EXPECT_TRUE(pointer.IsReplaced());
    EXPECT_EQ(Shown(window).shape(), Qt::BitmapCursor);
    EXPECT_EQ(Shown(window).pixmap().size(), QSize(32, 32));
    EXPECT_EQ(Shown(window).hotSpot(), c.hotSpot);
    // The text box keeps its I-beam; nothing overrides every window.
    EXPECT_EQ(box.cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    pointer.RestoreArrow();
    EXPECT_FALSE(pointer.IsReplaced());
    EXPECT_EQ(Shown(window).shape(), Qt::ArrowCursor);
  }
  if (!CanReadIcons()) GTEST_SKIP() << "the cursor rows need Qt's ico image plugin";
}

TEST_F(WindowPointerTest, AFileThatCannotBeReadChangesNothing) {
  // A pipe nobody writes to, a link to /dev/zero and a file larger than a
  // pointer file can be are refused unread (a real pointer stands at the
  // start of the large one).
  const QString files[] = {
      QDir(support::TestFolder()).filePath(QStringLiteral("absent.cur")),
      WriteFile(QStringLiteral("garbage.cur"), "not a pointer at all"),
      WriteFile(QStringLiteral("empty.ani"), QByteArray()),
      support::MakePipe(QStringLiteral("pipe.cur")),
      support::MakeLinkToZeros(QStringLiteral("zero.ani")),
      WriteFile(QStringLiteral("huge.png"), PngBytes().leftJustified(MaxPointerFileBytes + 1, '\0')),
  };
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(pointer.ReplaceArrow(file));
    EXPECT_FALSE(pointer.IsReplaced());
    EXPECT_EQ(Shown(window).shape(), Qt::ArrowCursor);
  }
  // A failed replacement keeps the pointer that is in use.
  ASSERT_TRUE(pointer.ReplaceArrow(WritePng(QStringLiteral("arrow.png"))));
  const qint64 pixmapKey = Shown(window).pixmap().cacheKey();
  EXPECT_FALSE(pointer.ReplaceArrow(files[1]));
  EXPECT_TRUE(pointer.IsReplaced());
  EXPECT_EQ(Shown(window).pixmap().cacheKey(), pixmapKey);
}

// Windows shown after the choice take the chosen pointer too, and a window
// whose pointer is set back to the default shows the chosen one again.
TEST_F(WindowPointerTest, LaterWindowsAndWindowsResetToTheDefaultShowTheChosenPointer) {
  const QString png = WritePng(QStringLiteral("arrow.png"));
  ASSERT_TRUE(pointer.ReplaceArrow(png));
  const qint64 chosen = Shown(window).pixmap().cacheKey();

  QWidget later;
  later.show();
  EXPECT_EQ(Shown(later).pixmap().cacheKey(), chosen);

  window.unsetCursor();  // the window's own setting back to the default
  EXPECT_EQ(Shown(window).shape(), Qt::BitmapCursor);
  EXPECT_EQ(Shown(window).pixmap().cacheKey(), chosen);

  // A second choice replaces the first everywhere.
  ASSERT_TRUE(pointer.ReplaceArrow(png));
  const qint64 second = Shown(window).pixmap().cacheKey();
  EXPECT_NE(second, chosen);
  EXPECT_EQ(Shown(later).pixmap().cacheKey(), second);

  pointer.RestoreArrow();
  EXPECT_EQ(Shown(later).shape(), Qt::ArrowCursor);
  QWidget afterRestore;
  afterRestore.show();
  EXPECT_EQ(Shown(afterRestore).shape(), Qt::ArrowCursor);
}

// A window given a pointer of its own by somebody else keeps it through a
// choice and through the restore; restoring twice is harmless.
TEST_F(WindowPointerTest, RestoringTakesOffOnlyWhatWasPut) {
  QWidget busy;
  busy.setCursor(Qt::WaitCursor);
  busy.show();
  const QString png = WritePng(QStringLiteral("arrow.png"));
  ASSERT_TRUE(pointer.ReplaceArrow(png));
  EXPECT_EQ(busy.cursor().shape(), Qt::WaitCursor);
  window.setCursor(Qt::CrossCursor);  // set by somebody else after the choice
  pointer.RestoreArrow();
  pointer.RestoreArrow();
  EXPECT_EQ(busy.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace platform
