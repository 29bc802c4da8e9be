// The main window under a window manager that gives a window back the place
// it was given once it is no longer maximised (openbox): the place is the
// frame's, so the title bar stays on the screen, above the client area.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "RealTrayFixture.h"
#include "WindowManagerView.h"

namespace {

class WindowFrame : public shelltest::RealTrayFixture {};

TEST_F(WindowFrame, NoLongerMaximisedTheTitleBarIsOnTheScreen) {
  if (RanOnOwnDesktop(32, {QStringLiteral("openbox"), QStringLiteral("--sm-disable")})) return;
  shelltest::WindowManagerView view;
  ASSERT_TRUE(view.Open());
  StartWithRealTray();
  if (HasFatalFailure()) return;
  QWidget& window = *form->Widget();
  const WId id = window.winId();
  const auto maximised = [&] { return view.NetStates(id).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.WmState(id) == shelltest::NormalState && maximised(); }, 20000))
      << "the window came up maximised: " << view.Describe(id).toStdString();

  form->SetWindowState(forms::WindowNormal);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The frame's title bar lies above the client area, both on the screen.
  const auto titleBarShown = [&] {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return !maximised() && frame.top() >= screen.top() && client.top() > frame.top() && frame.left() >= screen.left();
  };
  EXPECT_TRUE(QTest::qWaitFor(titleBarShown, 20000))
      << "frame " << testing::PrintToString(window.frameGeometry()) << ", client area "
      << testing::PrintToString(window.geometry()) << ", " << view.Describe(id).toStdString();
}

}  // namespace
