#include "platform/qt/decoders/PictureDecoding.h"

#include <QImageReader>
#include <algorithm>

namespace platform {

namespace {

// Of the processor's time: the decoder's start and a small picture's
// reading take a fraction of this; a larger picture a second per 16 million
// pixels more, several times what a photograph's reading takes.
constexpr std::chrono::milliseconds SmallPictureTime{2000};
constexpr qint64 PixelsPerSecond = qint64{16} * 1024 * 1024;
// On a busy machine the decoder gets a share of a core: the wall's clock
// waits for several times its processor's time before it stops a decoder
// that gets none.
constexpr int WallPerProcessor = 5;
// Of a picture's side: the bound of its pixels is the one that counts.
constexpr int LongestSide = 1 << 20;

QString PictureDecoderPath() { return DecoderPath(QStringLiteral(LADOVIR_PICTURE_DECODER)); }

}  // namespace

DecoderLimits PictureLimits(QSize claimed) {
  DecoderLimits limits;
  limits.side = LongestSide;
  const qint64 largest = (limits.output - DecoderLimits::Header) / 4;
  const qint64 pixels = claimed.isValid() ? std::min(qint64{claimed.width()} * claimed.height(), largest) : largest;
  limits.processor = SmallPictureTime + std::chrono::milliseconds(pixels * 1000 / PixelsPerSecond);
  limits.time = WallPerProcessor * limits.processor;
  return limits;
}

QImage ReadPictureApart(QFile& file) {
  // Only the header is read here, for the size it claims.
  file.seek(0);
  QImageReader header(&file);
  header.setDecideFormatFromContent(true);
  return RunDecoder(PictureDecoderPath(), file.handle(), {}, PictureLimits(header.size()));
}

QImage ReadPictureApart(const QByteArray& file, QSize claimed) {
  return RunDecoder(PictureDecoderPath(), file, {}, PictureLimits(claimed));
}

}  // namespace platform
