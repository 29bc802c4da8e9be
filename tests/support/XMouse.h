#pragma once
// The mouse on an X server of the test's own, moved through XTest: the
// server moves the pointer and tells the windows it passes, as a real
// mouse's moves do. Include it last: the X headers' macros (None, Bool,
// Status) clash with Qt's. Its users link X11::X11 and X11::Xtst.

#include <QPoint>
#include <QString>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace support {

class XMouse {
 public:
  explicit XMouse(const QString& display) : x_(XOpenDisplay(qPrintable(display))) {}
  ~XMouse() {
    if (x_) XCloseDisplay(x_);
  }
  XMouse(const XMouse&) = delete;
  XMouse& operator=(const XMouse&) = delete;

  bool Open() const { return x_ != nullptr; }

  // The pointer moved to `place` on the screen.
  void MoveTo(QPoint place) {
    XTestFakeMotionEvent(x_, -1, place.x(), place.y(), CurrentTime);
    XSync(x_, False);
  }

 private:
  ::Display* x_;
};

}  // namespace support
