/*
 * Recognises metafiles by their first bytes and has a separate decoder process draw them. Qt asks
 * the plugin first, which makes a handler for the device; the handler then answers for kind and
 * size by peeking, so those questions leave the device where it was, and only read() consumes it.
 * The kind is worked out anew at each call. A scaled size counts only if set before read().
 */
#include "platform/qt/decoders/MetafilePictures.h"

#include <QImage>
#include <QVariant>

#include "platform/qt/decoders/DecoderProcess.h"
#include "platform/qt/decoders/MetafileKind.h"

namespace platform {

namespace {

using metafile::Kind;

// The header bytes that tell the kind and the size.
QByteArray Head(QIODevice* device) { return device ? device->peek(metafile::EmfHeaderSize) : QByteArray(); }

// A file shorter than the bytes peeked gives a shorter head; its real length goes along so that no
// signature is looked for past its end.
Kind KindOf(const QByteArray& head) {
  return metafile::KindOf(reinterpret_cast<const unsigned char*>(head.constData()),
                          static_cast<std::size_t>(head.size()));
}

}  // namespace

bool MetafileHandler::CanRead(QIODevice* device) { return KindOf(Head(device)) != Kind::None; }

bool MetafileHandler::canRead() const {
  const Kind kind = KindOf(Head(device()));
  if (kind == Kind::None) return false;
  setFormat(kind == Kind::Emf ? "emf" : "wmf");
  return true;
}

bool MetafileHandler::read(QImage* image) {
  const Kind kind = KindOf(Head(device()));
  if (kind == Kind::None) return false;
  // The file, the picture asked for and what the decoder draws, all within
  // the largest picture (DecoderLimits).
  const DecoderLimits limits;
  const qint64 largest = limits.output - DecoderLimits::Header;
  QIODevice* file = device();
  if (file->size() > largest) return false;
  const QByteArray bytes = file->readAll();  // no larger than the limit, as its size says
  // An unset size passes and leaves the metafile its own size; 0 x 0 is valid to Qt and is refused
  // here.
  if (scaledSize_.isValid() && !metafile::Drawable({scaledSize_.width(), scaledSize_.height()}, largest)) return false;
  QImage drawn = RunDecoder(MetafileDecoderPath(kind == Kind::Emf), bytes, scaledSize_, limits);
  if (drawn.isNull()) return false;
  *image = std::move(drawn);
  return true;
}

QVariant MetafileHandler::option(ImageOption option) const {
  if (option == Size) {
    const QByteArray head = Head(device());
    // A placeable box 2880 units wide at 1440 to the inch gives 2880 * 96 / 1440 = 192 pixels.
    const metafile::Size size =
        metafile::HeaderSize(KindOf(head), reinterpret_cast<const unsigned char*>(head.constData()));
    if (size.width > 0 && size.height > 0) return QSize(size.width, size.height);
    return {};
  }
  if (option == ScaledSize) return scaledSize_;
  return {};
}

void MetafileHandler::setOption(ImageOption option, const QVariant& value) {
  if (option == ScaledSize) scaledSize_ = value.toSize();
}

bool MetafileHandler::supportsOption(ImageOption option) const { return option == Size || option == ScaledSize; }

QImageIOPlugin::Capabilities MetafilePictures::capabilities(QIODevice* device, const QByteArray& format) const {
  // A format given by name is answered without touching the device.
  if (format == "wmf" || format == "emf") return CanRead;
  if (!format.isEmpty() || !device || !device->isReadable()) return {};
  return MetafileHandler::CanRead(device) ? CanRead : Capabilities();
}

QImageIOHandler* MetafilePictures::create(QIODevice* device, const QByteArray& format) const {
  auto* handler = new MetafileHandler;
  handler->setDevice(device);
  handler->setFormat(format);
  return handler;
}

}  // namespace platform
