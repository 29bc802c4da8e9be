// The forms layer reads its pictures itself and sets the pointer: none of the
// subsystems' refusals is its.
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QWidget>

namespace forms {

QImage Decode(const QString& path) {
  QFile file(path);
  QImage image(path);
  image.load(path);
  widget->setCursor(QCursor(Qt::WaitCursor));
  return image;
}

}  // namespace forms
