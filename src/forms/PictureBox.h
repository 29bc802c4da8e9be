#pragma once
// A windowed container with a persistent drawing surface, a free text Tag,
// and AutoSize (the box takes the size of the picture loaded into it).

#include "forms/DrawingControl.h"

namespace forms {

class PictureBox : public DrawingControl {
 public:
  PictureBox(const QString& name, Control& container);

  const QString& Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  void SetPicture(const forms::Picture& picture) override;

 protected:
  void ApplyGeometry() override;

 private:
  void FitToPicture();
  QString tag_;
  bool autoSize_ = false;
};

}  // namespace forms
