#pragma once
// The pixels of a large picture in memory of their own, in the system's
// large pages (2 MB) where it allows them: the picture decoder reads a
// photograph into them, a process just started whose every page is new. In
// small pages each of a photograph's thousands of pages would be a fault of
// its own, which costs many times the writing of the page.

#include <sys/mman.h>

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>

namespace platform::decoders {

// A picture of `size` in `format` (of 32 bits a pixel, its lines one after
// the other), its pixels not yet set: in memory of its own, which goes
// with its last copy, in large pages when it fills one at least; any other
// as QImage makes it. A null image when there is no memory for it.
inline QImage PictureInLargePages(QSize size, QImage::Format format) {
  constexpr std::size_t Large = std::size_t{2} << 20;
  if (size.isEmpty()) return {};
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(size.width()) * size.height();
  if (bytes < Large) return QImage(size, format);
  const std::size_t length = (bytes + Large - 1) / Large * Large;
  // Mapped a large page longer, and cut to start where one starts.
  void* mapped = mmap(nullptr, length + Large, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return {};
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + Large - 1) / Large * Large;
  if (aligned > start) munmap(mapped, aligned - start);
  if (const std::uintptr_t end = start + length + Large; end > aligned + length)
    munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  auto* first = reinterpret_cast<uchar*>(aligned);
  // Only advice: where the system keeps small pages the picture works the same.
  madvise(first, length, MADV_HUGEPAGE);
  struct Mapping {
    void* at;
    std::size_t length;
  };
  auto* held = new Mapping{first, length};
  return QImage(
      first, size.width(), size.height(), 4 * static_cast<qsizetype>(size.width()), format,
      [](void* mapping) {
        auto* m = static_cast<Mapping*>(mapping);
        munmap(m->at, m->length);
        delete m;
      },
      held);
}

}  // namespace platform::decoders
