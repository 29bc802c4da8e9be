#include "forms/Picture.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <optional>
#include <utility>

#include "forms/Error.h"
#include "forms/Twips.h"
#include "storage/PictureLimit.h"
#include "storage/RegularFile.h"

namespace forms {

double Picture::Width() const { return ToTwips(image_.width()); }

Picture::Picture(QImage image, QByteArray vectors)
    : image_(std::move(image)), vectors_(std::make_shared<Vectors>(Vectors{std::move(vectors), {}})) {}

QImage Picture::DrawnAt(QSize pixels) const {
  // A drawing no smaller than the size asked is scaled down as sharp as it
  // would be drawn.
  if (!vectors_ || pixels.isEmpty() || (pixels.width() <= image_.width() && pixels.height() <= image_.height()))
    return image_;
  if (vectors_->drawn.size() == pixels) return vectors_->drawn;
  QBuffer buffer(&vectors_->bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setScaledSize(pixels);
  QImage drawn = reader.read();
  if (drawn.isNull()) return image_;
  vectors_->drawn = std::move(drawn).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return vectors_->drawn;
}
double Picture::Height() const { return ToTwips(image_.height()); }

namespace {

Error InvalidPicture() { return Error(ErrInvalidPicture, QStringLiteral("Invalid picture")); }

// The formats drawn from vectors: their pictures keep the file's bytes to
// be drawn again at the size they are shown.
bool DrawnFromVectors(const QByteArray& format) { return format == "wmf" || format == "emf"; }

QImage ReadHere(QFile& file) {
  file.seek(0);
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  // A picture whose header claims more than the bound is refused unread:
  // Qt may allocate twice the bound, for a picture of a deeper kind.
  if (const QSize claimed = reader.size();
      !claimed.isEmpty() && !storage::WithinBound(claimed.width(), claimed.height()))
    return {};
  // A photograph is shown the way up its camera stood, as the picture
  // decoder shows it.
  reader.setAutoTransform(true);
  return reader.read();
}

std::atomic<PictureReader>& ReaderOfPictures() {
  static std::atomic<PictureReader> reader{ReadHere};
  return reader;
}

// Qt's picture reader makes no picture larger than its allocation limit,
// a figure of Qt's own (128 MB in Qt 6.4, 33.5 million pixels, less than a
// camera's photograph): set once, before the first picture the process
// reads, from the program's bound. The limit is the whole process's.
void AllowTheLargestPicture() {
  static const bool allowed = [] {
    QImageReader::setAllocationLimit(storage::ReaderAllocationMegabytes());
    return true;
  }();
  (void)allowed;
}

// The picture in a file. Only a regular file is read, and never one larger
// than a picture can be: a pipe or a device chosen as a picture would hold
// the window up for good.
Picture Decode(const QString& path) {
  AllowTheLargestPicture();
  QFile file;
  storage::OpenRegularForReading(file, path);
  if (file.size() > storage::LargestPicture) throw InvalidPicture();
  // The content decides the format, not the name: a .dib is a bitmap, a
  // .cur an icon file.
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  // Asked before the reading, which leaves the file at its end.
  const QByteArray format = reader.format();
  if (format.isEmpty()) throw InvalidPicture();
  // Metafiles are drawn by their own decoders, bounded in time already.
  QImage image = DrawnFromVectors(format) ? reader.read() : ReaderOfPictures().load()(file);
  if (image.isNull() || !storage::WithinBound(image.width(), image.height())) throw InvalidPicture();
  // Converted in place: a large photo is never held twice.
  image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (!DrawnFromVectors(format)) return Picture(std::move(image));
  file.seek(0);
  QByteArray bytes = file.readAll();  // no larger than the limit, as its size said
  return Picture(std::move(image), std::move(bytes));
}

struct Preloaded {
  QString path;
  std::future<Picture> image;
};

std::optional<Preloaded>& PreloadSlot() {
  static std::optional<Preloaded> slot;
  return slot;
}

}  // namespace

void SetPictureReader(PictureReader reader) { ReaderOfPictures() = reader ? reader : ReadHere; }

void PreloadPicture(const QString& path) {
  PreloadSlot() = Preloaded{path, std::async(std::launch::async, Decode, path)};
}

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return Picture();
  // A preloaded picture comes with the error its reading met, if any.
  if (std::optional<Preloaded>& slot = PreloadSlot(); slot && slot->path == path) {
    std::future<Picture> image = std::move(slot->image);
    slot.reset();
    // The window answers while the reading ends, as it does while a picture
    // is read on its own thread: a close meanwhile ends the program at once.
    while (image.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return image.get();
  }
  return Decode(path);
}

Picture LoadPixels(const QString& path) {
  QResource resource(path);
  QByteArray bytes;
  const bool inPlace = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
  if (resource.isValid()) {
    bytes = resource.uncompressedData();
  } else {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(ErrFileNotFound, QStringLiteral("File not found"));
    bytes = file.readAll();
  }
  quint32 size[2] = {0, 0};
  if (bytes.size() >= qsizetype(sizeof size)) std::memcpy(size, bytes.constData(), sizeof size);
  const qint64 width = size[0], height = size[1];
  if (width == 0 || height == 0 || width > 65535 || height > 65535 ||
      bytes.size() != qsizetype(sizeof size) + width * height * 4)
    throw Error(ErrInvalidPicture, QStringLiteral("Invalid picture"));
  // The picture reads the bytes in place; they go with its last copy.
  auto* held = new QByteArray(std::move(bytes));
  const auto* pixels = reinterpret_cast<const uchar*>(held->constData()) + sizeof size;
  return Picture(QImage(
                     pixels, static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(width) * 4,
                     QImage::Format_ARGB32_Premultiplied,
                     [](void* bytesHeld) { delete static_cast<QByteArray*>(bytesHeld); }, held),
                 inPlace);
}

void ReleasePixels(const Picture& picture) {
  if (!picture.ReadInPlace() || picture.IsEmpty()) return;
  // Only whole pages that hold nothing but the pixels.
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<quintptr>(picture.Image().constBits());
  const quintptr begin = (first + page - 1) / page * page;
  const quintptr end = (first + static_cast<quintptr>(picture.Image().sizeInBytes())) / page * page;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace forms
