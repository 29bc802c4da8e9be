#pragma once
// Pointer files made by the tests: a cursor file of a picture with its hot
// spot, and an animated cursor (a RIFF "ACON" container) assembled from its
// parts, so that a test can leave out or spoil any one of them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <optional>

namespace support {

// A 32-pixel arrow of one colour on a transparent ground.
QImage ArrowPicture(const QColor& colour);

// A cursor file of the picture, with the hot spot in its directory entry.
QByteArray CursorFileBytes(const QImage& picture, QPoint hotSpot);

// A cursor file whose one image is the picture stored as a PNG, as large
// pointers are kept; its directory entry says 256 for a larger side, the
// most it can say.
QByteArray PngCursorFileBytes(const QImage& picture, QPoint hotSpot);

// A picture of the given size that a PNG holds in a few kilobytes, however
// large it is.
QImage PlainPicture(QSize size);

// The parts of an animated cursor. The header's frame and step counts are
// those of the lists unless given; no sequence or rates leaves the chunk out.
struct AnimatedCursor {
  AnimatedCursor(QList<QByteArray> frameFiles, QList<quint32> sequenceOfSteps = {}, QList<quint32> ratesOfSteps = {},
                 quint32 rate = 10)
      : frames(std::move(frameFiles)),
        sequence(std::move(sequenceOfSteps)),
        rates(std::move(ratesOfSteps)),
        displayRate(rate) {}
  QList<QByteArray> frames;
  QList<quint32> sequence;
  QList<quint32> rates;
  quint32 displayRate = 10;
  quint32 flags = 1;  // the frames are icon or cursor files
  std::optional<quint32> framesInHeader;
  std::optional<quint32> stepsInHeader;
};
QByteArray AnimatedCursorBytes(const AnimatedCursor& parts);

// Writes bytes into the test's folder; the path.
QString WriteTestFile(const QString& name, const QByteArray& bytes);

}  // namespace support
