#pragma once
// Two rules for every modal window of the program: its own dialogs (files,
// colours, fonts, messages) and the windows Qt's dialogs open themselves
// (the file dialog's "file not found" box, its question before it
// overwrites). One filter on the application's events keeps both; the real
// platform (SystemPlatform) installs it as it is made, before the first
// window shows, and the tests' main for the tests of single dialogs.
//
// - A double click whose first click opens a modal window is one gesture.
//   The press that comes into the window that click opened, within the
//   platform's double-click time and distance of that click, is the double
//   click's second half: it, its double click and everything up to its
//   release act on nothing there. Without this the press would select a
//   file, change a folder or take the keyboard from the name box wherever a
//   window manager puts the dialog under the pointer.
// - A modal window that closes with the keyboard gives it back to the window
//   it was opened over (its parent's window, or without a parent the window
//   that had the keyboard as it opened). A window manager does this by
//   itself; on an X server without one the keyboard would go to the
//   desktop's root and every key would go nowhere. A dialog that the desktop
//   draws in Qt's place is shown and hidden through its Qt dialog all the
//   same, off the screen, and gives the keyboard back too.
// - Only a modal window that had the keyboard as it closed gives it back, or
//   one whose closing left the keys going to no window (the root, as on a
//   server without a manager; so too the dialog the desktop drew, which Qt
//   never saw with the keyboard). One closed while another program has the
//   keyboard (from a task bar, while the user types in a terminal) leaves it
//   there: the user's next keys are not the program's.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace platform {

class ModalWindows : public QObject, public QAbstractNativeEventFilter {
 public:
  // Installs the filter on the application, once.
  static void Watch();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Gives the keyboard to `window` while it is on the screen and no other
  // modal window stands over it. Asked every time: whether the X server gave
  // the keyboard back is told only by its events after the modal window has
  // gone. Where a window manager runs, Qt asks it instead, which then gives
  // the keyboard as it would have anyway.
  static void GiveKeyboardTo(QWidget* window);

  struct Press {
    QPointer<QWindow> window;
    quint64 timestamp = 0;
    QPointF global;
    Qt::MouseButton button = Qt::NoButton;
  };
  struct OpenedOver {
    QPointer<QWidget> modal;
    QPointer<QWidget> over;
    // Whether the modal window has the keyboard: as the X server last said
    // on X11, where Qt's word comes only a while later; else as Qt said.
    bool hasKeyboard = false;
  };

  void Shown(QWidget& modal);
  void Hidden(QWidget& modal);
  void KeyboardMoved(const QWidget& window, bool came);
  // True when the mouse event is swallowed as a double click's second half.
  bool Mouse(QWindow& window, const QMouseEvent& event);
  bool SecondHalf(QWindow& window, const QMouseEvent& event) const;

  Press lastPress_;
  // The modal window the last press opened, and that press: the next press
  // into it may be the second half of the press's double click.
  QPointer<QWindow> opened_;
  Press openingPress_;
  // The buttons of a second half swallowed and still held.
  Qt::MouseButtons swallowing_;
  std::vector<OpenedOver> openedOver_;
  // Where the keyboard goes is told by the X server's notes.
  bool notesFromX_ = false;
};

}  // namespace platform
