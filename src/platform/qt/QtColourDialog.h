#pragma once
// The colour dialog: QColorDialog seeded with the colour and the program's 16
// custom colours. Qt keeps custom colours application-wide; they are loaded
// from the program's block before the dialog and read back after OK only.

#include "platform/ColourDialog.h"

class QWidget;

namespace platform {

class QtColourDialog : public ColourDialog {
 public:
  explicit QtColourDialog(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<ColourChoice> ChooseColour(ColourValue seed, const CustomColours& custom) override;

 private:
  QWidget* parent_;
};

}  // namespace platform
