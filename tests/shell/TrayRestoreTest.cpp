// The tray menu's "Восстановить окно программы" under a window manager that
// keeps to the state a window is mapped in (openbox): after Space hid the
// window to the notification area, the row brings it back shown, maximised
// and active, each time of several in a row. Judged by what the window
// manager says of the window: its ICCCM state and its EWMH states.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "RealTrayFixture.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "shell/Shell.h"

// Last: Xlib's macros (Status, Bool, None) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr long WithdrawnState = 0, NormalState = 1;

// What the window manager says of a window, read over a connection of the
// test's own.
class WindowManagerView {
 public:
  WindowManagerView() : display_(XOpenDisplay(nullptr)) {}
  ~WindowManagerView() {
    if (display_) XCloseDisplay(display_);
  }
  WindowManagerView(const WindowManagerView&) = delete;
  WindowManagerView& operator=(const WindowManagerView&) = delete;

  bool Open() const { return display_ != nullptr; }

  // True once a window manager runs on the display (EWMH's check window).
  bool ManagerRuns() { return !Property(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty(); }

  // The window's ICCCM state; withdrawn when the window has none.
  long WmState(WId window) {
    const std::vector<long> state = Property(window, "WM_STATE", Intern(display_, "WM_STATE"));
    return state.empty() ? WithdrawnState : state.front();
  }
  // The window's EWMH states, by name.
  QStringList NetStates(WId window) {
    QStringList names;
    for (long atom : Property(window, "_NET_WM_STATE", XA_ATOM)) {
      char* name = XGetAtomName(display_, static_cast<Atom>(atom));
      if (!name) continue;
      names << QString::fromLatin1(name);
      XFree(name);
    }
    return names;
  }
  // True when the window manager calls the window active and the keyboard
  // goes to it.
  bool Active(WId window) {
    const std::vector<long> active = Property(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return !active.empty() && static_cast<WId>(active.front()) == window && focus == window;
  }
  QString Describe(WId window) {
    return QStringLiteral("WM_STATE %1, _NET_WM_STATE %2%3")
        .arg(WmState(window))
        .arg(NetStates(window).join(QLatin1Char(' ')), Active(window) ? QString() : QStringLiteral(", not active"));
  }

 private:
  static Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }
  std::vector<long> Property(WId window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display_, static_cast<Window>(window), Intern(display_, name), 0, 64, False, type,
                           &actualType, &format, &items, &after, &data) == Success &&
        data && format == 32)
      values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
    if (data) XFree(data);
    return values;
  }

  Display* display_;
};

class TrayRestore : public shelltest::RealTrayFixture {
 protected:
  platform::KeyEventHotKeys hotKeys;
};

TEST_F(TrayRestore, TheMenuRowBringsTheWindowBackMaximisedAndActiveEveryTime) {
  if (RanOnOwnDesktop(32, {QStringLiteral("openbox"), QStringLiteral("--sm-disable")})) return;
  WindowManagerView view;
  ASSERT_TRUE(view.Open());
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.ManagerRuns(); }, 20000)) << "openbox took the display";
  StartWithRealTray({.hotKeys = &hotKeys});
  if (HasFatalFailure()) return;
  hotKeys.Watch(form->Widget());
  // Hiding waits for a first logged action.
  form->shell.LogAction(QStringLiteral("Label21"), false, QStringLiteral("CLICK"));
  QWidget& window = *form->Widget();
  const WId id = window.winId();
  const auto shownMaximisedAndActive = [&] {
    const QStringList states = view.NetStates(id);
    // Active for the window manager and the keyboard, and for the hot keys
    // (Space hides the window again), which act in the active window only.
    return view.WmState(id) == NormalState && window.isVisible() && view.Active(id) && window.isActiveWindow() &&
           states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           states.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")) &&
           !states.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
  };
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(shownMaximisedAndActive, 20000))
      << "the window came up: " << view.Describe(id).toStdString();

  for (int time = 1; time <= 3; ++time) {
    SCOPED_TRACE(time);
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
    // Gone as a user sees it before reaching for the tray: the window
    // manager let the window go, and the keyboard left it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return !window.isVisible() && view.WmState(id) == WithdrawnState &&
                 QGuiApplication::focusWindow() != window.windowHandle();
        },
        20000))
        << "the window went to the tray: " << view.Describe(id).toStdString();

    const QList<QAction*> rows = trayIcon.Menu().actions();
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_EQ(rows.front()->text(), QStringLiteral("Восстановить окно программы"));
    rows.front()->trigger();
    EXPECT_TRUE(QTest::qWaitFor(shownMaximisedAndActive, 20000))
        << "the window came back: " << view.Describe(id).toStdString();
    if (HasFailure()) return;
  }
}

}  // namespace
