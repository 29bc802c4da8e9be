#pragma once
// The program in a real notification area: an X server and an XEmbed tray
// (trayer) of the test's own, the case's steps run in a child process on
// that display, the program started there with the real tray icon and any
// other real services the case names.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <chrono>
#include <memory>

#include "AppFixture.h"
#include "OnOwnDesktop.h"
#include "platform/qt/QtTrayIcon.h"

namespace shelltest {

class RealTrayFixture : public support::AppFixture {
 protected:
  // In the test process: starts the X server with a notification area whose
  // panel is trayHeight pixels high, and the window manager when one is
  // named (its command line) until it manages the windows mapped, runs the
  // current case on it in a child and returns true. In the child: returns
  // false, and the case goes on.
  static bool RanOnOwnDesktop(int trayHeight = 32, const QStringList& windowManager = {}) {
    using namespace std::chrono_literals;
    return support::RanOnOwnDesktop(90s, {.tray = true, .trayHeight = trayHeight, .windowManager = windowManager});
  }

  // The program with the real tray icon and `real` services, started once
  // the notification area is there to take its icon.
  void StartWithRealTray(support::ScriptedPlatform::RealServices real = {}) {
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 20000))
        << "the notification area came up";
    real.trayIcon = &trayIcon;
    withRealTray = std::make_unique<platform::Platform>(services.With(real));
    form = std::make_unique<Form1>(*withRealTray);
    form->RunLoad();
    // Without a window manager the maximised window would lie over the
    // notification area's panel, which a desktop keeps above the windows.
    form->Widget()->lower();
  }

  // The icon's place on the screen once the notification area holds it.
  QRect DockedIcon() {
    QRect place;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const bool docked = QTest::qWaitFor(
        [&] {
          place = trayIcon.Icon().geometry();
          return place.isValid() && screen.contains(place.center()) && place.topLeft() != QPoint(0, 0);
        },
        20000);
    return docked ? place : QRect();
  }

  platform::QtTrayIcon trayIcon;
  std::unique_ptr<platform::Platform> withRealTray;
};

}  // namespace shelltest
