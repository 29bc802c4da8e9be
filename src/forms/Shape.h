#pragma once
// A windowless figure (rectangle, square, oval, circle, rounded forms) with a
// border and an optional fill. Shapes take no mouse input: a press on a shape
// reaches the control beneath it.

#include "forms/Control.h"

namespace forms {

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

inline constexpr int FillSolid = 0;
inline constexpr int FillTransparent = 1;

class Shape : public Control {
 public:
  Shape(const QString& name, Control& container);

  ShapeKind Figure() const { return figure_; }
  void SetFigure(ShapeKind figure);
  Colour BorderColor() const { return borderColor_; }
  void SetBorderColor(Colour colour);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int pixels);
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 solid
  void SetBorderStyle(int style);
  Colour FillColor() const { return fillColor_; }
  void SetFillColor(Colour colour);
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style);
  int BackStyle() const { return backStyle_; }
  void SetBackStyle(int style);

  void Paint(QPainter& painter) override;

 protected:
  void ApplyGeometry() override;

 private:
  void ClipToInk();
  // Every look of the shape is a plain value: set, then redrawn.
  template <class T>
  void Set(T& field, T value) {
    field = value;
    ClipToInk();
    NoteChange();
  }
  ShapeKind figure_ = ShapeKind::Rectangle;
  Colour borderColor_ = SysWindowText;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
  Colour fillColor_ = 0;
  int fillStyle_ = FillTransparent;
  int backStyle_ = 0;
};

}  // namespace forms
