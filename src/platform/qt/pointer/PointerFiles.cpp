#include "platform/qt/pointer/PointerFiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/qt/decoders/PictureDecoding.h"
#include "storage/RegularFile.h"

namespace platform {
namespace {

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
    if (size > end - data) return;  // a truncated file: nothing past this is trustworthy
    visit(at, data, size);
    at = data + size + (size & 1);
  }
}

bool IconOrCursorHeader(const QByteArray& bytes) {
  return bytes.size() >= 6 && Word(bytes, 0) == 0 && (Word(bytes, 2) == 1 || Word(bytes, 2) == 2);
}

qint32 SignedDoubleWord(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// The size the picture Qt reads from a cursor or icon file (the first of its
// directory) claims in its own header: a PNG's, else the bitmap's, whose
// height counts the mask too. Invalid when the entry points outside the file.
QSize ClaimedIconSize(const QByteArray& bytes) {
  constexpr qsizetype entry = 6, entrySize = 16;
  if (bytes.size() < entry + entrySize) return {};
  const qsizetype at = DoubleWord(bytes, entry + 12);
  constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
  constexpr qsizetype pngHeader = 8 + 8 + 8;  // the signature, IHDR's length and tag, width and height
  if (at + pngHeader <= bytes.size() && bytes.mid(at, 8) == QByteArray(pngSignature, 8)) {
    const auto width = qFromBigEndian<quint32>(bytes.constData() + at + 16);
    const auto height = qFromBigEndian<quint32>(bytes.constData() + at + 20);
    return QSize(static_cast<int>(std::min<quint32>(width, INT_MAX)),
                 static_cast<int>(std::min<quint32>(height, INT_MAX)));
  }
  constexpr qsizetype coreHeader = 12, infoHeader = 16;
  if (at + coreHeader > bytes.size()) return {};
  if (DoubleWord(bytes, at) == coreHeader) return QSize(Word(bytes, at + 4), Word(bytes, at + 6) / 2);
  if (at + infoHeader > bytes.size()) return {};
  const qint64 width = SignedDoubleWord(bytes, at + 4), height = SignedDoubleWord(bytes, at + 8);
  return QSize(static_cast<int>(std::min<qint64>(std::abs(width), INT_MAX)),
               static_cast<int>(std::min<qint64>(std::abs(height) / 2, INT_MAX)));
}

qint64 Pixels(QSize size) { return qint64{size.width()} * size.height(); }

bool WithinSide(QSize size) {
  return size.isValid() && size.width() <= MaxPointerSide && size.height() <= MaxPointerSide;
}

// One still picture with its hot spot, kept inside the picture. A picture
// larger than a pointer can be, or than the pixels left to the file, is
// refused before it is decoded: its header tells its size. `pixelsLeft`
// loses the picture's pixels.
std::optional<PointerStep> ReadStill(const QByteArray& bytes, bool iconOnly, qint64& pixelsLeft) {
  // Cursor and icon files are named by their header, whatever the suffix.
  const bool icon = IconOrCursorHeader(bytes);
  if (iconOnly && !icon) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, icon ? QByteArray("ico") : QByteArray());
  // The picture is bounded by the size its header tells, so a picture whose
  // reader cannot tell it beforehand is refused. Qt's allocation limit is
  // no bound here: it is the whole process's, and a pointer's bound set
  // there would refuse every background and slide read after it, some on
  // another thread while this one reads.
  const QSize claimed = icon ? ClaimedIconSize(bytes) : reader.size();
  if (!WithinSide(claimed)) return std::nullopt;
  const qint64 counted = Pixels(claimed);
  if ((pixelsLeft -= counted) < 0) return std::nullopt;
  // A cursor or icon file is read here: its pictures are bitmaps and PNGs,
  // read in a time their sizes bound. Any other picture may take any time,
  // whatever size it claims, and is read apart (PictureDecoding.h).
  QImage image = icon ? reader.read() : ReadPictureApart(bytes, claimed);
  if (image.isNull() || !WithinSide(image.size())) return std::nullopt;
  // The picture decoded is what counts, should it be larger than it said.
  if (Pixels(image.size()) > counted && (pixelsLeft -= Pixels(image.size()) - counted) < 0) return std::nullopt;
  QPoint spot = CursorHotSpot(bytes).value_or(QPoint(0, 0));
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
  const qsizetype end = std::min<qsizetype>(file.size(), 8 + qsizetype{DoubleWord(file, 4)});
  ForEachChunk(file, 12, end, [&](qsizetype tag, qsizetype data, qsizetype size) {
    if (HasTag(file, tag, "anih")) parts.header = file.mid(data, size);
    if (HasTag(file, tag, "rate")) parts.rates = file.mid(data, size);
    if (HasTag(file, tag, "seq ")) parts.sequence = file.mid(data, size);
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
  if (!(flags & framesAreIcons) || parts.frames.size() < qsizetype{frames}) return std::nullopt;
  const qsizetype listSize = qsizetype{steps} * 4;
  if (!parts.rates.isEmpty() && parts.rates.size() < listSize) return std::nullopt;
  if (!parts.sequence.isEmpty() && parts.sequence.size() < listSize) return std::nullopt;

  QList<PointerStep> pictures;
  qint64 pixelsLeft = MaxPointerPixels;
  for (quint32 frame = 0; frame < frames; ++frame) {
    std::optional<PointerStep> picture = ReadStill(parts.frames[frame], true, pixelsLeft);
    if (!picture) return std::nullopt;
    pictures.append(*picture);
  }
  PointerSteps result;
  for (quint32 step = 0; step < steps; ++step) {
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
  return QPoint(Word(file, 6 + 4), Word(file, 6 + 6));
}

std::optional<PointerSteps> ReadPointerSteps(const QByteArray& bytes) {
  if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "ACON")) return ReadAnimated(bytes);
  qint64 pixelsLeft = MaxPointerPixels;
  std::optional<PointerStep> still = ReadStill(bytes, false, pixelsLeft);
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
