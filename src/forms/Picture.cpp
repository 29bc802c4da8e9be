#include "forms/Picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "forms/Error.h"
#include "forms/Twips.h"

namespace forms {

double Picture::Width() const { return ToTwips(image_.width()); }
double Picture::Height() const { return ToTwips(image_.height()); }

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return Picture();
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) throw Error(ErrFileNotFound, QStringLiteral("File not found"));

  // The content decides the format, not the name: a .dib is a bitmap, a
  // .cur an icon file.
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) throw Error(ErrInvalidPicture, QStringLiteral("Invalid picture"));
  return Picture(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace forms
