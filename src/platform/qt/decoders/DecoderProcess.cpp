#include "platform/qt/decoders/DecoderProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstring>

#include "platform/qt/decoders/ChildGroup.h"

namespace platform {

namespace {

// A file in memory that the decoder reads the picture file from or writes
// the picture to: no pipe between the two, and the picture is taken where the
// decoder wrote it rather than copied out of a pipe.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("ladovir-picture", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Fd() const { return fd_; }

  bool WriteAll(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = pwrite(fd_, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
      if (n <= 0) return false;
      done += n;
    }
    return true;
  }

  qint64 Size() const {
    struct stat status {};
    return fstat(fd_, &status) == 0 ? status.st_size : -1;
  }

 private:
  int fd_;
};

constexpr qsizetype HeaderBytes = DecoderLimits::Header;

// The pixels the decoder wrote: width and height as two 32-bit numbers,
// then premultiplied ARGB, in this machine's byte order. The picture reads
// them where they lie in the file's memory, which goes with its last copy.
// Taken only when no decoder may draw a larger one: within the largest
// picture and the longest side of `limits`.
QImage PictureOf(const MemoryFile& output, QSize asked, const DecoderLimits& limits) {
  const qint64 bytes = output.Size();
  quint32 size[2] = {0, 0};
  if (bytes < HeaderBytes || pread(output.Fd(), size, sizeof size, 0) != ssize_t(sizeof size)) return {};
  const qint64 width = size[0], height = size[1];
  if (width == 0 || height == 0 || width > limits.side || height > limits.side ||
      4 * width * height > limits.output - HeaderBytes)
    return {};
  if (bytes != HeaderBytes + width * height * 4) return {};
  if (asked.isValid() && !asked.isEmpty() && (asked.width() != width || asked.height() != height)) return {};
  void* mapped = mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_SHARED, output.Fd(), 0);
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

}  // namespace

QImage RunDecoder(const QString& program, const QByteArray& file, QSize size, const DecoderLimits& limits) {
  const MemoryFile input;
  if (input.Fd() < 0 || !input.WriteAll(file)) return {};
  return RunDecoder(program, input.Fd(), size, limits);
}

QImage RunDecoder(const QString& program, int input, QSize size, const DecoderLimits& limits) {
  const MemoryFile output;
  if (input < 0 || output.Fd() < 0) return {};
  const bool own = !size.isValid() || size.isEmpty();
  const rlim_t memory = static_cast<rlim_t>(limits.memory);
  const rlim_t written = static_cast<rlim_t>(limits.output);
  const std::chrono::milliseconds processor = limits.processor.count() > 0 ? limits.processor : limits.time;
  const rlim_t seconds = static_cast<rlim_t>((processor.count() + 999) / 1000);
  // The memory files in place of its standard input and output; its memory
  // bounded, and so is what it writes (more ends it) and its processor time
  // should it outlive the deadline unseen. It is told the largest picture
  // it may draw, what its output may hold beside the size.
  ChildGroup decoder({QFile::encodeName(program),
                      {QByteArray::number(own ? 0 : size.width()), QByteArray::number(own ? 0 : size.height()),
                       QByteArray::number(limits.output - HeaderBytes)},
                      input,
                      output.Fd(),
                      {{RLIMIT_AS, memory, memory},
                       {RLIMIT_FSIZE, written, written},
                       {RLIMIT_CPU, seconds, seconds + 1},
                       {RLIMIT_CORE, 0, 0}}});
  if (!decoder.Started()) return {};
  const QDeadlineTimer deadline(limits.time);
  const QCoreApplication* application = QCoreApplication::instance();
  const bool windowThread = application && QThread::currentThread() == application->thread();
  using std::chrono::milliseconds;
  while (!decoder.Ended(milliseconds(windowThread ? 20 : std::clamp<qint64>(deadline.remainingTime(), 0, 100)))) {
    if (deadline.hasExpired()) break;
    // The window answers while the file is decoded.
    if (windowThread) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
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
