/*
 * Shows a warning and returns only once the user has closed it.
 */
#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>

namespace platform {

void QtMessageBox::Tell(const QString& title, const QString& text) {
  QMessageBox::warning(parent_, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace platform
