/*
 * Keeps what is drawn on a control and shows it again at each repaint. The surface is in one of
 * two states: pending, when it is only described by a colour, a picture and at most one painted
 * picture, or made, when image_ holds its pixels. Cls returns it to pending; EnsureSurface makes
 * it, and the drawing methods call that before they touch image_. FitSurface brings either state
 * to the control's present inner size and has to run before pendingSize_ or image_ is relied on.
 * Changes to the surface raise drawings_.
 */
#include "forms/DrawingControl.h"

#include <QPainter>
#include <QWidget>
#include <limits>

#include "forms/TextLayout.h"
#include "forms/Twips.h"

namespace forms {

DrawingControl::DrawingControl(ControlKind kind, const QString& name, Control* container)
    : Control(kind, name, container) {}

// Serves vertical distances as well as horizontal ones. A scale mode other than ScalePixels is
// taken as twips.
double DrawingControl::ToPixelsX(double v) const { return scaleMode_ == ScalePixels ? v : v / TwipsPerPixel; }

double DrawingControl::FromPixels(double pixels) const { return scaleMode_ == ScalePixels ? pixels : ToTwips(pixels); }

QSize DrawingControl::InnerPixels() const {
  if (!Widget()) return QSize();
  const int border = 2 * ChildOriginPixels();
  // A border of 2 pixels on each side leaves 96 by 46 of a 100 by 50 widget; a widget narrower
  // than its borders gives 0, not a negative size.
  return QSize(std::max(0, Widget()->width() - border), std::max(0, Widget()->height() - border));
}

double DrawingControl::ScaleWidth() const { return FromPixels(InnerPixels().width()); }
double DrawingControl::ScaleHeight() const { return FromPixels(InnerPixels().height()); }

namespace {

// No clip: a fresh surface shows all of its picture.
const QSize Unclipped(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());

}  // namespace

void DrawingControl::FitSurface() {
  const QSize size = InnerPixels();
  // While pending, a new size only tightens the clips, which never widen again until a clear or a
  // loss of all area. A box cleared at 100 pixels wide, narrowed to 60 and widened to 100 shows
  // its picture in the first 60 columns and BackColor in the rest, just as a made image would
  // after being cut.
  if (pending_) {
    if (size == pendingSize_ && !size.isEmpty()) return;
    ++drawings_;
    // A surface without area keeps nothing: it starts afresh.
    pictureClip_ = size.isEmpty() ? Unclipped : pictureClip_.boundedTo(size);
    if (size.isEmpty())
      pendingPicture_.reset();
    else if (pendingPicture_)
      pendingPicture_->clip = pendingPicture_->clip.boundedTo(size);
    pendingSize_ = size;
    surfaceBackColor_ = BackColor();
    return;
  }
  if (size == image_.size() && !image_.isNull()) return;
  ++drawings_;
  // An empty size gives a null image, on which the fill does nothing; the test below then skips
  // the copying.
  QImage grown(size, QImage::Format_RGB32);
  grown.fill(ToQColor(BackColor()));
  if (grown.isNull()) {
    // No area left: nothing to keep.
  } else if (!image_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
  } else if (!picture_.IsEmpty()) {
    // The surface had lost all its area, and its drawing with it, so it starts again from the
    // picture alone.
    QPainter painter(&grown);
    painter.drawImage(0, 0, picture_.Image());
  }
  image_ = grown;
  surfaceBackColor_ = BackColor();
}

void DrawingControl::EnsureSurface() const {
  auto* self = const_cast<DrawingControl*>(this);
  // The size is settled first, because the image below is made at pendingSize_.
  self->FitSurface();
  if (!pending_) return;
  pending_ = false;
  image_ = QImage(pendingSize_, QImage::Format_RGB32);
  if (!image_.isNull()) {
    QPainter painter(&image_);
    PaintPending(painter, QPoint(0, 0));
  }
  // The painted picture is now part of image_; dropping it here lets go of its source.
  self->pendingPicture_.reset();
}

void DrawingControl::PaintPending(QPainter& painter, const QPoint& at) const {
  painter.fillRect(QRect(at, pendingSize_), ToQColor(surfaceBackColor_));
  if (!picture_.IsEmpty()) {
    painter.save();
    // Intersecting keeps a clip the painter already has, such as the region being repainted;
    // replacing it would let the picture spill out of that region.
    painter.setClipRect(QRect(at, pictureClip_.boundedTo(pendingSize_)), Qt::IntersectClip);
    painter.drawImage(at, picture_.Image());
    painter.restore();
  }
  if (pendingPicture_) {
    painter.save();
    painter.setClipRect(QRect(at, pendingPicture_->clip.boundedTo(pendingSize_)), Qt::IntersectClip);
    painter.translate(at);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pendingPicture_->to, pendingPicture_->source, pendingPicture_->from);
    painter.restore();
  }
}

