#pragma once
// A picture loaded from a file: bmp, dib, gif, jpg, png, ico, cur files and
// Windows metafiles (wmf, emf). A missing file, one that is no regular file
// (a pipe, a device) and one that holds no readable picture are run-time
// errors, never a crash or a wait.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QFile;

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image, bool readInPlace = false) : image_(std::move(image)), readInPlace_(readInPlace) {}
  // A picture drawn from vectors (a metafile), which keeps its file's bytes
  // to draw itself again at another size.
  Picture(QImage image, QByteArray vectors);

  bool IsEmpty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }
  // Size in twips.
  double Width() const;
  double Height() const;
  // Its pixels are read where they lie in the program's file (LoadPixels of
  // a resource stored uncompressed).
  bool ReadInPlace() const { return readInPlace_; }

  // The picture at `pixels`: one drawn from vectors is drawn anew at that
  // size when it is larger than its own, crisp (the last such drawing is
  // kept); any other is its image, for the painter to scale. Its image as
  // well when the new drawing fails.
  QImage DrawnAt(QSize pixels) const;

 private:
  struct Vectors {
    QByteArray bytes;
    QImage drawn;
  };
  QImage image_;
  bool readInPlace_ = false;
  std::shared_ptr<Vectors> vectors_;
};

// An empty path gives the empty picture.
Picture LoadPicture(const QString& path);

// How a picture file other than a metafile is read, from `file`, an open
// regular file: a null image when it holds no picture. In this process
// unless the program sets another reader; the program's own reads them in
// a process of their own, bounded in time, since no header bounds how long
// a reading takes. Set before any picture is read.
using PictureReader = QImage (*)(QFile& file);
void SetPictureReader(PictureReader reader);

// A picture kept as the bare pixels it is painted with: 32-bit premultiplied
// in this machine's byte order, after its width and height as two 32-bit
// numbers (made at build time from a picture file, for the built-in
// wallpaper). Nothing is decoded: a resource stored uncompressed is read
// where it lies. Errors as LoadPicture's.
Picture LoadPixels(const QString& path);

// Gives back the memory that the pixels of a picture read in place hold
// once they are painted: the system reads them again from the program's
// file when they are painted again. Any other picture is left as it is.
void ReleasePixels(const Picture& picture);

// Starts reading a picture file in the background, so that the start of the
// program goes on meanwhile; the next LoadPicture of that path takes it,
// waiting for it if need be, with the same picture or the same error.
void PreloadPicture(const QString& path);

}  // namespace forms
