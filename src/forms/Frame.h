#pragma once
// A windowed container with a caption and an etched border: the page frames
// of the dialog. Children are placed from the frame's outer top-left corner.

#include "forms/Control.h"

namespace forms {

class Frame : public Control {
 public:
  Frame(const QString& name, Control& container);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  void Paint(QPainter& painter) override;

 private:
  QString caption_;
  int borderStyle_ = 1;
};

}  // namespace forms
