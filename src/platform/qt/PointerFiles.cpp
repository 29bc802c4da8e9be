/*
 * Turns the bytes of a pointer file into steps, each a premultiplied picture with a hot spot and a
 * time in jiffies. ReadPointerSteps chooses the path: a RIFF file of form ACON is split into
 * chunks by TakeApart and put together by ReadAnimated, while anything else becomes a single still
 * step. Both paths decode pictures through ReadStill. Failure travels up as an empty optional, and
 * one bad frame or step refuses the whole animation.
 */
#include "platform/qt/PointerFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QRect>
#include <QtEndian>
#include <algorithm>

#include "storage/RegularFile.h"

namespace platform {
namespace {

// Neither this nor DoubleWord checks bounds: callers make sure the bytes are there first.
quint16 Word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

quint32 DoubleWord(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

bool HasTag(const QByteArray& bytes, qsizetype at, const char (&tag)[5]) {
  return at + 4 <= bytes.size() && bytes.mid(at, 4) == QByteArray(tag, 4);
}

// Calls visit(tag offset, data offset, data size) for each chunk in
// [begin, end); chunks are padded to even sizes.
template <class Visit>
void ForEachChunk(const QByteArray& bytes, qsizetype begin, qsizetype end, Visit visit) {
  qsizetype at = begin;
  while (at + 8 <= end) {
    const qsizetype size = DoubleWord(bytes, at + 4);
    const qsizetype data = at + 8;
    // Compared by subtraction, which cannot overflow: the loop condition keeps data at or below
    // end.
    if (size > end - data) return;  // a truncated file: nothing past this is trustworthy
    visit(at, data, size);
    // An odd size is followed by one pad byte: a chunk at 12 with 5 bytes has its data at 20 and
    // the next chunk at 26.
    at = data + size + (size & 1);
  }
}

bool IconOrCursorHeader(const QByteArray& bytes) {
  return bytes.size() >= 6 && Word(bytes, 0) == 0 && (Word(bytes, 2) == 1 || Word(bytes, 2) == 2);
}

// One still picture with its hot spot, kept inside the picture.
std::optional<PointerStep> ReadStill(const QByteArray& bytes, bool iconOnly) {
  // Cursor and icon files are named by their header, whatever the suffix.
  const bool icon = IconOrCursorHeader(bytes);
  if (iconOnly && !icon) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The ico reader is named for both kinds; with an empty format the reader works it out itself.
  QImageReader reader(&buffer, icon ? QByteArray("ico") : QByteArray());
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  QPoint spot = CursorHotSpot(bytes).value_or(QPoint(0, 0));
  // In a picture 32 wide, x may be 0 to 31; a spot outside falls back to the top left corner.
  if (!QRect(QPoint(0, 0), image.size()).contains(spot)) spot = QPoint(0, 0);
  return PointerStep{image.convertToFormat(QImage::Format_ARGB32_Premultiplied), spot, 0};
}

// The parts of an animated cursor, as found.
struct AnimatedParts {
  QByteArray header, rates, sequence;
  QList<QByteArray> frames;
};

AnimatedParts TakeApart(const QByteArray& file) {
  AnimatedParts parts;
  // Reads the size at 4 unchecked, so the file must already have passed the RIFF and ACON tests.
  // That size counts from byte 8, and the smaller end wins when the file is cut short.
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype{DoubleWord(file, 4)});
  ForEachChunk(file, 12, end, [&](qsizetype tag, qsizetype data, qsizetype size) {
    if (HasTag(file, tag, "anih")) parts.header = file.mid(data, size);
    if (HasTag(file, tag, "rate")) parts.rates = file.mid(data, size);
    if (HasTag(file, tag, "seq ")) parts.sequence = file.mid(data, size);
    // The list's own four-letter type comes before its chunks, hence the minimum size and the
    // start at data + 4.
    if (!HasTag(file, tag, "LIST") || size < 4 || !HasTag(file, data, "fram")) return;
    ForEachChunk(file, data + 4, data + size, [&](qsizetype inner, qsizetype innerData, qsizetype innerSize) {
      if (HasTag(file, inner, "icon")) parts.frames.append(file.mid(innerData, innerSize));
    });
  });
  return parts;
}

std::optional<PointerSteps> ReadAnimated(const QByteArray& file) {
  const AnimatedParts parts = TakeApart(file);
  constexpr qsizetype headerSize = 36;
  constexpr quint32 framesAreIcons = 1;
  if (parts.header.size() < headerSize) return std::nullopt;
  const quint32 frames = DoubleWord(parts.header, 4);
  const quint32 steps = DoubleWord(parts.header, 8);
  const quint32 displayRate = DoubleWord(parts.header, 28);
  const quint32 flags = DoubleWord(parts.header, 32);
  if (frames == 0 || steps == 0 || frames > MaxPointerSteps || steps > MaxPointerSteps) return std::nullopt;
  // Surplus frames are tolerated and ignored; too few are refused, which keeps the indexing below
  // in range.
  if (!(flags & framesAreIcons) || parts.frames.size() < qsizetype{frames}) return std::nullopt;
  const qsizetype listSize = qsizetype{steps} * 4;
  if (!parts.rates.isEmpty() && parts.rates.size() < listSize) return std::nullopt;
  if (!parts.sequence.isEmpty() && parts.sequence.size() < listSize) return std::nullopt;

  QList<PointerStep> pictures;
  for (quint32 frame = 0; frame < frames; ++frame) {
    // Each frame is decoded once here, however many steps show it.
    std::optional<PointerStep> picture = ReadStill(parts.frames[frame], true);
    if (!picture) return std::nullopt;
    pictures.append(*picture);
  }
  PointerSteps result;
  for (quint32 step = 0; step < steps; ++step) {
    // With 2 frames and a sequence of 0, 1, 0, three steps show the first frame twice. Without a
    // sequence the step number is the frame, so more steps than frames fails the next check.
    const quint32 frame = parts.sequence.isEmpty() ? step : DoubleWord(parts.sequence, step * 4);
    if (frame >= frames) return std::nullopt;
    PointerStep shown = pictures[frame];
    const quint32 rate = parts.rates.isEmpty() ? displayRate : DoubleWord(parts.rates, step * 4);
    // A step of no time would spin; the shortest step is one jiffy, and the
    // longest a minute.
    shown.jiffies = static_cast<int>(std::clamp<quint32>(rate, 1, 60 * JiffiesPerSecond));
    result.append(shown);
  }
  return result;
}

}  // namespace

std::optional<QPoint> CursorHotSpot(const QByteArray& file) {
  constexpr qsizetype headerAndFirstEntry = 6 + 16;
  if (file.size() < headerAndFirstEntry) return std::nullopt;
  if (Word(file, 0) != 0 || Word(file, 2) != 2 || Word(file, 4) == 0) return std::nullopt;
  // The first entry starts at 6, so the hot spot lies at bytes 10 and 12. Icons keep other values
  // there, which is why type 1 is turned away above.
  return QPoint(Word(file, 6 + 4), Word(file, 6 + 6));
}

std::optional<PointerSteps> ReadPointerSteps(const QByteArray& bytes) {
  if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "ACON")) return ReadAnimated(bytes);
  std::optional<PointerStep> still = ReadStill(bytes, false);
  if (!still) return std::nullopt;
  return PointerSteps{*still};
}

std::optional<PointerSteps> LoadPointerFile(const QString& path) {
  try {
    return ReadPointerSteps(storage::ReadRegularFile(path, MaxPointerFileBytes));
  } catch (const storage::FileError&) {
    return std::nullopt;
  }
}

}  // namespace platform
