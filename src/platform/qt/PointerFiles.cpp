#include "platform/qt/PointerFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QRect>
#include <QtEndian>
#include <algorithm>

#include "storage/RegularFile.h"

namespace platform {
namespace {

quint16 Word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

quint32 DoubleWord(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

bool HasTag(const QByteArray& bytes, qsizetype at, const char (&tag)[5]) {
  return at + 4 <= bytes.size() && bytes.mid(at, 4) == QByteArray(tag, 4);
}

// Calls visit(tag offset, data offset, data size) for each chunk in
// [begin, end) until it returns true; chunks are padded to even sizes.
template <class Visit>
void ForEachChunk(const QByteArray& bytes, qsizetype begin, qsizetype end, Visit visit) {
  qsizetype at = begin;
  while (at + 8 <= end) {
    const qsizetype size = DoubleWord(bytes, at + 4);
    const qsizetype data = at + 8;
    if (size > end - data) return;  // a truncated file: nothing past this is trustworthy
    if (visit(at, data, size)) return;
    at = data + size + (size & 1);
  }
}

std::optional<QImage> ReadImage(const QByteArray& bytes, const QByteArray& format = {}) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

}  // namespace

std::optional<QPoint> CursorHotSpot(const QByteArray& file) {
  constexpr qsizetype headerAndFirstEntry = 6 + 16;
  if (file.size() < headerAndFirstEntry) return std::nullopt;
  if (Word(file, 0) != 0 || Word(file, 2) != 2 || Word(file, 4) == 0) return std::nullopt;
  return QPoint(Word(file, 6 + 4), Word(file, 6 + 6));
}

QByteArray FirstAnimatedCursorFrame(const QByteArray& file) {
  if (!HasTag(file, 0, "RIFF") || !HasTag(file, 8, "ACON")) return {};
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype{DoubleWord(file, 4)});
  QByteArray frame;
  ForEachChunk(file, 12, end, [&](qsizetype tag, qsizetype data, qsizetype size) {
    if (!HasTag(file, tag, "LIST") || size < 4 || !HasTag(file, data, "fram")) return false;
    ForEachChunk(file, data + 4, data + size, [&](qsizetype inner, qsizetype innerData, qsizetype innerSize) {
      if (!HasTag(file, inner, "icon")) return false;
      frame = file.mid(innerData, innerSize);
      return true;
    });
    return true;
  });
  return frame;
}

std::optional<QCursor> LoadPointerFile(const QString& path) {
  QByteArray bytes;
  try {
    bytes = storage::ReadRegularFile(path, MaxPointerFileBytes);
  } catch (const storage::FileError&) {
    return std::nullopt;
  }

  const QByteArray frame = FirstAnimatedCursorFrame(bytes);
  if (!frame.isEmpty()) bytes = frame;

  // Cursor and icon files are named by their header, whatever the suffix.
  const std::optional<QPoint> hotSpot = CursorHotSpot(bytes);
  const bool iconHeader = bytes.size() >= 6 && Word(bytes, 0) == 0 && (Word(bytes, 2) == 1 || Word(bytes, 2) == 2);
  const std::optional<QImage> image = ReadImage(bytes, iconHeader ? QByteArray("ico") : QByteArray());
  if (!image) return std::nullopt;

  QPoint spot = hotSpot.value_or(QPoint(0, 0));
  if (!QRect(QPoint(0, 0), image->size()).contains(spot)) spot = QPoint(0, 0);
  return QCursor(QPixmap::fromImage(*image), spot.x(), spot.y());
}

}  // namespace platform
