#pragma once
// A control with a persistent drawing surface (picture boxes and the window's
// client area): what is drawn on it stays through repaints, covering and
// hiding, until Cls or a new BackColor clears it. Drawing positions are in
// the control's scale: twips, or pixels for surfaces measured in pixels.

#include <QImage>
#include <QTransform>
#include <limits>
#include <optional>

#include "forms/Control.h"
#include "forms/Picture.h"

namespace forms {

inline constexpr int ScaleTwips = 1;
inline constexpr int ScalePixels = 3;

class DrawingControl : public Control {
 public:
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int mode) { scaleMode_ = mode; }
  // The inner size, in the control's scale.
  double ScaleWidth() const;
  double ScaleHeight() const;

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool value) { fontTransparent_ = value; }

  // The picture shown under the drawing; setting it clears the drawing.
  const forms::Picture& Picture() const { return picture_; }
  virtual void SetPicture(const forms::Picture& picture);

  // Clears the drawing to BackColor (and the picture); CurrentX/Y go to 0.
  void Cls();
  // Prints at CurrentX/CurrentY; afterwards CurrentX is 0 and CurrentY is
  // below the last line printed.
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;

  enum class LineKind { Line, Box, FilledBox };
  void Line(double x1, double y1, double x2, double y2, Colour colour, LineKind kind = LineKind::Line);

  // Paints a picture (or part of one) at a place, at its own size when no
  // size is given, else stretched; source rectangle in this control's scale.
  void PaintPicture(const QImage& source, double x, double y, double width = -1, double height = -1, double sourceX = 0,
                    double sourceY = 0, double sourceWidth = -1, double sourceHeight = -1);

  // The surface itself, in pixels.
  const QImage& Image() const;
  // Counts every change of the surface (a clear, a drawing, a new size), so
  // that one who drew on it can tell that it still holds that drawing.
  quint64 DrawingCount() const { return drawings_; }
  // Whether the surface is held as an image of its own, four bytes a pixel
  // beside the pictures it shows; until something is drawn on it or it is
  // read, it is shown straight from them.
  bool HoldsSurfaceImage() const { return !image_.isNull(); }

  // Copies a block of another surface onto this one, through the world
  // transform of this surface (pixels): rotated drawing.
  void SetWorldTransform(const QTransform& transform) { transform_ = transform; }
  const QTransform& WorldTransform() const { return transform_; }
  void BitBlt(int x, int y, int width, int height, const DrawingControl& source, int sourceX, int sourceY);

  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  int ChildOriginPixels() const override { return borderStyle_ ? 2 : 0; }

  void Paint(QPainter& painter) override;

 protected:
  DrawingControl(ControlKind kind, const QString& name, Control* container);
  void OnColoursChanged() override;
  // Grows or shrinks the surface to the inner size, keeping what is drawn.
  void FitSurface();
  // The surface, made if it is still only cleared, at the inner size.
  void EnsureSurface() const;
  double ToPixelsX(double v) const;
  double FromPixels(double pixels) const;

 private:
  friend void AlphaBlend(DrawingControl&, const QRect&, const DrawingControl&, const QRect&, int);
  QSize InnerPixels() const;

  int scaleMode_ = ScaleTwips;
  double currentX_ = 0, currentY_ = 0;
  bool fontTransparent_ = true;
  int borderStyle_ = 0;
  forms::Picture picture_;
  // A picture painted on a surface that is not made yet, painted again from
  // its source whenever the surface is shown or made.
  struct PendingPicture {
    QImage source;
    QRectF to, from;
    // Where the surface ended since it was painted (it was cut off there).
    QSize clip;
  };
  // Paints what a surface that is not made yet holds, its top-left at `at`.
  void PaintPending(QPainter& painter, const QPoint& at) const;

  // A cleared surface is made only when it is drawn on or read, so that a
  // hidden box, or a box cleared again before anything was drawn, holds no
  // image, and a box or window that shows only its colour, its picture and
  // one picture painted on it at its own size (a background placed by hand or
  // centred) paints them straight from their pictures. Until then it is
  // BackColor with the picture on it, as far as the smallest size it has had
  // since the clear (where it would have been cut off), and that painted
  // picture, at pendingSize_.
  mutable QImage image_;
  quint64 drawings_ = 0;
  mutable bool pending_ = true;
  QSize pendingSize_;
  QSize pictureClip_{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  std::optional<PendingPicture> pendingPicture_;
  QTransform transform_;
  Colour surfaceBackColor_ = -1;
};

// Lays a block of the source over the destination with a constant opacity
// (0 leaves the destination, 255 copies the source), stretched to fit.
// Rectangles in pixels.
void AlphaBlend(DrawingControl& destination, const QRect& destinationRect, const DrawingControl& source,
                const QRect& sourceRect, int constantAlpha);

}  // namespace forms
