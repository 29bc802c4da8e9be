#pragma once
// A picture loaded from a file: bmp, dib, gif, jpg, ico and cur files. A
// missing file or one that holds no readable picture is a run-time error,
// never a crash.

#include <QImage>
#include <QString>

namespace forms {

class Picture {
 public:
  Picture() = default;
  explicit Picture(QImage image) : image_(std::move(image)) {}

  bool IsEmpty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }
  // Size in twips.
  double Width() const;
  double Height() const;

 private:
  QImage image_;
};

// An empty path gives the empty picture.
Picture LoadPicture(const QString& path);

// A picture kept as the bare pixels it is painted with: 32-bit premultiplied
// in this machine's byte order, after its width and height as two 32-bit
// numbers (made at build time from a picture file, for the built-in
// wallpaper). Nothing is decoded: a resource stored uncompressed is read
// where it lies. Errors as LoadPicture's.
Picture LoadPixels(const QString& path);

// Starts reading a picture file in the background, so that the start of the
// program goes on meanwhile; the next LoadPicture of that path takes it,
// waiting for it if need be, with the same picture or the same error.
void PreloadPicture(const QString& path);

}  // namespace forms
