#pragma once
// What kind of Windows metafile a file's first bytes begin, and the size it
// gives itself, read from its header alone. Shared by the picture reader,
// which picks metafiles by content, and the decoder it starts.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::metafile {

enum class Kind { None, PlaceableWmf, PlainWmf, Emf };

// The largest picture a metafile is drawn as, in pixels of a side, the
// side of the largest picture the program reads; in bytes of its pixels,
// that picture's (storage/PictureLimit.h), which the program tells its
// decoders.
constexpr int MaxSide = 16384;

inline std::uint16_t Word(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t Dword(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline std::int32_t Long(const unsigned char* p) { return static_cast<std::int32_t>(Dword(p)); }
inline std::int16_t Short(const unsigned char* p) { return static_cast<std::int16_t>(Word(p)); }

constexpr std::size_t PlaceableHeaderSize = 22;
constexpr std::size_t WmfHeaderSize = 18;
constexpr std::size_t EmfHeaderSize = 88;

// The kind, decided by the signatures: the placeable header's key, the
// plain header's type, size and version, the EMF header's record type and
// " EMF" signature.
inline Kind KindOf(const unsigned char* bytes, std::size_t size) {
  if (size >= PlaceableHeaderSize + WmfHeaderSize && Dword(bytes) == 0x9AC6CDD7u) return Kind::PlaceableWmf;
  if (size >= EmfHeaderSize && Dword(bytes) == 1 && Dword(bytes + 40) == 0x464D4520u) return Kind::Emf;
  if (size >= WmfHeaderSize && (Word(bytes) == 1 || Word(bytes) == 2) && Word(bytes + 2) == 9 &&
      (Word(bytes + 4) == 0x0300 || Word(bytes + 4) == 0x0100))
    return Kind::PlainWmf;
  return Kind::None;
}

struct Size {
  int width = 0;
  int height = 0;
};

// A size measured in fractions of a pixel, made whole: a side past the
// limit (or none at all, NaN) stays past it, to be refused rather than
// wrapped.
inline Size SizeOf(double width, double height) {
  const auto side = [](double length) {
    if (length < 0) length = -length;
    return length < MaxSide + 0.5 ? static_cast<int>(length + 0.5) : MaxSide + 1;
  };
  return {side(width), side(height)};
}

// The size a metafile gives itself in its header, at 96 dots per inch: a
// placeable WMF's bounding box at its units per inch, an EMF's frame in
// hundredths of a millimetre. Zero for a plain WMF, whose size only its
// records tell, and for a header that gives no size.
inline Size HeaderSize(Kind kind, const unsigned char* bytes) {
  double width = 0, height = 0;
  if (kind == Kind::PlaceableWmf) {
    const int inch = Word(bytes + 14);
    if (inch == 0) return {};
    width = (Short(bytes + 10) - Short(bytes + 6)) * 96.0 / inch;
    height = (Short(bytes + 12) - Short(bytes + 8)) * 96.0 / inch;
  } else if (kind == Kind::Emf) {
    width = (static_cast<double>(Long(bytes + 32)) - Long(bytes + 24)) * 96.0 / 2540.0;
    height = (static_cast<double>(Long(bytes + 36)) - Long(bytes + 28)) * 96.0 / 2540.0;
  }
  if (width < 0) width = -width;
  if (height < 0) height = -height;
  return {static_cast<int>(width + 0.5), static_cast<int>(height + 0.5)};
}

// A size the picture can be drawn at: some area, no side past the limit,
// its pixels within `maxBytes`.
inline bool Drawable(std::int64_t width, std::int64_t height, std::int64_t maxBytes) {
  return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && 4 * width * height <= maxBytes;
}
inline bool Drawable(Size size, std::int64_t maxBytes) { return Drawable(size.width, size.height, maxBytes); }

}  // namespace platform::metafile