const QImage& DrawingControl::Image() const {
  EnsureSurface();
  // The reference is to the live member: a later Cls leaves it showing a null image, so a caller
  // who needs the pixels for longer should take a copy.
  return image_;
}

void DrawingControl::Cls() {
  // What is cleared is made again when it is next needed.
  image_ = QImage();
  pendingPicture_.reset();
  pending_ = true;
  ++drawings_;
  pendingSize_ = InnerPixels();
  // The clip starts over at the present size, so a picture cut off by an earlier shrink shows
  // again. Without area it is left unlimited; an empty clip would hide the picture even after the
  // box had grown.
  pictureClip_ = pendingSize_.isEmpty() ? Unclipped : pendingSize_;
  surfaceBackColor_ = BackColor();
  currentX_ = currentY_ = 0;
  NoteChange();
}

void DrawingControl::OnColoursChanged() {
  // Compared with the colour the surface was last cleared or fitted with, so that a change of
  // ForeColor alone keeps the drawing.
  if (BackColor() != surfaceBackColor_) Cls();
  NoteChange();
}

void DrawingControl::SetPicture(const forms::Picture& picture) {
  picture_ = picture;
  Cls();
}

void DrawingControl::SetBorderStyle(int style) {
  borderStyle_ = style;
  // The border takes its pixels from the inner size, so turning it on cuts 4 pixels off the width
  // and height of the surface.
  FitSurface();
  NoteChange();
}

void DrawingControl::Print(const QString& text) {
  EnsureSurface();
  const QFont font = ToQFont(Font());
  const QFontMetrics metrics(font);
  const int lineHeight = LineHeightPixels(Font());
  // Text is drawn from its baseline, and this centres it in the line: a line height of 20 with a
  // font height of 16 and an ascent of 12 puts the baseline 14 pixels below the line's top.
  const int baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  // A surface without area (a box sized 0) takes no drawing; the print
  // position still moves on.
  QPainter painter;
  const bool drawing = !image_.isNull() && painter.begin(&image_);
  if (drawing) {
    painter.setFont(font);
    painter.setPen(ToQColor(ForeColor()));
  }
  const double x = ToPixelsX(currentX_);
  double y = ToPixelsX(currentY_);
  for (const QString& line : SplitLines(text)) {
    if (drawing && !fontTransparent_)
      painter.fillRect(QRectF(x, y, metrics.horizontalAdvance(line), lineHeight), ToQColor(BackColor()));
    if (drawing) painter.drawText(QPointF(x, y + baseline), line);
    y += lineHeight;
  }
  currentX_ = 0;
  currentY_ = FromPixels(y);
  ++drawings_;
  NoteChange();
}

double DrawingControl::TextWidth(const QString& text) const {
  return FromPixels(WidestLine(SplitLines(text), QFontMetrics(ToQFont(Font()))));
}

double DrawingControl::TextHeight(const QString& text) const {
  return FromPixels(LineHeightPixels(Font()) * SplitLines(text).size());
}

