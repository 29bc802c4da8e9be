// The picture decoder: a process of its own that the program starts for
// every picture file but a metafile, so that a file whose reading runs on
// (a small GIF may name a frame of billions of pixels, a format a user's
// Qt reads may loop) costs a refused picture, never the window's time or a
// core after the refusal.
//
//   ladovir-picture-decoder 0 0 BYTES < file > pixels
//
// Reads the picture from the start of its standard input (a regular file or
// a file in memory: the content decides the format) and writes it at its
// own size as the metafile decoders do: width and height as two 32-bit
// numbers, then its premultiplied ARGB pixels, in this machine's byte order.
// BYTES bounds the pixels. Exits with 1 on a file it cannot read or a
// picture past the bound, 2 on wrong arguments.

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/qt/decoders/DecoderOutput.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], "0") != 0 || std::strcmp(argv[2], "0") != 0) return 2;
  const qint64 maxBytes = std::atoll(argv[3]);
  if (maxBytes <= 0) return 2;
  // Qt's picture formats are plugins, found through the application.
  QCoreApplication application(argc, argv);
  // No picture past the bound is made at all.
  QImageReader::setAllocationLimit(static_cast<int>(std::max<qint64>(1, maxBytes >> 20)));
  QFile file;
  if (!file.open(STDIN_FILENO, QIODevice::ReadOnly) || !file.seek(0)) return 1;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) return 1;
  image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qint64 width = image.width(), height = image.height();
  if (4 * width * height > maxBytes) return 1;
  if (!platform::decoders::WriteSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) return 1;
  for (int y = 0; y < image.height(); ++y)
    if (!platform::decoders::WriteAll(image.constScanLine(y), static_cast<std::size_t>(4 * width))) return 1;
  return 0;
}
