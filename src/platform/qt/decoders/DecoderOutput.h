#pragma once
// What a decoder program writes on its standard output for the program
// (DecoderProcess.h reads it): the picture's width and height as two 32-bit
// numbers, then its premultiplied ARGB pixels, in this machine's byte order.
// Used by the decoder programs alone: plain C++, no Qt.

#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace platform::decoders {

// All of `size` bytes; false once the output takes no more.
inline bool WriteAll(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The picture's size, before its pixels.
inline bool WriteSize(std::uint32_t width, std::uint32_t height) {
  const std::uint32_t size[2] = {width, height};
  return WriteAll(size, sizeof size);
}

}  // namespace platform::decoders
