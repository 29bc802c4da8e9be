#pragma once
// The font dialog: QFontDialog seeded with the program's font.

#include "platform/FontDialog.h"

class QWidget;

namespace platform {

class QtFontDialog : public FontDialog {
 public:
  explicit QtFontDialog(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<FontChoice> ChooseFont(const FontChoice& seed) override;

 private:
  QWidget* parent_;
};

}  // namespace platform
