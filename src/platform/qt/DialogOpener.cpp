#include "platform/qt/DialogOpener.h"

#include <QApplication>

#include "platform/qt/ModalWindows.h"

namespace platform {

DialogOpener::DialogOpener(QWidget* parent) : window_(parent ? parent->window() : QApplication::activeWindow()) {}

// A dialog of Qt's own widgets gives the keyboard back as it hides; one the
// desktop draws (a native dialog) is no window of the program's, and only
// this gives it back.
DialogOpener::~DialogOpener() { ModalWindows::GiveKeyboardTo(window_); }

}  // namespace platform
