#pragma once
// The open-file dialog: QFileDialog::getOpenFileName. When the program offers
// no starting path, the dialog opens in the folder of the last file chosen
// through it.

#include <QString>

#include "platform/FileDialog.h"

class QWidget;

namespace platform {

class QtFileDialog : public FileDialog {
 public:
  explicit QtFileDialog(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<QString> GetOpenFileName(const OpenFileRequest& request) override;

 private:
  QWidget* parent_;
  QString lastFolder_;
};

}  // namespace platform
