// Picture files read and written past the forms' pictures, through QImage.
#include <QImage>
#include <QString>
#include <QWidget>

namespace appearance {

void Read(const QString& path, QImage& image) {
  const QImage picture(path);  // refused
  QImage other{path};  // refused
  image = QImage(path, "PNG");  // refused
  const QSize size = QImage(SlideShowFile).size();  // refused
  image.load(path);  // refused
  image.save(path, "PNG");  // refused
  widget->grab().save(path);  // refused
  QPixmap pixmap(path);  // refused
}

// Pictures made in memory, copies by assignment, declarations.
QImage Fitted(const QImage& source, const QSize& size);
QImage Blank(int);
QImage IconHandle();
void Make(QImage& image, const QSize& size, const QByteArray& bytes) {
  QImage grown(size, QImage::Format_RGB32);
  image = QImage(size.width(), size.height(), QImage::Format_ARGB32);
  image = QImage();
  const QImage none{};
  QImage copy = image;
  image.loadFromData(bytes);
  const QString note = QStringLiteral("QImage(path).save(path)");
  std::optional<QImage> maybe;
}

}  // namespace appearance
