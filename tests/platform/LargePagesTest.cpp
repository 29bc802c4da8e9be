// The memory the picture decoder reads a photograph into: every pixel of
// it there to be written and read back, its lines one after the other (the
// decoder writes them out as one block), starting where a large page
// starts; a small picture as QImage makes it.

#include "platform/qt/decoders/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::decoders {
namespace {

TEST(LargePages, HoldEveryPixelOfALargePictureInOneBlock) {
  const QSize size(1920, 1080);
  QImage image = PictureInLargePages(size, QImage::Format_RGB32);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), size);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.bytesPerLine(), 4 * size.width());
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.constBits()) % (std::uintptr_t{2} << 20), 0u);
  const uchar* first = image.constBits();
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = qRgb(x & 0xff, y & 0xff, (x + y) & 0xff);
  }
  EXPECT_EQ(image.constBits(), first) << "the picture left its own memory";
  const QImage copy = image;
  EXPECT_EQ(copy.pixel(size.width() - 1, size.height() - 1),
            qRgb((size.width() - 1) & 0xff, (size.height() - 1) & 0xff, (size.width() + size.height() - 2) & 0xff));
  EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(LargePages, LeaveASmallPictureAsQImageMakesIt) {
  const QImage image = PictureInLargePages(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(PictureInLargePages(QSize(0, 10), QImage::Format_RGB32).isNull());
}

}  // namespace
}  // namespace platform::decoders
