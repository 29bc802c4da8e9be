// Drops on the bare window and on the log-in boxes: a dragged dialog lands
// there like on its own controls; a dragged page frame is only let go.

#include <QWidget>
#include <algorithm>

#include "ShellProbe.h"
#include "StartedWindow.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialogtest {
namespace {

const QPointF Grab(30, 450);

class DropOnWindow : public support::StartedWindow {};

TEST_F(DropOnWindow, ADialogDroppedOnTheBareWindowStandsWhereItWasLetGo) {
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));  // moving allowed
  ClickHeader(2);
  ASSERT_TRUE(F().Picture6.Visible());
  // A point of the window right of the dialog and below it, in pixels.
  const QPoint at(std::min(F().Widget()->width() - 40, 1000), std::min(F().Widget()->height() - 40, 700));
  input->Move(F().Label49, Grab);
  input->DragToWindowPoint(F().Label49, Grab, at);
  EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(QStringLiteral("\tFORM\t\tDRAG_DROP")));
  const double right = F().Width() - F().Picture6.Width() - 120;
  const double bottom = F().Height() - F().Picture6.Height() - 120;
  EXPECT_EQ(F().Picture6.Left(), std::clamp(at.x() * 15.0 - Grab.x(), 0.0, right));
  EXPECT_EQ(F().Picture6.Top(), std::clamp(at.y() * 15.0 - Grab.y(), 120.0, bottom));
  EXPECT_EQ(F().dialog.SupMenuLeft[2], F().Picture6.Left());
  EXPECT_FALSE(F().panel.SupMenuDragging);
}

TEST_F(DropOnWindow, ADialogDroppedOnTheNameBoxIsLoggedAsTheBox) {
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
  F().dialog.SectionPage[5] = 1;
  ClickHeader(5);
  ASSERT_TRUE(F().Text2.IsShown());
  input->Move(F().Label49, Grab);
  input->Drag(F().Label49, Grab, F().Text2, QPointF(60, 60));
  EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(QStringLiteral("\tTEXT2\t\tDRAG_DROP")));
  EXPECT_FALSE(F().panel.SupMenuDragging);
}

}  // namespace
}  // namespace dialogtest
