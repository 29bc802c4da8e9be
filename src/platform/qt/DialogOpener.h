#pragma once
// The window that opens one of the program's own dialogs (files, colours,
// fonts, messages) takes the keyboard back when the dialog closes. A window
// manager gives it back by itself; without one the X server gives the
// keyboard to the desktop's root when the dialog's window goes, and the hot
// keys would do nothing until the window was clicked. Held while the dialog
// is up:
//
//   const DialogOpener opener(parent_);
//   dialog.exec();

#include <QPointer>
#include <QWidget>

namespace platform {

class DialogOpener {
 public:
  // parent: the dialog's parent, whose window opens it; without one, the
  // program's window that has the keyboard as the dialog opens.
  explicit DialogOpener(QWidget* parent);
  // Gives the keyboard back to that window while it is still on the screen.
  ~DialogOpener();
  DialogOpener(const DialogOpener&) = delete;
  DialogOpener& operator=(const DialogOpener&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace platform
