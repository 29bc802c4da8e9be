#include "platform/qt/pointer/WindowPointer.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QtEndian>

#include <QTest>
#include "PointerFileBytes.h"
#include "TestFolders.h"
#include "platform/qt/pointer/PointerFiles.h"

namespace platform {
namespace {

const QPoint HotSpot(5, 7);

using support::AnimatedCursor;
using support::AnimatedCursorBytes;
using support::WriteTestFile;

QImage Arrow() { return support::ArrowPicture(Qt::black); }
QByteArray CursorFileBytes() { return support::CursorFileBytes(Arrow(), HotSpot); }
void PutWord(QByteArray& bytes, int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }
bool CanReadIcons() { return QImageReader::supportedImageFormats().contains("ico"); }
QString WriteFile(const QString& name, const QByteArray& bytes) { return WriteTestFile(name, bytes); }

QByteArray PngBytes() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Arrow().save(&buffer, "PNG");
  return bytes;
}

QString WritePng(const QString& name) { return WriteFile(name, PngBytes()); }

// Three frames told apart by colour and hot spot.
const QColor FrameColours[] = {Qt::red, Qt::green, Qt::blue};
QByteArray Frame(int i) {
  return support::CursorFileBytes(support::ArrowPicture(FrameColours[i]), QPoint(i + 1, i + 2));
}
QList<QByteArray> ThreeFrames() { return {Frame(0), Frame(1), Frame(2)}; }
// A pointer of the largest size, and one far larger, each as a PNG inside a
// cursor file.
QByteArray LargestFrame() {
  return support::PngCursorFileBytes(support::PlainPicture({MaxPointerSide, MaxPointerSide}), {});
}
QByteArray HugeCursor() { return support::PngCursorFileBytes(support::PlainPicture({4096, 4096}), {}); }
// Which frame a picture is, by the colour at the arrow's heart; -1 for none.
int FrameOf(const QImage& image) {
  const QColor heart = image.pixelColor(3, 10);
  for (int i = 0; i < 3; ++i)
    if (heart == FrameColours[i]) return i;
  return -1;
}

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

// Every step of an animated cursor: the frames in the order of its sequence
// (of the frames when there is none), each for its rate (the header's when
// there are no rates), each with its own hot spot.
TEST(PointerFiles, AnAnimatedCursorGivesEveryStepInTheOrderAndTimeOfTheFile) {
  if (!CanReadIcons()) GTEST_SKIP() << "Qt's ico image plugin is not installed";
  const struct {
    const char* what;
    AnimatedCursor parts;
    QList<int> frames;
    QList<int> jiffies;
  } cases[] = {
      {"frames in order at the header's rate", {ThreeFrames(), {}, {}, 6}, {0, 1, 2}, {6, 6, 6}},
      {"a sequence with its rates", {ThreeFrames(), {2, 0, 0, 1}, {3, 4, 5, 6}, 99}, {2, 0, 0, 1}, {3, 4, 5, 6}},
      {"rates without a sequence", {ThreeFrames(), {}, {1, 2, 30}, 99}, {0, 1, 2}, {1, 2, 30}},
      {"a rate of no time lasts a jiffy", {ThreeFrames(), {}, {0, 0, 0}, 99}, {0, 1, 2}, {1, 1, 1}},
      {"one frame", {{Frame(1)}, {}, {}, 10}, {1}, {10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PointerSteps> steps = ReadPointerSteps(AnimatedCursorBytes(c.parts));
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), c.frames.size());
    for (qsizetype i = 0; i < steps->size(); ++i) {
      EXPECT_EQ(FrameOf((*steps)[i].image), c.frames[i]) << "step " << i;
      EXPECT_EQ((*steps)[i].hotSpot, QPoint(c.frames[i] + 1, c.frames[i] + 2)) << "step " << i;
      EXPECT_EQ((*steps)[i].jiffies, c.jiffies[i]) << "step " << i;
    }
  }
}

// A damaged animated cursor is refused as a whole, never shown in part.
TEST(PointerFiles, ADamagedAnimatedCursorIsRefused) {
  const QByteArray good = AnimatedCursorBytes({ThreeFrames(), {0, 1, 2}, {5, 5, 5}});
  AnimatedCursor noIcons{ThreeFrames()};
  noIcons.flags = 0;
  AnimatedCursor noFrames{{}};
  noFrames.framesInHeader = 0;
  AnimatedCursor noSteps{ThreeFrames()};
  noSteps.stepsInHeader = 0;
  AnimatedCursor absurdSteps{ThreeFrames()};
  absurdSteps.stepsInHeader = 0x7fffffff;
  AnimatedCursor moreFramesClaimed{ThreeFrames()};
  moreFramesClaimed.framesInHeader = 4;
  AnimatedCursor moreStepsThanFrames{ThreeFrames()};
  moreStepsThanFrames.stepsInHeader = 4;
  // One frame of the largest size more than the pixels of a pointer allow.
  const QList<QByteArray> overThePixels(MaxPointerPixels / (MaxPointerSide * MaxPointerSide) + 1, LargestFrame());
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a sequence past the frames", AnimatedCursorBytes({ThreeFrames(), {0, 3, 1}})},
      {"no frames", AnimatedCursorBytes(noFrames)},
      {"no steps", AnimatedCursorBytes(noSteps)},
      {"an absurd step count", AnimatedCursorBytes(absurdSteps)},
      {"frames that are not icons", AnimatedCursorBytes(noIcons)},
      {"a frame that is no picture", AnimatedCursorBytes({{Frame(0), "not an icon", Frame(2)}})},
      {"fewer frames than the header says", AnimatedCursorBytes(moreFramesClaimed)},
      {"more steps than frames and no sequence", AnimatedCursorBytes(moreStepsThanFrames)},
      {"rates cut short", AnimatedCursorBytes({ThreeFrames(), {}, {5, 5}})},
      {"cut inside the frames", good.left(good.size() - 12)},
      {"no header", good.left(12) + good.mid(12 + 8 + 36)},
      {"a frame of 4096 pixels square", AnimatedCursorBytes({{Frame(0), HugeCursor(), Frame(2)}})},
      {"frames of more pixels together than a pointer holds", AnimatedCursorBytes({overThePixels})},
  };
  EXPECT_TRUE(ReadPointerSteps(good) || !CanReadIcons());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadPointerSteps(c.bytes).has_value());
  }
}

