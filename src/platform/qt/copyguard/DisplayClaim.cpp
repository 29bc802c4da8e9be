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

DisplayClaim::DisplayClaim() { Connect(); }

DisplayClaim::~DisplayClaim() { Release(); }

bool DisplayClaim::Connect() {
  if (connection_) return true;
  Display* window = WindowDisplay();
  if (!window) return false;
  connection_ = XOpenDisplay(DisplayString(window));
  return connection_ != nullptr;
}

DisplayClaim::Outcome DisplayClaim::Take(const QString& name) {
  if (holder_ != 0) return Outcome::Taken;
  Display* window = WindowDisplay();
  if (!window) return Outcome::Taken;
  const QByteArray selectionName = "_LADOVIR_COPY " + name.toUtf8();
  if (!connection_) {
    // Without a connection of its own a claim held by another copy is still
    // seen on the window's, and no connection is asked for in vain.
    const Atom named = XInternAtom(window, selectionName.constData(), True);
    if (named != 0 && XGetSelectionOwner(window, named) != 0) return Outcome::Held;
  }
  // A display that takes no connection for the claim may well be shared:
  // the window's connection was made before, and so may another copy's be.
  if (!Connect()) return Outcome::NoConnection;
  Display* display = connection_;
  const Atom selection = XInternAtom(display, selectionName.constData(), False);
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
    holder_ = holder;
    return Outcome::Taken;
  }
  // The connection stays for the next try: its slot on the server too.
  XDestroyWindow(display, holder);
  XSync(display, False);
  return Outcome::Held;
}

void DisplayClaim::Release() {
  if (!connection_) return;
  // The server drops the claim and its holder with the connection.
  XCloseDisplay(connection_);
  connection_ = nullptr;
  holder_ = 0;
}

}  // namespace platform
