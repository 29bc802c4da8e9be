#include "platform/qt/decoders/DecoderProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/qt/decoders/MemoryFile.h"

namespace platform {

namespace {

constexpr qsizetype HeaderBytes = DecoderLimits::Header;

// The pixels the decoder wrote: width and height as two 32-bit numbers,
// then premultiplied ARGB, in this machine's byte order. The picture reads
// them where they lie in the file's memory, which goes with its last copy;
// mapped whole at once, not page by page as the window first draws them.
// Taken only when no decoder may draw a larger one: within the largest
// picture and the longest side of `limits`.
QImage PictureOf(int output, QSize asked, const DecoderLimits& limits) {
  struct stat status {};
  const qint64 bytes = fstat(output, &status) == 0 ? status.st_size : -1;
  quint32 size[2] = {0, 0};
  if (bytes < HeaderBytes || pread(output, size, sizeof size, 0) != ssize_t(sizeof size)) return {};
  const qint64 width = size[0], height = size[1];
  if (width == 0 || height == 0 || width > limits.side || height > limits.side ||
      4 * width * height > limits.output - HeaderBytes)
    return {};
  if (bytes != HeaderBytes + width * height * 4) return {};
  if (asked.isValid() && !asked.isEmpty() && (asked.width() != width || asked.height() != height)) return {};
  void* mapped = mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_SHARED | MAP_POPULATE, output, 0);
  if (mapped == MAP_FAILED) return {};
  struct Mapping {
    void* at;
    std::size_t length;
  };
  auto* held = new Mapping{mapped, static_cast<std::size_t>(bytes)};
  return QImage(
      static_cast<const uchar*>(mapped) + HeaderBytes, static_cast<int>(width), static_cast<int>(height),
      static_cast<qsizetype>(width) * 4, QImage::Format_ARGB32_Premultiplied,
      [](void* mapping) {
        auto* m = static_cast<Mapping*>(mapping);
        munmap(m->at, m->length);
        delete m;
      },
      held);
}

// Waits until the decoder's group ends or the deadline passes. On the
// window's thread the events go on meanwhile, so that the window answers:
// in an event loop of its own that the keeper's end wakes at once.
void WaitForEnd(ChildGroup& decoder, const QDeadlineTimer& deadline) {
  const QCoreApplication* application = QCoreApplication::instance();
  const bool windowThread = application && QThread::currentThread() == application->thread();
  if (windowThread && decoder.EndNotice() >= 0) {
    QEventLoop loop;
    QSocketNotifier ended(decoder.EndNotice(), QSocketNotifier::Read);
    QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer late;
    late.setSingleShot(true);
    QObject::connect(&late, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!decoder.Ended(std::chrono::milliseconds(0)) && !deadline.hasExpired()) {
      late.start(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, 1000)));
      // A loop that does not run (the program's end is under way) leaves
      // the rest of the wait to the steps below.
      if (loop.exec() < 0) break;
    }
  }
  using std::chrono::milliseconds;
  while (!decoder.Ended(milliseconds(windowThread ? 20 : std::clamp<qint64>(deadline.remainingTime(), 0, 100)))) {
    if (deadline.hasExpired()) break;
    if (windowThread) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

}  // namespace

QImage RunDecoder(const QString& program, const QByteArray& file, QSize size, const DecoderLimits& limits) {
  const MemoryFile input;
  if (input.Fd() < 0 || !input.WriteAll(file)) return {};
  return RunDecoder(program, input.Fd(), size, limits);
}

QList<ChildStart::Limit> DecoderBounds(const DecoderLimits& limits) {
  const rlim_t memory = static_cast<rlim_t>(limits.memory);
  const rlim_t written = static_cast<rlim_t>(limits.output);
  const std::chrono::milliseconds processor = limits.processor.count() > 0 ? limits.processor : limits.time;
  const rlim_t seconds = static_cast<rlim_t>(ProcessorSeconds(processor));
  return {{RLIMIT_AS, memory, memory},
          {RLIMIT_FSIZE, written, written},
          {RLIMIT_CPU, seconds, seconds + 1},
          {RLIMIT_CORE, 0, 0}};
}

qint64 ProcessorSeconds(std::chrono::milliseconds processor) { return (processor.count() + 999) / 1000; }

QImage RunDecoder(const QString& program, int input, QSize size, const DecoderLimits& limits) {
  const MemoryFile output;
  if (input < 0 || output.Fd() < 0) return {};
  const bool own = !size.isValid() || size.isEmpty();
  // The memory files in place of its standard input and output; its memory
  // bounded, and so is what it writes (more ends it) and its processor time
  // should it outlive the deadline unseen. It is told the largest picture
  // it may draw, what its output may hold beside the size.
  ChildGroup decoder({QFile::encodeName(program),
                      {QByteArray::number(own ? 0 : size.width()), QByteArray::number(own ? 0 : size.height()),
                       QByteArray::number(limits.output - HeaderBytes)},
                      input,
                      output.Fd(),
                      DecoderBounds(limits)});
  if (!decoder.Started()) return {};
  return AwaitPicture(decoder, output.Fd(), size, limits);
}

QImage AwaitPicture(ChildGroup& decoder, int output, QSize size, const DecoderLimits& limits) {
  WaitForEnd(decoder, QDeadlineTimer(limits.time));
  // The whole group goes, whether the decoder ended or ran out of its time:
  // nothing it started lives on.
  if (!decoder.Stop()) return {};
  return PictureOf(output, size, limits);
}

QString MetafileDecoderPath(bool emf) {
  return DecoderPath(emf ? QStringLiteral(LADOVIR_EMF_DECODER) : QStringLiteral(LADOVIR_WMF_DECODER));
}

QString DecoderPath(const QString& built) {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(built).fileName();
  return QFileInfo(beside).isExecutable() ? beside : built;
}

}  // namespace platform
