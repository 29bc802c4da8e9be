#pragma once
// The largest picture the program reads, one bound for its file and for its
// pixels, the program's own figure: the toolkit reads no larger picture
// file and takes no larger picture; the metafile reader takes no larger
// file, asks no larger picture of its decoders and tells them the bound, so
// that they neither read nor draw past it; the picture decoder is told it
// too. Qt's picture reader is told how much it may allocate from it
// (`ReaderAllocationMegabytes`), so that Qt refuses nothing the bound admits.

#include <QtGlobal>

namespace storage {

// In bytes of premultiplied ARGB pixels, 4 a pixel: 1 GiB, 268 million
// pixels, a square of 16384 (the largest side a metafile is drawn at). It
// takes the largest photographs cameras and phones make, 45 megapixels of
// a full-frame camera (8256 x 5504), 108 of a phone (12000 x 9000) and 200
// (16320 x 12240), with room to spare. Measured on a busy machine, a JPEG
// of 108 megapixels takes a decoder under half a second of its processor,
// one at the bound 1 to 4 s, a PNG at the bound 4 s (8 bits a channel) to
// 21 s (16 bits), and the window holds the pixels once, mapped from what
// the decoder wrote. What a file claims past it is refused unread.
constexpr qint64 LargestPicture = qint64{1} << 30;

// Whether a picture of `width` x `height` pixels is within `bound` bytes of
// ARGB pixels.
constexpr bool WithinBound(qint64 width, qint64 height, qint64 bound = LargestPicture) {
  return width > 0 && height > 0 && width <= bound / 4 / height;
}

// What Qt's picture reader may allocate for a picture within `bound`, in
// the megabytes it counts: it reads a picture in the file's own depth
// before the program converts it, at most 8 bytes a pixel (a PNG of 16 bits
// a channel), twice the pixels the program keeps.
constexpr int ReaderAllocationMegabytes(qint64 bound = LargestPicture) {
  constexpr qint64 WidestPixelRead = 8;
  return static_cast<int>(qMax<qint64>(1, bound / 4 * WidestPixelRead >> 20));
}

}  // namespace storage
