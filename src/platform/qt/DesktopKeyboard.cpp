#include "platform/qt/DesktopKeyboard.h"

#include <QGuiApplication>

#include <xcb/xproto.h>

// The X headers come last: their macros (None, Bool, Status) clash with Qt's.
#include <X11/Xlib.h>

namespace platform {

bool KeyboardNotesFromX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

std::optional<KeyboardNote> KeyboardNoteIn(const QByteArray& eventType, void* message) {
  if (eventType != "xcb_generic_event_t" || !message) return std::nullopt;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const int type = event->response_type & ~0x80;
  if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) return std::nullopt;
  // Focus in and focus out share one layout.
  const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
  if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR) return std::nullopt;
  // A grab of the keyboard (a popup's, as the file dialog's completion
  // takes it) and its end move no focus: the keys come back to the window
  // after it. A move while the keyboard is grabbed is one.
  if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB) return std::nullopt;
  return KeyboardNote{WId(focus->event), type == XCB_FOCUS_IN};
}

bool KeysGoNowhere() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return true;
  // A round trip on the windows' own connection: the server answers after
  // everything the program asked of it before, a window's unmapping too.
  Window focus = 0;
  int revertTo = 0;
  XGetInputFocus(display, &focus, &revertTo);
  return focus == None || focus == PointerRoot || focus == DefaultRootWindow(display);
}

}  // namespace platform
