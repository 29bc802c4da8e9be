#pragma once
// Qt's own file dialog answered as a user who knows the file answers it: the
// path typed into the name box, then Open. Typing waits for nothing, where
// choosing in the folder view waits for the folder to be read.

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

#include "WhenShown.h"

namespace support {

// Types `path` into `dialog`'s name box and presses Open; a dialog without
// that box is cancelled, so that the test sees no choice.
inline void TypeIntoFileDialog(QFileDialog& dialog, const QString& path) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) {
    dialog.reject();
    return;
  }
  name->setText(path);
  static_cast<QDialog&>(dialog).accept();  // QFileDialog hides it; the user presses Open
}

// The next file dialog that comes up is answered with `path`.
inline void AnswerFileDialog(const QString& path) {
  WhenShown<QFileDialog>([path](QFileDialog& dialog) { TypeIntoFileDialog(dialog, path); });
}

}  // namespace support
