#include "platform/qt/MetafileDecoderProcess.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The pixels the decoder writes: width and height as two 32-bit numbers,
// then premultiplied ARGB, in this machine's byte order.
QImage PictureOf(const QByteArray& output, QSize asked) {
  quint32 size[2] = {0, 0};
  if (output.size() < qsizetype(sizeof size)) return {};
  std::memcpy(size, output.constData(), sizeof size);
  const qint64 width = size[0], height = size[1];
  if (width == 0 || height == 0 || width > 65535 || height > 65535) return {};
  if (output.size() != qsizetype(sizeof size) + width * height * 4) return {};
  if (asked.isValid() && !asked.isEmpty() && (asked.width() != width || asked.height() != height)) return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  const char* pixels = output.constData() + sizeof size;
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(image.scanLine(y), pixels + qsizetype(y) * width * 4, static_cast<std::size_t>(width) * 4);
  return image;
}

}  // namespace

QImage RunMetafileDecoder(const QString& program, const QByteArray& metafile, QSize size, const DecoderLimits& limits) {
  QProcess decoder;
  decoder.setProgram(program);
  const bool own = !size.isValid() || size.isEmpty();
  decoder.setArguments({QString::number(own ? 0 : size.width()), QString::number(own ? 0 : size.height())});
  decoder.setProcessChannelMode(QProcess::SeparateChannels);
  decoder.setStandardErrorFile(QProcess::nullDevice());
  const rlim_t memory = static_cast<rlim_t>(limits.memory);
  const rlim_t seconds = static_cast<rlim_t>((limits.time.count() + 999) / 1000);
  // Set in the child before the decoder runs: its memory is bounded, and
  // so is its processor time should it outlive the deadline unseen.
  decoder.setChildProcessModifier([memory, seconds] {
    const rlimit space{memory, memory};
    setrlimit(RLIMIT_AS, &space);
    const rlimit processor{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
  });
  const QDeadlineTimer deadline(limits.time);
  decoder.start(QIODevice::ReadWrite);
  if (!decoder.waitForStarted(static_cast<int>(deadline.remainingTime()))) return {};
  decoder.write(metafile);
  decoder.closeWriteChannel();
  const bool windowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
  while (decoder.state() != QProcess::NotRunning) {
    if (deadline.hasExpired()) {
      decoder.kill();
      decoder.waitForFinished(-1);
      return {};
    }
    decoder.waitForFinished(windowThread ? 20 : static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
    // The window answers while the file is decoded.
    if (windowThread) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  if (decoder.exitStatus() != QProcess::NormalExit || decoder.exitCode() != 0) return {};
  return PictureOf(decoder.readAllStandardOutput(), size);
}

QString MetafileDecoderPath(bool emf) {
  const QString built = emf ? QStringLiteral(LADOVIR_EMF_DECODER) : QStringLiteral(LADOVIR_WMF_DECODER);
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(built).fileName();
  return QFileInfo(beside).isExecutable() ? beside : built;
}

}  // namespace platform
