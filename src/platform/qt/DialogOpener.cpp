#include "platform/qt/DialogOpener.h"

#include <QApplication>

namespace platform {

DialogOpener::DialogOpener(QWidget* parent) : window_(parent ? parent->window() : QApplication::activeWindow()) {}

DialogOpener::~DialogOpener() {
  // A window that is gone, hidden (in the tray) or minimised stays without
  // the keyboard, and so does one behind another dialog still up.
  if (!window_ || !window_->isVisible() || window_->isMinimized() || QCoreApplication::closingDown()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) return;
  // Asked every time: whether the X server gave the keyboard back is told
  // only by its events after the dialog's window has gone. Where a window
  // manager runs, Qt asks it instead, which then gives the keyboard as it
  // would have anyway.
  window_->activateWindow();
}

}  // namespace platform
