// The tray menu's "Восстановить окно программы" under a window manager that
// keeps to the state a window is mapped in (openbox): after Space hid the
// window to the notification area, the row brings it back shown, maximised
// and active, each time of several in a row. Judged by what the window
// manager says of the window: its ICCCM state and its EWMH states.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QWidget>

#include "RealTrayFixture.h"
#include "WindowManagerView.h"
#include "platform/qt/KeyEventHotKeys.h"
#include "shell/Shell.h"

namespace {

using shelltest::NormalState;
using shelltest::WindowManagerView;
using shelltest::WithdrawnState;

class TrayRestore : public shelltest::RealTrayFixture {
 protected:
  platform::KeyEventHotKeys hotKeys;
};

TEST_F(TrayRestore, TheMenuRowBringsTheWindowBackMaximisedAndActiveEveryTime) {
  if (RanOnOwnDesktop(32, {QStringLiteral("openbox"), QStringLiteral("--sm-disable")})) return;
  WindowManagerView view;
  ASSERT_TRUE(view.Open());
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
