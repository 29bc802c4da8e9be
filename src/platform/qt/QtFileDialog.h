#pragma once
// The open-file dialog: QFileDialog::getOpenFileName. A file offered first is
// selected in its folder; when the program offers no starting path, the
// dialog opens in the folder of the last file chosen through it.

#include <QString>

#include "platform/FileDialog.h"

class QWidget;

namespace platform {

// Where the dialog starts: an existing file (shown selected in its folder) or
// folder as it is; a path that is gone, the nearest folder above it that is
// still there; no path, `lastFolder`. Empty: the dialog's own choice.
QString OpenDialogStart(const QString& initialPath, const QString& lastFolder);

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
