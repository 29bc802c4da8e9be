/*
 * Runs a decoder from its arguments to its exit code. The whole metafile is gathered in memory,
 * identified and drawn through the function passed in. Output starts only after the drawing has
 * succeeded, so a refused file writes nothing.
 */
#include "platform/qt/decoders/metafile/DecoderMain.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/decoders/DecoderOutput.h"

namespace platform::metafile {

namespace {

// The metafile, no larger than `maxBytes`: the program refuses larger ones
// before.
bool ReadAll(std::vector<unsigned char>& bytes, std::int64_t maxBytes) {
  unsigned char chunk[65536];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0) return false;
    // Checked before the chunk is added, so the buffer never exceeds the bound; a file of exactly
    // maxBytes passes.
    if (static_cast<std::int64_t>(bytes.size()) + n > maxBytes) return false;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

}  // namespace

int DecoderMain(int argc, char** argv, Kind drawn, Draw draw) {
  if (argc != 4) return 2;
  const Size asked{std::atoi(argv[1]), std::atoi(argv[2])};
  const std::int64_t maxBytes = std::atoll(argv[3]);
  if (maxBytes <= 0) return 2;
  std::vector<unsigned char> bytes;
  if (!ReadAll(bytes, maxBytes)) return 1;
  Kind kind = KindOf(bytes.data(), bytes.size());
  if (kind == Kind::PlainWmf) kind = Kind::PlaceableWmf;
  Pixels pixels;
  // The kind is compared first: a match means the header is complete, which DrawEmf relies on when
  // it reads header fields.
  if (kind != drawn || !draw(bytes, asked, maxBytes, pixels)) return 1;
  if (!decoders::WriteSize(static_cast<std::uint32_t>(pixels.size.width),
                           static_cast<std::uint32_t>(pixels.size.height)) ||
      !decoders::WriteAll(pixels.argb.data(), pixels.argb.size() * 4))
    return 1;
  return 0;
}

}  // namespace platform::metafile
