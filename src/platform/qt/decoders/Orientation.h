#pragma once
// A photograph the way up its camera stood. A phone or a camera stores the
// picture as its sensor saw it and says in the file (a JPEG's orientation
// tag) how to turn and mirror it to be seen upright. Qt's reader tells the
// turn (QImageReader::transformation()) and, unasked, leaves the pixels as
// stored: the picture decoder reads them into memory of its own
// (LargePages.h) and writes them turned, a band of lines at a time, so that
// a turned photograph costs its reading and one pass over its pixels, never
// a second picture of its size nor a second reading.

#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/qt/decoders/DecoderOutput.h"

namespace platform::decoders {

// How the shown picture's pixels lie in the stored one: the shown size,
// and, counted in pixels of the stored picture, where the shown first pixel
// is, how far one step along a shown line goes, and one shown line down.
struct ShownWalk {
  QSize shown;
  std::ptrdiff_t first = 0, along = 1, down = 0;
};

// The walk of a stored picture of `stored` pixels, `perLine` pixels from
// one line to the next, shown after `turn`: mirrored and flipped first,
// then turned a quarter clockwise, as Qt's reader turns a picture.
inline ShownWalk WalkShown(QSize stored, std::ptrdiff_t perLine, QImageIOHandler::Transformations turn) {
  const bool mirror = turn & QImageIOHandler::TransformationMirror;
  const bool flip = turn & QImageIOHandler::TransformationFlip;
  const std::ptrdiff_t right = mirror ? -1 : 1;
  const std::ptrdiff_t down = flip ? -perLine : perLine;
  const std::ptrdiff_t first = (mirror ? stored.width() - 1 : 0) + (flip ? (stored.height() - 1) * perLine : 0);
  if (!(turn & QImageIOHandler::TransformationRotate90)) return {stored, first, right, down};
  // A quarter turn clockwise: a shown line goes up a column of the stored
  // picture from its bottom, and the next shown line is the next column.
  return {stored.transposed(), first + (stored.height() - 1) * down, -down, right};
}

// Writes the picture `stored` (32 bits a pixel) as it is shown after
// `turn`, as a decoder writes a picture (DecoderOutput.h): its size, then
// its lines, made a band at a time and written one band at a time. False
// once the output takes no more.
inline bool WriteShown(const QImage& stored, QImageIOHandler::Transformations turn) {
  const ShownWalk walk = WalkShown(stored.size(), stored.bytesPerLine() / 4, turn);
  const int width = walk.shown.width(), height = walk.shown.height();
  if (!WriteSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) return false;
  // Turned a quarter, a shown line goes across the stored lines: the band
  // is made a square tile at a time, which reads a few cache lines of each
  // stored line over and over while it fills. Otherwise a shown line is a
  // stored line, and a band of a few lines stays in the cache until it is
  // written.
  const bool quarter = turn & QImageIOHandler::TransformationRotate90;
  const int lines = quarter ? 32 : 8, tile = quarter ? 32 : width;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(stored.constBits());
  std::vector<std::uint32_t> band(static_cast<std::size_t>(lines) * static_cast<std::size_t>(width));
  for (int top = 0; top < height; top += lines) {
    const int count = std::min(lines, height - top);
    for (int left = 0; left < width; left += tile) {
      const int end = std::min(width, left + tile);
      for (int y = 0; y < count; ++y) {
        std::ptrdiff_t at = walk.first + (top + y) * walk.down + left * walk.along;
        std::uint32_t* to = band.data() + static_cast<std::ptrdiff_t>(y) * width + left;
        for (int x = left; x < end; ++x, at += walk.along) *to++ = pixels[at];
      }
    }
    if (!WriteAll(band.data(), sizeof(std::uint32_t) * static_cast<std::size_t>(count) * width)) return false;
  }
  return true;
}

}  // namespace platform::decoders