// A picture larger than a pointer can be would hold the X server up for
// seconds while it builds the cursor: it is refused as a damaged file is,
// told by the size its header claims. The largest pointer is taken.
TEST(PointerFiles, APictureLargerThanAPointerCanBeIsRefused) {
  if (!CanReadIcons()) GTEST_SKIP() << "Qt's ico image plugin is not installed";
  QByteArray bitmapClaimsMore = CursorFileBytes();
  const qsizetype bitmap = qFromLittleEndian<quint32>(bitmapClaimsMore.constData() + 6 + 12);
  qToLittleEndian<qint32>(4096, bitmapClaimsMore.data() + bitmap + 4);
  qToLittleEndian<qint32>(2 * 4096, bitmapClaimsMore.data() + bitmap + 8);
  QByteArray hugePng;
  QBuffer buffer(&hugePng);
  buffer.open(QIODevice::WriteOnly);
  support::PlainPicture({4096, 4096}).save(&buffer, "PNG");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a cursor of a PNG of 4096 pixels square", HugeCursor()},
      {"a cursor of a PNG one pixel too wide", support::PngCursorFileBytes(support::PlainPicture({257, 16}), {})},
      {"a cursor of a PNG one pixel too high", support::PngCursorFileBytes(support::PlainPicture({16, 257}), {})},
      {"a cursor whose bitmap claims 4096 pixels", bitmapClaimsMore},
      {"a picture of 4096 pixels square", hugePng},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadPointerSteps(c.bytes).has_value());
  }
  const std::optional<PointerSteps> largest = ReadPointerSteps(LargestFrame());
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->front().image.size(), QSize(MaxPointerSide, MaxPointerSide));
  const QList<QByteArray> allThePixels(MaxPointerPixels / (MaxPointerSide * MaxPointerSide), LargestFrame());
  const std::optional<PointerSteps> most = ReadPointerSteps(AnimatedCursorBytes({allThePixels}));
  ASSERT_TRUE(most);
  EXPECT_EQ(most->size(), allThePixels.size());
}

