// The tray icon's tip as a user meets it in a real notification area: an X
// server and an XEmbed tray of the test's own, the program's icon docked in
// it, the pointer moved onto the icon, and the tip the desktop then shows.

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>
#include <chrono>
#include <optional>

#include "AppFixture.h"
#include "InChild.h"
#include "OwnXServer.h"
#include "dialog/Dialog.h"
#include "platform/qt/QtTrayIcon.h"
#include "shell/Shell.h"
#include "tray/Form3.h"

namespace {

using namespace std::chrono_literals;

const QString ProgramName = QStringLiteral("Ладовир 2");
const QString FirstTip = QStringLiteral("BETA Version");

struct TipCase {
  const char* name;
  // The window hidden to the tray first: the icon is made anew.
  bool hiddenToTray;
};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class TrayTip : public support::AppFixture, public testing::WithParamInterface<TipCase> {
 protected:
  // The program with the real tray icon, started on the child's X display
  // once the notification area is there to take its icon.
  void StartWithRealTray() {
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 20000))
        << "the notification area came up";
    withRealTray = std::make_unique<platform::Platform>(services.With({.trayIcon = &trayIcon}));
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

  // The pointer moved from a corner far from the icon onto its middle, and
  // the tip the desktop shows after the pointer rested there.
  QString TipShownOnHover(const QRect& icon) {
    QCursor::setPos(10, 10);
    QTest::qWait(200);
    QCursor::setPos(icon.center());
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000)) return QStringLiteral("(no tip shown)");
    return QToolTip::text();
  }

  platform::QtTrayIcon trayIcon;
  std::unique_ptr<platform::Platform> withRealTray;
};

TEST_P(TrayTip, TheFirstHoverShowsTheProgramsName) {
  // The parent starts the X server and the notification area; the child,
  // on that display, runs the program and moves the pointer.
  std::optional<support::OwnXServer> desktop;
  std::optional<support::OnDisplay> onDesktop;
  if (!support::IsChild()) {
    desktop.emplace(true);
    ASSERT_FALSE(desktop->Display().isEmpty()) << desktop->Error().toStdString();
    onDesktop.emplace(desktop->Display());
  }
  if (support::RanInChild(90s)) return;

  StartWithRealTray();
  if (HasFatalFailure()) return;
  if (GetParam().hiddenToTray) {
    // Hiding waits for a first logged action.
    form->shell.LogAction(QStringLiteral("Label21"), false, QStringLiteral("CLICK"));
    ASSERT_TRUE(form->dialog.handlers.Run(QStringLiteral("OpenMenu1221SMN1")));
    ASSERT_FALSE(form->Widget()->isVisible()) << "the window went to the tray";
  }
  ASSERT_TRUE(form->tray && form->tray->IconShown());
  EXPECT_EQ(trayIcon.Icon().toolTip(), FirstTip) << "the tip until the pointer comes";

  const QRect icon = DockedIcon();
  ASSERT_TRUE(icon.isValid()) << "the icon was docked in the notification area";
  EXPECT_EQ(TipShownOnHover(icon), ProgramName);
  EXPECT_EQ(form->tray->ToolTip(), ProgramName);
}

INSTANTIATE_TEST_SUITE_P(Icons, TrayTip,
                         testing::Values(TipCase{"AtStart", false}, TipCase{"MadeAnewByHidingToTheTray", true}),
                         [](const testing::TestParamInfo<TipCase>& row) { return std::string(row.param.name); });

}  // namespace
