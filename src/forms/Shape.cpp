#include "forms/Shape.h"

#include <QPainter>
#include <QWidget>

#include "forms/ControlCanvas.h"

namespace forms {

Shape::Shape(const QString& name, Control& container) : Control(ControlKind::Shape, name, &container) {
  auto* canvas = new ControlCanvas(*this, container.Widget());
  canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
  AttachWidget(canvas);
}

void Shape::SetFigure(ShapeKind figure) { Set(figure_, figure); }
void Shape::SetBorderColor(Colour colour) { Set(borderColor_, colour); }
void Shape::SetBorderWidth(int pixels) { Set(borderWidth_, pixels); }
void Shape::SetBorderStyle(int style) { Set(borderStyle_, style); }
void Shape::SetFillColor(Colour colour) { Set(fillColor_, colour); }
void Shape::SetFillStyle(int style) { Set(fillStyle_, style); }
void Shape::SetBackStyle(int style) { Set(backStyle_, style); }

void Shape::ApplyGeometry() {
  Control::ApplyGeometry();
  ClipToInk();
}

void Shape::ClipToInk() {
  // A hollow rectangle inks only its border ring: the widget is clipped to
  // that ring, so a change of the control beneath (a text window it frames,
  // redrawn many times a second) repaints and composes only the ring, not the
  // whole rectangle a second time. Shapes take no mouse input, so the clip
  // leaves the mouse as it was.
  QWidget* widget = Widget();
  if (!widget) return;
  const int width = borderWidth_;
  const bool ringOnly = figure_ == ShapeKind::Rectangle && borderStyle_ != 0 && width > 0 &&
                        fillStyle_ == FillTransparent && backStyle_ != 1;
  const QRect area = widget->rect();
  if (!ringOnly || area.isEmpty()) {
    if (!widget->mask().isEmpty()) widget->clearMask();
    return;
  }
  const QRegion ring = QRegion(area).subtracted(QRegion(area.adjusted(width, width, -width, -width)));
  if (ring != widget->mask()) widget->setMask(ring);
}

void Shape::Paint(QPainter& painter) {
  QRectF area = Widget()->rect();
  const bool squared =
      figure_ == ShapeKind::Square || figure_ == ShapeKind::Circle || figure_ == ShapeKind::RoundedSquare;
  if (squared) {
    const double side = std::min(area.width(), area.height());
    area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
  }
  // The border lies on the shape's outermost pixels, on every side alike:
  // its stroke runs half its width inside the edge. A shape given the
  // rectangle of a label frames it over the label's own edge pixels and no
  // further in, where the label's text may be drawn.
  const double inset = borderStyle_ ? borderWidth_ / 2.0 : 0;
  area.adjust(inset, inset, -inset, -inset);

  painter.setRenderHint(QPainter::Antialiasing, figure_ != ShapeKind::Rectangle && figure_ != ShapeKind::Square);
  // Square corners: a wide border fills them whole.
  painter.setPen(borderStyle_ ? QPen(ToQColor(borderColor_), borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen));
  auto draw = [&](const QBrush& brush) {
    painter.setBrush(brush);
    switch (figure_) {
      case ShapeKind::Oval:
      case ShapeKind::Circle: painter.drawEllipse(area); break;
      case ShapeKind::RoundedRectangle:
      case ShapeKind::RoundedSquare: {
        const double r = std::min(area.width(), area.height()) / 4;
        painter.drawRoundedRect(area, r, r);
        break;
      }
      default: painter.drawRect(area);
    }
  };
  if (backStyle_ == 1) draw(ToQColor(BackColor()));
  draw(fillStyle_ == FillSolid ? QBrush(ToQColor(fillColor_)) : QBrush(Qt::NoBrush));
}

}  // namespace forms
