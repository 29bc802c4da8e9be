#include "platform/qt/decoders/PictureDecoding.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <limits>
#include <optional>

#include "platform/qt/decoders/MemoryFile.h"
#include "platform/qt/decoders/ReadyDecoder.h"

namespace platform {

namespace {

// Of the processor's time: the decoder's start and a small picture's
// reading take a fraction of this; a larger picture a second per 8 million
// pixels more. A photograph takes a small part of that (a JPEG of 108
// megapixels some 0.4 s of its 15, on a busy machine); the slowest picture
// the program reads, a PNG of 16 bits a channel, some 21 s of its 34 at
// the largest picture (storage/PictureLimit.h).
constexpr std::chrono::milliseconds SmallPictureTime{2000};
constexpr qint64 PixelsPerSecond = qint64{8} * 1024 * 1024;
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

namespace {

// Starts the next decoder when the event it is posted with comes. Posted
// below every other event, it comes once the events pending are done, the
// window's paint among them.
class ReadyStarter : public QObject {
 public:
  using QObject::QObject;
  static int Type() {
    static const int type = QEvent::registerEventType();
    return type;
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != Type()) return QObject::event(e);
    KeepPictureDecoderReady();
    return true;
  }
};

// The next decoder is made ready once the window has drawn what was read:
// its start (a process, Qt and every picture plugin loaded) would compete
// with that drawing for the processor and the memory. On any thread but the
// window's, at once.
void KeepReadyOnceDrawn() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || QThread::currentThread() != application->thread()) {
    KeepPictureDecoderReady();
    return;
  }
  // Made on the window's thread, and goes with the application.
  static QPointer<ReadyStarter> starter;
  if (!starter) starter = new ReadyStarter(application);
  QCoreApplication::postEvent(starter, new QEvent(static_cast<QEvent::Type>(ReadyStarter::Type())),
                              std::numeric_limits<int>::min());
}

// The decoder kept ready reads it when one is; else a decoder started for
// it. Either way another is made ready for the next picture.
QImage ReadApart(int input, QSize claimed) {
  const DecoderLimits limits = PictureLimits(claimed);
  std::optional<QImage> image = ReadWithReadyDecoder(input, limits);
  if (!image) image = RunDecoder(PictureDecoderPath(), input, {}, limits);
  KeepReadyOnceDrawn();
  return *image;
}

}  // namespace

void KeepPictureDecoderReady() { KeepDecoderReady(PictureDecoderPath(), PictureLimits(QSize())); }

QImage ReadPictureApart(QFile& file) {
  // Only the header is read here, for the size it claims.
  file.seek(0);
  QImageReader header(&file);
  header.setDecideFormatFromContent(true);
  return ReadApart(file.handle(), header.size());
}

QImage ReadPictureApart(const QByteArray& file, QSize claimed) {
  const MemoryFile input;
  if (input.Fd() < 0 || !input.WriteAll(file)) return {};
  return ReadApart(input.Fd(), claimed);
}

}  // namespace platform
