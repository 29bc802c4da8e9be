#pragma once
// The arrow a window manager gives the root window for the pointer device
// itself (XInput 2's device cursor), as openbox does. The root's arrow then
// shows over the bare desktop, the manager's frames and panels and every
// window that sets no pointer of its own, yet a change by name (XFixes) does
// not reach it: the X server walks the cursors of programs, windows and
// grabs, never those a window holds for a device. Nor does the protocol tell
// whether the root holds one.
//
// So the root's arrow is looked at through a window of its own under the
// pointer, which shows what the root shows there: an arrow that keeps its
// cursor through the change by name is one the root holds for the device,
// and the root is given the chosen pointer for every master pointer. The
// root carries a record of that while it lasts, so that the theme's arrow
// goes back in its place at the end, also at the start after a killed run.

#include <QByteArray>
#include <memory>

struct _XDisplay;

namespace platform {

class RootDeviceArrow {
 public:
  // On a connection of its own to the display of that name; nullptr when
  // none can be opened or the server lacks XInput 2.
  static std::unique_ptr<RootDeviceArrow> Open(const QByteArray& displayName);
  ~RootDeviceArrow();
  RootDeviceArrow(const RootDeviceArrow&) = delete;
  RootDeviceArrow& operator=(const RootDeviceArrow&) = delete;

  // What the root shows where the pointer stands: the X server's number of
  // the cursor shown and its name. None (0) when the pointer is on another
  // screen or the server does not tell.
  struct Shown {
    unsigned long serial = 0;
    QByteArray name;
  };
  // A look at the root's arrow while it lives: a window of its own, which
  // sets no pointer, stands under the pointer (the pointer leaves the window
  // it was over, and comes back at the end of the look).
  class Look {
   public:
    explicit Look(RootDeviceArrow& root);
    ~Look();
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    Shown Now() const;

   private:
    RootDeviceArrow& root_;
    unsigned long window_ = 0;
  };

  // The arrow name the root holds a cursor of this program's for; empty when
  // it holds none.
  QByteArray Held() const;
  // The root shows `cursor` (a cursor of any connection) for every master
  // pointer, recorded as standing in for the arrow of that name.
  void Give(const QByteArray& name, unsigned long cursor);
  // The root shows `cursor` for every master pointer, and the record goes.
  void GiveBack(unsigned long cursor);

 private:
  explicit RootDeviceArrow(_XDisplay* display);
  void Define(unsigned long cursor);

  _XDisplay* display_;
};

}  // namespace platform
