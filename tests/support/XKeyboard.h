#pragma once
// A keyboard on an X server of the test's own, pressed through XTest: its
// keys go where the server sends them, to the window that has the keyboard,
// as a real keyboard's do. Include it last: the X headers' macros (None,
// Bool, Status) clash with Qt's. Its users link X11::X11 and X11::Xtst.

#include <QString>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace support {

class XKeyboard {
 public:
  explicit XKeyboard(const QString& display) : x_(XOpenDisplay(qPrintable(display))) {}
  ~XKeyboard() {
    if (x_) XCloseDisplay(x_);
  }
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  bool Open() const { return x_ != nullptr; }

  // The window the server gives the keys to now.
  Window Focus() const {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(x_, &focus, &revertTo);
    return focus;
  }

  // One key pressed and let go, with Shift held when `shifted`.
  bool Key(KeySym symbol, bool shifted = false) {
    const KeyCode code = XKeysymToKeycode(x_, symbol);
    const KeyCode shift = XKeysymToKeycode(x_, XK_Shift_L);
    if (code == 0 || shift == 0) return false;
    if (shifted) XTestFakeKeyEvent(x_, shift, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(x_, shift, False, CurrentTime);
    XSync(x_, False);
    return true;
  }

  // Text typed a key at a time at a typist's pace; false when a character
  // has no key on this keyboard.
  bool Type(const QString& text) {
    for (const QChar c : text) {
      const KeySym symbol = c.unicode();  // Latin-1's key symbols are its codes
      const KeyCode code = c.unicode() < 0x80 ? XKeysymToKeycode(x_, symbol) : 0;
      if (code == 0) return false;
      const bool shifted = XkbKeycodeToKeysym(x_, code, 0, 0) != symbol;
      if (shifted && XkbKeycodeToKeysym(x_, code, 0, 1) != symbol) return false;
      if (!Key(symbol, shifted)) return false;
      QTest::qWait(5);
    }
    return true;
  }

 private:
  ::Display* x_;
};

}  // namespace support
