#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>

#include "platform/qt/DialogOpener.h"

namespace platform {

void QtMessageBox::Tell(const QString& title, const QString& text) {
  const DialogOpener opener(parent_);
  QMessageBox::warning(parent_, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace platform
