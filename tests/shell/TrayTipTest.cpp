// The tray icon's tip as a user meets it in a real notification area: an X
// server and an XEmbed tray of the test's own, the program's icon docked in
// it, the pointer moved onto the icon, and the tip the desktop then shows.

#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <QToolTip>

#include "RealTrayFixture.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "tray/Form3.h"

namespace {

const QString ProgramName = QStringLiteral("Ладовир 2");
const QString FirstTip = QStringLiteral("BETA Version");

struct TipCase {
  const char* name;
  // The window hidden to the tray first: the icon is made anew.
  bool hiddenToTray;
};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class TrayTip : public shelltest::RealTrayFixture, public testing::WithParamInterface<TipCase> {
 protected:
  // The pointer moved from a corner far from the icon onto its middle, and
  // the tip the desktop shows after the pointer rested there.
  QString TipShownOnHover(const QRect& icon) {
    QCursor::setPos(10, 10);
    QTest::qWait(200);
    QCursor::setPos(icon.center());
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000)) return QStringLiteral("(no tip shown)");
    return QToolTip::text();
  }
};

TEST_P(TrayTip, TheFirstHoverShowsTheProgramsName) {
  // The parent starts the X server and the notification area; the child,
  // on that display, runs the program and moves the pointer.
  if (RanOnOwnDesktop()) return;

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
