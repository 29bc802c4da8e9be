#include "platform/qt/MetafileDecoderProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// A file in memory that the decoder reads the metafile from or writes the
// picture to: no pipe between the two, and the picture is taken where the
// decoder wrote it rather than copied out of a pipe.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("ladovir-metafile", MFD_CLOEXEC)) {}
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

constexpr qsizetype HeaderBytes = 2 * sizeof(quint32);

// The pixels the decoder wrote: width and height as two 32-bit numbers,
// then premultiplied ARGB, in this machine's byte order. The picture reads
// them where they lie in the file's memory, which goes with its last copy.
QImage PictureOf(const MemoryFile& output, QSize asked) {
  const qint64 bytes = output.Size();
  quint32 size[2] = {0, 0};
  if (bytes < HeaderBytes || pread(output.Fd(), size, sizeof size, 0) != ssize_t(sizeof size)) return {};
  const qint64 width = size[0], height = size[1];
  if (width == 0 || height == 0 || width > 65535 || height > 65535) return {};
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

QImage RunMetafileDecoder(const QString& program, const QByteArray& metafile, QSize size, const DecoderLimits& limits) {
  const MemoryFile input, output;
  if (input.Fd() < 0 || output.Fd() < 0 || !input.WriteAll(metafile)) return {};
  QProcess decoder;
  decoder.setProgram(program);
  const bool own = !size.isValid() || size.isEmpty();
  decoder.setArguments({QString::number(own ? 0 : size.width()), QString::number(own ? 0 : size.height())});
  decoder.setStandardInputFile(QProcess::nullDevice());
  decoder.setStandardOutputFile(QProcess::nullDevice());
  decoder.setStandardErrorFile(QProcess::nullDevice());
  const rlim_t memory = static_cast<rlim_t>(limits.memory);
  const rlim_t written = static_cast<rlim_t>(limits.output);
  const rlim_t seconds = static_cast<rlim_t>((limits.time.count() + 999) / 1000);
  const int in = input.Fd(), out = output.Fd();
  // Set in the child before the decoder runs: the memory files in place of
  // its standard input and output; its memory bounded, and so is what it
  // writes (more ends it) and its processor time should it outlive the
  // deadline unseen.
  decoder.setChildProcessModifier([=] {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    const rlimit space{memory, memory};
    setrlimit(RLIMIT_AS, &space);
    const rlimit file{written, written};
    setrlimit(RLIMIT_FSIZE, &file);
    const rlimit processor{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
  });
  const QDeadlineTimer deadline(limits.time);
  decoder.start(QIODevice::NotOpen);
  if (!decoder.waitForStarted(static_cast<int>(deadline.remainingTime()))) return {};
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
  return PictureOf(output, size);
}

QString MetafileDecoderPath(bool emf) {
  const QString built = emf ? QStringLiteral(LADOVIR_EMF_DECODER) : QStringLiteral(LADOVIR_WMF_DECODER);
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QFileInfo(built).fileName();
  return QFileInfo(beside).isExecutable() ? beside : built;
}

}  // namespace platform
