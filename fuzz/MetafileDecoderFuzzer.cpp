// The metafile road: the header reading that picks and sizes a metafile by
// content, and the decoder's drawing through libwmf, libemf2svg and librsvg,
// over any bytes. The program runs the drawing in a process of its own; a
// crash found here is one that process takes instead of the program.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/qt/decoders/metafile/Drawing.h"

// libwmf keeps the raster it drew on with no call to give it back; the
// decoder draws one metafile a process, whose end gives it back.
extern "C" const char* __lsan_default_suppressions() { return "leak:libwmf-0.2.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform::metafile;
  std::vector<unsigned char> bytes(data, data + size);
  const Kind kind = KindOf(bytes.data(), bytes.size());
  if (kind == Kind::None) return 0;
  const Size own = HeaderSize(kind, bytes.data());
  // Small, so that the fuzzer spends its time in the parsers, not the pixels:
  // the bound is the picture asked for.
  constexpr std::int64_t Side = 64, Bound = Side * Side * 4;
  (void)Drawable(own, Bound);
  Pixels pixels;
  if (kind == Kind::Emf)
    DrawEmf(bytes, {Side, Side}, Bound, pixels);
  else
    DrawWmf(bytes, {Side, Side}, Bound, pixels);
  return 0;
}
