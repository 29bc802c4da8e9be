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
  bool Key(KeySym symbol, bool shifted = false) { return KeyHolding(shifted ? XK_Shift_L : 0, symbol); }
  // One key pressed and let go with Ctrl held: Ctrl+A.
  bool ControlKey(KeySym symbol) { return KeyHolding(XK_Control_L, symbol); }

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
  // One key pressed and let go while `held` (a modifier's key, or 0) is down.
  bool KeyHolding(KeySym held, KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(x_, symbol);
    const KeyCode modifier = held ? XKeysymToKeycode(x_, held) : 0;
    if (code == 0 || (held && modifier == 0)) return false;
    if (modifier) XTestFakeKeyEvent(x_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    if (modifier) XTestFakeKeyEvent(x_, modifier, False, CurrentTime);
    XSync(x_, False);
    return true;
  }

  ::Display* x_;
};

}  // namespace support
