// The metafile decoder: a process of its own that the program starts for
// every metafile it shows, so that a file that crashes or loops the old C
// parsers behind it costs the program a refused picture, never itself.
//
//   ladovir-metafile-decoder WIDTH HEIGHT < file > pixels
//
// Reads the metafile on its standard input and writes the picture drawn at
// WIDTH x HEIGHT pixels (0 0: at its own size) as its width and height, two
// 32-bit numbers, and its premultiplied ARGB pixels, in this machine's byte
// order. Exits with 1 on a file it cannot draw, 2 on wrong arguments.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/qt/metafile/Drawing.h"

namespace {

using namespace platform::metafile;

// The largest metafile read: the program refuses larger ones before.
constexpr std::size_t MaxFileBytes = 256u * 1024 * 1024;

bool ReadAll(std::vector<unsigned char>& bytes) {
  unsigned char chunk[65536];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0) return false;
    if (bytes.size() + static_cast<std::size_t>(n) > MaxFileBytes) return false;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

bool WriteAll(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const Size asked{std::atoi(argv[1]), std::atoi(argv[2])};
  std::vector<unsigned char> bytes;
  if (!ReadAll(bytes)) return 1;
  const Kind kind = KindOf(bytes.data(), bytes.size());
  Pixels pixels;
  const bool drawn = kind == Kind::Emf                                      ? DrawEmf(bytes, asked, pixels)
                     : kind == Kind::PlaceableWmf || kind == Kind::PlainWmf ? DrawWmf(bytes, asked, pixels)
                                                                            : false;
  if (!drawn) return 1;
  const std::uint32_t header[2] = {static_cast<std::uint32_t>(pixels.size.width),
                                   static_cast<std::uint32_t>(pixels.size.height)};
  if (!WriteAll(header, sizeof header) || !WriteAll(pixels.argb.data(), pixels.argb.size() * 4)) return 1;
  return 0;
}
