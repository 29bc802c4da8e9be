#include "platform/qt/DisplayClaim.h"

#include <QGuiApplication>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xlib.h>

namespace platform {
namespace {

Display* ThisDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

}  // namespace

DisplayClaim::~DisplayClaim() { Release(); }

bool DisplayClaim::Take(const QString& name) {
  if (window_ != 0) return true;
  Display* display = ThisDisplay();
  if (!display) return true;
  const Atom selection = XInternAtom(display, ("_LADOVIR_COPY " + name.toUtf8()).constData(), False);
  XSetWindowAttributes attributes{};
  const Window window =
      XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &attributes);
  // The look and the claim are one step for the server: of two copies that
  // start together, only one finds the name free.
  XGrabServer(display);
  const bool free = XGetSelectionOwner(display, selection) == 0;
  if (free) XSetSelectionOwner(display, selection, window, CurrentTime);
  XUngrabServer(display);
  if (free && XGetSelectionOwner(display, selection) == window) {
    window_ = window;
    selection_ = selection;
    return true;
  }
  XDestroyWindow(display, window);
  XFlush(display);
  return false;
}

void DisplayClaim::Release() {
  if (window_ == 0) return;
  if (Display* display = ThisDisplay()) {
    if (XGetSelectionOwner(display, selection_) == window_) XSetSelectionOwner(display, selection_, 0, CurrentTime);
    XDestroyWindow(display, window_);
    XFlush(display);
  }
  window_ = 0;
}

}  // namespace platform
