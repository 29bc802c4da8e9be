#include "platform/qt/copyguard/DisplayClaim.h"

#include <QGuiApplication>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xlib.h>

namespace platform {
namespace {

Display* WindowDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

}  // namespace

DisplayClaim::~DisplayClaim() { Release(); }

bool DisplayClaim::Take(const QString& name) {
  if (connection_) return true;
  Display* window = WindowDisplay();
  if (!window) return true;
  Display* display = XOpenDisplay(DisplayString(window));
  // A display that takes no second connection cannot be shared either.
  if (!display) return true;
  const Atom selection = XInternAtom(display, ("_LADOVIR_COPY " + name.toUtf8()).constData(), False);
  XSetWindowAttributes attributes{};
  const Window holder =
      XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &attributes);
  // The look and the claim are one step for the server: of two copies that
  // start together, only one finds the name free.
  XGrabServer(display);
  const bool free = XGetSelectionOwner(display, selection) == 0;
  if (free) XSetSelectionOwner(display, selection, holder, CurrentTime);
  XUngrabServer(display);
  if (free && XGetSelectionOwner(display, selection) == holder) {
    connection_ = display;
    return true;
  }
  XCloseDisplay(display);
  return false;
}

void DisplayClaim::Release() {
  if (!connection_) return;
  // The server drops the claim and its holder with the connection.
  XCloseDisplay(connection_);
  connection_ = nullptr;
}

}  // namespace platform
