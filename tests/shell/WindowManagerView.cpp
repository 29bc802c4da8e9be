/*
 * Asks the X server for window properties over a private connection and turns the raw values into
 * answers a test can compare. The property queries go through one helper that gives a list, so a
 * missing property comes out as an empty list rather than an error. The connection opens with the
 * object and closes with it; the queries use it unchecked, so a caller asks Open() first.
 */
#include "WindowManagerView.h"

// Last: Xlib's macros (Status, Bool, None) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace shelltest {
namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The property's 32-bit values; none when the window has no such property
// of that type.
std::vector<long> Property(Display* display, WId window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // At most 64 values are asked for, which is ample for a list of states. Xlib hands over 32-bit
  // items as an array of long, even where a long has 64 bits, hence the cast to long and not to a
  // 32-bit type.
  if (XGetWindowProperty(display, static_cast<Window>(window), Intern(display, name), 0, 64, False, type, &actualType,
                         &format, &items, &after, &data) == Success &&
      data && format == 32)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
  if (data) XFree(data);
  return values;
}

}  // namespace

WindowManagerView::WindowManagerView() : display_(XOpenDisplay(nullptr)) {}

WindowManagerView::~WindowManagerView() {
  if (display_) XCloseDisplay(display_);
}

long WindowManagerView::WmState(WId window) {
  // The property's type is an atom of the same name as the property. The state is its first value.
  const std::vector<long> state = Property(display_, window, "WM_STATE", Intern(display_, "WM_STATE"));
  return state.empty() ? WithdrawnState : state.front();
}

QStringList WindowManagerView::NetStates(WId window) {
  QStringList names;
  for (long atom : Property(display_, window, "_NET_WM_STATE", XA_ATOM)) {
    char* name = XGetAtomName(display_, static_cast<Atom>(atom));
    if (!name) continue;
    names << QString::fromLatin1(name);
    XFree(name);
  }
  return names;
}

bool WindowManagerView::Active(WId window) {
  const std::vector<long> active = Property(display_, DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return !active.empty() && static_cast<WId>(active.front()) == window && focus == window;
}

QString WindowManagerView::Describe(WId window) {
  return QStringLiteral("WM_STATE %1, _NET_WM_STATE %2%3")
      .arg(WmState(window))
      .arg(NetStates(window).join(QLatin1Char(' ')), Active(window) ? QString() : QStringLiteral(", not active"));
}

}  // namespace shelltest
