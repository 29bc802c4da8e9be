// Build step: writes the pixels of a picture file as the program paints
// them (32-bit premultiplied, in this machine's byte order, after the width
// and the height as two 32-bit numbers), so that the built-in wallpaper is
// unpacked at start instead of decoded.
//   ladovir_pixels_of_picture <picture file> <pixels file>

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <picture file> <pixels file>\n", argv[0]);
    return 2;
  }
  QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "%s: no picture in %s\n", argv[0], argv[1]);
    return 1;
  }
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  const quint32 size[2] = {static_cast<quint32>(image.width()), static_cast<quint32>(image.height())};
  out.write(reinterpret_cast<const char*>(size), sizeof size);
  for (int y = 0; y < image.height(); ++y)
    out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
  return out.flush() && out.error() == QFileDevice::NoError ? 0 : 1;
}