void DrawingControl::Line(double x1, double y1, double x2, double y2, Colour colour, LineKind kind) {
  EnsureSurface();
  // Without area nothing happens at all: unlike Print, this leaves CurrentX and CurrentY where
  // they were.
  if (image_.isNull()) return;
  QPainter painter(&image_);
  const QColor c = ToQColor(colour);
  const QPointF a(ToPixelsX(x1), ToPixelsX(y1)), b(ToPixelsX(x2), ToPixelsX(y2));
  if (kind == LineKind::Line) {
    painter.setPen(c);
    painter.drawLine(a, b);
  } else if (kind == LineKind::FilledBox) {
    // Normalized, so that the two corners may be given in either order.
    painter.fillRect(QRectF(a, b).normalized(), c);
  } else {
    painter.setPen(c);
    painter.drawRect(QRectF(a, b).normalized());
  }
  currentX_ = x2;
  currentY_ = y2;
  ++drawings_;
  NoteChange();
}

void DrawingControl::PaintPicture(const QImage& source, double x, double y, double width, double height, double sourceX,
                                  double sourceY, double sourceWidth, double sourceHeight) {
  if (source.isNull()) return;
  FitSurface();
  // A negative source size means the rest of the source: from pixel 50 of a 200 pixel wide image
  // that is 150, and a destination without a width is then 150 wide too.
  const QRectF from(ToPixelsX(sourceX), ToPixelsX(sourceY),
                    sourceWidth < 0 ? source.width() - ToPixelsX(sourceX) : ToPixelsX(sourceWidth),
                    sourceHeight < 0 ? source.height() - ToPixelsX(sourceY) : ToPixelsX(sourceHeight));
  const QRectF to(ToPixelsX(x), ToPixelsX(y), width < 0 ? from.width() : ToPixelsX(width),
                  height < 0 ? from.height() : ToPixelsX(height));
  // A picture painted at its own size on a surface that holds nothing drawn
  // yet is painted from the picture itself when shown, which costs no more
  // than a copy from the surface: a large background placed by hand or
  // centred is held once, not again as the window's surface. A stretched one
  // is drawn on the surface, so that no paint, however small, scales it again.
  if (pending_ && !pendingPicture_ && !pendingSize_.isEmpty() && from.width() > 0 && from.height() > 0 &&
      to.size() == from.size()) {
    // The image shares its pixels with the caller's, so nothing is copied here. The present
    // surface size becomes its clip, which FitSurface lowers if the box shrinks.
    pendingPicture_ = PendingPicture{source, to, from, pendingSize_};
    ++drawings_;
    NoteChange();
    return;
  }
  // A second picture also arrives here: the surface is made with the first one on it, and the new
  // one is drawn on top.
  EnsureSurface();
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(to, source, from);
  ++drawings_;
  NoteChange();
}

void DrawingControl::BitBlt(int x, int y, int width, int height, const DrawingControl& source, int sourceX,
                            int sourceY) {
  EnsureSurface();
  source.EnsureSurface();
  if (image_.isNull() || source.image_.isNull()) return;
  QPainter painter(&image_);
  // Only the destination rectangle goes through the transform; the source block is read as it
  // lies. Both are in pixels, whatever the scale mode.
  painter.setTransform(transform_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(x, y, width, height), source.image_, QRect(sourceX, sourceY, width, height));
  ++drawings_;
  NoteChange();
}

void DrawingControl::Paint(QPainter& painter) {
  FitSurface();
  const int border = ChildOriginPixels();
  if (border) {
    const QRect outer = Widget()->rect();
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline covers one pixel more than the size it is given, hence the -1. The two
    // rings fill the 2 pixels that ChildOriginPixels reserves.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(outer.adjusted(1, 1, -2, -2));
  }
  if (pending_)
    PaintPending(painter, QPoint(border, border));
  else
    painter.drawImage(border, border, image_);
}

void AlphaBlend(DrawingControl& destination, const QRect& destinationRect, const DrawingControl& source,
                const QRect& sourceRect, int constantAlpha) {
  destination.EnsureSurface();
  source.EnsureSurface();
  if (destination.image_.isNull() || source.image_.isNull()) return;
  QPainter painter(&destination.image_);
  // Values outside the range are brought to its nearest end, so 300 copies like 255; 51 lays the
  // source on at a fifth of its strength.
  painter.setOpacity(std::clamp(constantAlpha, 0, 255) / 255.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(destinationRect, source.image_, sourceRect);
  painter.end();
  ++destination.drawings_;
  destination.NoteChange();
}

}  // namespace forms
