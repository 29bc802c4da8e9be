#pragma once
// The message the user acknowledges: a modal QMessageBox with one button,
// over the main window once it is known.

#include "platform/MessageBox.h"

class QWidget;

namespace platform {

class QtMessageBox : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Tell(const QString& title, const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace platform
