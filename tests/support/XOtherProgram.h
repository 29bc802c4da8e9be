#pragma once
// Another program on an X server of the test's own, as a user meets one
// beside ours: a window of a client of its own that takes the keyboard, as a
// terminal does when the user clicks into it, and a task bar's "close" on a
// window of ours. Include it last: the X headers' macros (None, Bool,
// Status) clash with Qt's. Its users link X11::X11.

#include <QString>
#include <QTest>
#include <initializer_list>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace support {

class XOtherProgram {
 public:
  explicit XOtherProgram(const QString& display) : x_(XOpenDisplay(qPrintable(display))) {}
  ~XOtherProgram() {
    if (!x_) return;
    if (window_) XDestroyWindow(x_, window_);
    XCloseDisplay(x_);
  }
  XOtherProgram(const XOtherProgram&) = delete;
  XOtherProgram& operator=(const XOtherProgram&) = delete;

  bool Open() const { return x_ != nullptr; }
  Window Id() const { return window_; }

  // Shows the window and takes the keyboard with it: through the window
  // manager when one runs (a click into a window asks it as a pager's
  // request does), else straight from the X server. False when the window
  // did not come up on the screen within `limit` milliseconds.
  bool TakeKeyboard(int limit = 20000) {
    if (!window_) {
      // In the screen's bottom right corner, clear of the program's windows.
      const int width = 240, height = 120;
      const int left = DisplayWidth(x_, DefaultScreen(x_)) - width, top = DisplayHeight(x_, DefaultScreen(x_)) - height;
      window_ = XCreateSimpleWindow(x_, Root(), left, top, width, height, 0, 0, 0xFFFFFF);
      XSizeHints place{};
      place.flags = USPosition | USSize;
      place.x = left;
      place.y = top;
      place.width = width;
      place.height = height;
      XSetWMNormalHints(x_, window_, &place);
      XStoreName(x_, window_, "other program");
      XMapWindow(x_, window_);
      XSync(x_, False);
    }
    if (!QTest::qWaitFor([&] { return Viewable(); }, limit)) return false;
    if (WindowManagerRuns())
      SendToRoot(window_, Intern("_NET_ACTIVE_WINDOW"), {2, CurrentTime, 0});
    else
      XSetInputFocus(x_, window_, RevertToParent, CurrentTime);
    XSync(x_, False);
    return true;
  }

  // Asks `window` to close from outside, as a task bar's "close" does with
  // _NET_CLOSE_WINDOW. Without a window manager the test is the manager:
  // the window gets WM_DELETE_WINDOW straight away, as one would send it.
  void Close(unsigned long window) {
    if (WindowManagerRuns()) {
      SendToRoot(window, Intern("_NET_CLOSE_WINDOW"), {CurrentTime, 2, 0});
    } else {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      event.xclient.message_type = Intern("WM_PROTOCOLS");
      event.xclient.format = 32;
      event.xclient.data.l[0] = long(Intern("WM_DELETE_WINDOW"));
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(x_, window, False, NoEventMask, &event);
    }
    XSync(x_, False);
  }

 private:
  ::Window Root() const { return DefaultRootWindow(x_); }
  ::Atom Intern(const char* name) const { return XInternAtom(x_, name, False); }

  bool Viewable() const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x_, window_, &attributes) && attributes.map_state == IsViewable;
  }

  // A window manager that keeps to the desktop's conventions says so on the
  // root window.
  bool WindowManagerRuns() const {
    ::Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(x_, Root(), Intern("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW, &type,
                                         &format, &count, &after, &data) == Success;
    const bool runs = read && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return runs;
  }

  void SendToRoot(::Window window, ::Atom message, std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    int i = 0;
    for (const long value : data) event.xclient.data.l[i++] = value;
    XSendEvent(x_, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }

  ::Display* x_;
  ::Window window_ = 0;
};

}  // namespace support
