#include "forms/PictureBox.h"

#include "forms/ControlCanvas.h"
#include "forms/Twips.h"

namespace forms {

PictureBox::PictureBox(const QString& name, Control& container)
    : DrawingControl(ControlKind::PictureBox, name, &container) {
  auto* canvas = new ControlCanvas(*this, container.Widget());
  canvas->setAttribute(Qt::WA_OpaquePaintEvent);
  AttachWidget(canvas);
}

void PictureBox::ApplyGeometry() {
  Control::ApplyGeometry();
  FitSurface();
}

void PictureBox::SetAutoSize(bool value) {
  autoSize_ = value;
  FitToPicture();
}

void PictureBox::SetPicture(const forms::Picture& picture) {
  DrawingControl::SetPicture(picture);
  FitToPicture();
}

void PictureBox::FitToPicture() {
  if (!autoSize_ || Picture().IsEmpty()) return;
  const double border = ToTwips(2 * ChildOriginPixels());
  Move(Left(), Top(), Picture().Width() + border, Picture().Height() + border);
  Cls();
}

}  // namespace forms
