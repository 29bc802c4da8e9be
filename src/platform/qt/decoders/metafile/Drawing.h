#pragma once
// A metafile drawn as pixels: 32-bit premultiplied ARGB in this machine's
// byte order, a row after another.

#include <cstdint>
#include <vector>

#include "platform/qt/decoders/MetafileKind.h"

namespace platform::metafile {

struct Pixels {
  Size size;
  std::vector<std::uint32_t> argb;
};

// Each draws the metafile at `size`, or at its own size when `size` is
// empty, and fails (false) on a file its library cannot read or a size
// that cannot be drawn, its pixels more than `maxBytes`.
bool DrawWmf(std::vector<unsigned char>& bytes, Size size, std::int64_t maxBytes, Pixels& out);
bool DrawEmf(std::vector<unsigned char>& bytes, Size size, std::int64_t maxBytes, Pixels& out);

}  // namespace platform::metafile