// Qt's limit on the pictures it reads is the whole process's: a pointer
// file, taken or refused, leaves it as it was for every picture read after.
TEST(PointerFiles, LeaveTheLimitOfOtherPicturesAsItWas) {
  const int before = QImageReader::allocationLimit();
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a cursor", CursorFileBytes()},
      {"a picture", PngBytes()},
      {"an animated cursor", AnimatedCursorBytes({ThreeFrames()})},
      {"a cursor of 4096 pixels square", HugeCursor()},
      {"an animated cursor with such a frame", AnimatedCursorBytes({{Frame(0), HugeCursor()}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReadPointerSteps(c.bytes);
    EXPECT_EQ(QImageReader::allocationLimit(), before);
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
      {"animated cursor",
       WriteFile(QStringLiteral("arrow.ani"), AnimatedCursorBytes({{CursorFileBytes(), CursorFileBytes()}})), true,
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

// Every pointer a window is given, as it is given: the frames it showed in
// turn and the hot spot of each, a frame given again in a row counted once.
// No frame goes unseen for want of a look, however late a busy machine lets
// the test look.
class GivenFrames : public QObject {
 public:
  explicit GivenFrames(QWidget& window) : window_(window) { window.installEventFilter(this); }
  QList<int> frames;
  QList<QPoint> hotSpots;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::CursorChange) {
      const int frame = FrameOf(window_.cursor().pixmap().toImage());
      if (frames.isEmpty() || frames.last() != frame) {
        frames.append(frame);
        hotSpots.append(window_.cursor().hotSpot());
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

// An animated pointer steps through its frames over the window in the order
// of its file, none left out, and only while it is chosen: a still pointer
// and the arrow keep no timer.
TEST_F(WindowPointerTest, AnAnimatedPointerStepsThroughItsFramesWhileChosen) {
  if (!CanReadIcons()) GTEST_SKIP() << "Qt's ico image plugin is not installed";
  // Six jiffies (a tenth of a second) a step, in the order 2, 0, 1.
  const QString ani =
      WriteFile(QStringLiteral("steps.ani"), AnimatedCursorBytes({ThreeFrames(), {2, 0, 1}, {6, 6, 6}}));
  const auto shownFrame = [&] { return FrameOf(window.cursor().pixmap().toImage()); };
  const auto shownHotSpot = [&] { return window.cursor().hotSpot(); };

  GivenFrames given(window);
  ASSERT_TRUE(pointer.ReplaceArrow(ani));
  EXPECT_TRUE(pointer.Animating());
  EXPECT_EQ(shownFrame(), 2);
  EXPECT_EQ(shownHotSpot(), QPoint(3, 4));
  // Six steps, however long a busy machine makes them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return given.frames.size() >= 7; }, 30000)) << "six steps";
  const QList<int> seen = given.frames.mid(0, 7);
  EXPECT_EQ(seen, (QList<int>{2, 0, 1, 2, 0, 1, 2}));
  for (qsizetype i = 0; i < seen.size(); ++i)
    EXPECT_EQ(given.hotSpots[i], QPoint(seen[i] + 1, seen[i] + 2)) << "step " << i;
  // The text box keeps its I-beam through the steps.
  EXPECT_EQ(box.cursor().shape(), Qt::IBeamCursor);

  // A still pointer chosen next stops the steps, and so does the arrow.
  ASSERT_TRUE(pointer.ReplaceArrow(WriteFile(QStringLiteral("still.cur"), Frame(1))));
  EXPECT_FALSE(pointer.Animating());
  EXPECT_EQ(shownFrame(), 1);
  QTest::qWait(100);
  EXPECT_EQ(shownFrame(), 1);
  ASSERT_TRUE(pointer.ReplaceArrow(ani));
  EXPECT_TRUE(pointer.Animating());
  pointer.RestoreArrow();
  EXPECT_FALSE(pointer.Animating());
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  QTest::qWait(100);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace platform
