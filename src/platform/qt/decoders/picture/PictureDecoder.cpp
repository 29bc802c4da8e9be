// The picture decoder: a process of its own that the program starts for
// every picture file but a metafile, so that a file whose reading runs on
// (a small GIF may name a frame of billions of pixels, a format a user's
// Qt reads may loop) costs a refused picture, never the window's time or a
// core after the refusal.
//
//   ladovir-picture-decoder 0 0 BYTES < file > pixels
//
// Reads the picture from the start of its standard input (a regular file or
// a file in memory: the content decides the format) and writes it the way
// up its file says (a photograph's orientation tag, Orientation.h) as the
// metafile decoders do: width and height as two 32-bit numbers, then its
// premultiplied ARGB pixels, in this machine's byte order.
// BYTES bounds the pixels. Exits with 1 on a file it cannot read or a
// picture past the bound, 2 on wrong arguments.
//
//   ladovir-picture-decoder ready < socket
//
// Started ahead of its picture, so that a picture costs no start: past Qt's
// start and every picture plugin loaded, it writes 'r' on the socket and
// waits for its one picture (ReadyDecoder.h): the bound of the pixels, its
// processor time in seconds, and the picture file and the output as two
// descriptors. It bounds its processor time to those seconds from then on,
// writes 't' (it took the picture), and reads it as above.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QBuffer>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/qt/decoders/DecoderOutput.h"
#include "platform/qt/decoders/HandOver.h"
#include "platform/qt/decoders/LargePages.h"
#include "platform/qt/decoders/Orientation.h"
#include "storage/PictureLimit.h"

namespace {

// Kept ready, it is told its picture in one message on the socket
// (HandOver.h).

// A picture whose reader gives pixels as they are written (a photograph:
// RGB32, its alpha already opaque) is read straight into memory of its own
// in large pages (LargePages.h), then written to the output whole: mapped
// from the output, each of its pages would cost a fault of its own, several
// times what the copy costs. A photograph its file tells to turn is written
// turned. False when the reader gives another picture or fails, or the
// output takes no more: the caller empties the output then.
bool ReadInLargePages(QImageReader& reader, qint64 maxBytes) {
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  const QImageIOHandler::Transformations turn = reader.transformation();
  if (!storage::WithinBound(size.width(), size.height(), maxBytes) ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
    return false;
  QImage image = platform::decoders::PictureInLargePages(size, format);
  if (image.isNull()) return false;
  const uchar* first = image.constBits();
  if (!reader.read(&image) || image.constBits() != first) return false;
  if (turn != QImageIOHandler::TransformationNone) return platform::decoders::WriteShown(image, turn);
  return platform::decoders::WriteSize(static_cast<std::uint32_t>(size.width()),
                                       static_cast<std::uint32_t>(size.height())) &&
         platform::decoders::WriteAll(first, static_cast<std::size_t>(image.sizeInBytes()));
}

// Reads the picture from the start of the standard input and writes it on
// the standard output.
int Decode(qint64 maxBytes) {
  // No picture past the bound is made at all: one whose header claims more
  // is refused unread, and Qt makes none larger than one within it, read
  // in the file's own depth.
  QImageReader::setAllocationLimit(storage::ReaderAllocationMegabytes(maxBytes));
  QFile file;
  if (!file.open(STDIN_FILENO, QIODevice::ReadOnly) || !file.seek(0)) return 1;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (const QSize claimed = reader.size();
      !claimed.isEmpty() && !storage::WithinBound(claimed.width(), claimed.height(), maxBytes))
    return 1;
  if (ReadInLargePages(reader, maxBytes)) return 0;
  // Whatever of it was written goes: the picture is written again whole.
  if (ftruncate(STDOUT_FILENO, 0) == 0) lseek(STDOUT_FILENO, 0, SEEK_SET);
  if (!file.seek(0)) return 1;
  QImageReader again(&file);
  again.setDecideFormatFromContent(true);
  again.setAutoTransform(true);
  QImage image = again.read();
  if (image.isNull()) return 1;
  image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qint64 width = image.width(), height = image.height();
  if (!storage::WithinBound(width, height, maxBytes)) return 1;
  if (!platform::decoders::WriteSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) return 1;
  for (int y = 0; y < image.height(); ++y)
    if (!platform::decoders::WriteAll(image.constScanLine(y), static_cast<std::size_t>(4 * width))) return 1;
  return 0;
}

// Every picture plugin loaded: each format asked whether it reads bytes
// that are no picture.
void LoadEveryFormat() {
  QByteArray nothing(16, '\0');
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    QBuffer buffer(&nothing);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    (void)reader.canRead();
  }
}

// Its processor time from now on: `seconds` of its own beside what its
// start took. Lowered only: the time it was started with is the longest.
bool BoundFromNow(std::int64_t seconds) {
  rusage used{};
  if (seconds <= 0 || getrusage(RUSAGE_SELF, &used) != 0) return false;
  const rlim_t soft = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec + seconds);
  const rlimit bound{soft, soft + 1};
  return setrlimit(RLIMIT_CPU, &bound) == 0;
}

// Kept ready: says so on the socket, waits for its picture, bounds its
// time, says it took the picture and reads it.
int ReadWhenAsked(int socket) {
  LoadEveryFormat();
  const char ready = 'r';
  if (write(socket, &ready, 1) != 1) return 1;
  platform::decoders::HandOver hand;
  const platform::decoders::Asked& asked = hand.asked;
  ssize_t got;
  do got = recvmsg(socket, &hand.message, MSG_CMSG_CLOEXEC);
  while (got < 0 && errno == EINTR);
  const cmsghdr* passed = CMSG_FIRSTHDR(&hand.message);
  if (got != ssize_t(sizeof asked) || !passed || passed->cmsg_type != SCM_RIGHTS ||
      passed->cmsg_len != CMSG_LEN(platform::decoders::HandOver::Files * sizeof(int)))
    return 2;
  int files[platform::decoders::HandOver::Files];
  std::memcpy(files, CMSG_DATA(passed), sizeof files);
  if (asked.bytes <= 0 || !BoundFromNow(asked.seconds)) return 2;
  if (dup2(files[0], STDIN_FILENO) < 0 || dup2(files[1], STDOUT_FILENO) < 0) return 1;
  const char taken = 't';
  if (write(socket, &taken, 1) != 1) return 1;
  close(socket);
  return Decode(asked.bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const bool ready = argc == 2 && std::strcmp(argv[1], "ready") == 0;
  if (!ready && (argc != 4 || std::strcmp(argv[1], "0") != 0 || std::strcmp(argv[2], "0") != 0)) return 2;
  const qint64 maxBytes = ready ? 0 : std::atoll(argv[3]);
  if (!ready && maxBytes <= 0) return 2;
  // Qt's picture formats are plugins, found through the application.
  QCoreApplication application(argc, argv);
  // Every thread takes room of the bounded address space (its stack, an
  // arena of the allocator): Qt converts a large picture on as many as the
  // machine has cores, and hangs on one that cannot start.
  constexpr int MostThreads = 8;
  QThreadPool::globalInstance()->setMaxThreadCount(std::min(QThread::idealThreadCount(), MostThreads));
  // The socket comes as its standard input; the output the program hands
  // over takes its standard output's place.
  const int socket = ready ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
  const int result = !ready ? Decode(maxBytes) : socket < 0 ? 1 : ReadWhenAsked(socket);
  // Ended at once, all written: the program waits for the end, and Qt's
  // and its plugins' clearing up would only delay it.
  _exit(result);
}
