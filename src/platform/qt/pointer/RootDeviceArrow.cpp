/*
 * Finds out whether the root window keeps its own cursor for the pointer device, and swaps that
 * cursor while leaving a record of it. A Look puts a window under the pointer, and comparing the
 * serials Now() gives before and after a change by name tells whether the change got through.
 * Give() and GiveBack() both pass through Define(), and Held() reads the record they write and
 * delete. Requests that change something end in XSync, because the cursors may belong to another
 * connection and the server orders requests only within one.
 */
#include "platform/qt/pointer/RootDeviceArrow.h"

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>

namespace platform {
namespace {

constexpr char RecordName[] = "_LADOVIR_ROOT_ARROW";

}  // namespace

std::unique_ptr<RootDeviceArrow> RootDeviceArrow::Open(const QByteArray& displayName) {
  Display* display = XOpenDisplay(displayName.constData());
  if (!display) return nullptr;
  int opcode = 0, events = 0, errors = 0, major = 2, minor = 0, fixesEvents = 0, fixesErrors = 0;
  // The version goes in as the 2.0 asked for and comes back as the one agreed on, so major is
  // tested after the call.
  if (!XQueryExtension(display, "XInputExtension", &opcode, &events, &errors) ||
      XIQueryVersion(display, &major, &minor) != Success || major < 2 ||
      !XFixesQueryExtension(display, &fixesEvents, &fixesErrors)) {
    XCloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<RootDeviceArrow>(new RootDeviceArrow(display));
}

RootDeviceArrow::RootDeviceArrow(_XDisplay* display) : display_(display) {}

RootDeviceArrow::~RootDeviceArrow() { XCloseDisplay(display_); }

RootDeviceArrow::Look::Look(RootDeviceArrow& root) : root_(root) {
  Display* display = root.display_;
  const Window desktop = DefaultRootWindow(display);
  Window shownRoot = 0, child = 0;
  int x = 0, y = 0, windowX = 0, windowY = 0;
  unsigned int buttons = 0;
  // False means the pointer is on another screen; window_ then stays 0, which Now() and the
  // destructor test.
  if (!XQueryPointer(display, desktop, &shownRoot, &child, &x, &y, &windowX, &windowY, &buttons)) return;
  // A window the manager leaves alone, taking no input but the pointer's
  // shape: the root's, since it sets none.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  window_ =
      XCreateWindow(display, desktop, x, y, 1, 1, 0, 0, InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
  XMapRaised(display, window_);
  // The window must be in place on the server before the caller changes cursors over another
  // connection.
  XSync(display, False);
}

RootDeviceArrow::Look::~Look() {
  if (window_ == 0) return;
  XDestroyWindow(root_.display_, window_);
  XSync(root_.display_, False);
}

RootDeviceArrow::Shown RootDeviceArrow::Look::Now() const {
  if (window_ == 0) return {};
  XFixesCursorImage* image = XFixesGetCursorImage(root_.display_);
  if (!image) return {};
  Shown shown{image->cursor_serial, QByteArray(image->name ? image->name : "")};
  // The name lies in the same block as the image, so it is copied before this one call frees both.
  XFree(image);
  return shown;
}

QByteArray RootDeviceArrow::Held() const {
  // True asks only for an existing atom; 0 means no client has made one, so there can be no
  // record.
  const Atom record = XInternAtom(display_, RecordName, True);
  if (record == 0) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length counts 32-bit units, so 64 reads at most 256 bytes. A missing property still
  // succeeds, with a count of 0, and gives an empty name.
  if (XGetWindowProperty(display_, DefaultRootWindow(display_), record, 0, 64, False, XA_STRING, &type, &format, &count,
                         &after, &data) != Success)
    return {};
  const QByteArray name(reinterpret_cast<const char*>(data), data ? static_cast<qsizetype>(count) : 0);
  if (data) XFree(data);
  return name;
}

void RootDeviceArrow::Give(const QByteArray& name, unsigned long cursor) {
  Define(cursor);
  XChangeProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, RecordName, False), XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(name.constData()),
                  static_cast<int>(name.size()));
  XSync(display_, False);
}

void RootDeviceArrow::GiveBack(unsigned long cursor) {
  Define(cursor);
  XDeleteProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, RecordName, False));
  XSync(display_, False);
}

// The window holds the cursor itself: it lives on after its owner frees it
// or the connection that made it closes.
void RootDeviceArrow::Define(unsigned long cursor) {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllMasterDevices, &count);
  for (int i = 0; i < count; ++i)
    if (devices[i].use == XIMasterPointer)
      XIDefineCursor(display_, devices[i].deviceid, DefaultRootWindow(display_), cursor);
  if (devices) XIFreeDeviceInfo(devices);
}

}  // namespace platform
