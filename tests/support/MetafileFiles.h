#pragma once
// Windows metafiles made byte by byte for the tests, each drawing the same
// picture: its left half red, its right half blue, 96 x 48 pixels at 96
// dots per inch (the plain WMF, which gives no size of its own, is as large
// as its records draw: 1440 x 720 logical units). The clipped EMF draws one
// red rectangle over the whole picture of which its clip region keeps the
// left half; the right half stays clear.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace support::metafiles {

QByteArray PlaceableWmf();
QByteArray PlainWmf();
QByteArray Emf();
// EMF+ records (the header, filled rectangles, the end) in comments, and
// the same drawing as EMF records for the readers that skip them.
QByteArray EmfPlusDual();
QByteArray ClippedEmf();
// A header and the end, nothing drawn between.
QByteArray EmptyEmf();
// An EMF whose frame is `side` pixels square; it draws the two halves.
QByteArray EmfOfSide(int side);
// A drawing of many records: `count` rectangles of changing colours over
// the two halves, for the benchmark.
QByteArray BusyWmf(int count);
QByteArray BusyEmf(int count);
// A placeable WMF of 1920 x 960 pixels that fills the whole picture `count`
// times: enough of them keep its decoder busy past its time.
QByteArray SlowWmf(int count);
// An EMF that holds a photograph: one stretched device-independent bitmap
// of the picture's 24-bit pixels, its frame the photograph's size.
QByteArray PhotoEmf(const QImage& photo);

// Writes `bytes` as `name` in the test's folder and gives its path.
QString Saved(const QString& name, const QByteArray& bytes);

}  // namespace support::metafiles
