// Dragging the dialog by its grip and dropping it on the dialog's own
// controls; the place kept per section; only the grip drags the dialog.

#include <QWidget>
#include <algorithm>

#include "DialogProbe.h"
#include "ShellProbe.h"
#include "StartedWindow.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "dialog/DialogCalls.h"
#include "dialog/SupMenuGeometry.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace dialogtest {
namespace {

// The grip is grabbed here: inside Label49, below the title.
const QPointF Grab(30, 450);

class SupMenuPlace : public support::StartedWindow {
 protected:
  void AllowMoving() {
    ASSERT_TRUE(F().dialog.SupMenuMoveLocked);
    F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
    ASSERT_FALSE(F().dialog.SupMenuMoveLocked);
  }
  // Grabs the grip (the last move over it records the grab point) and drops
  // it on a control at a point.
  void DragGripTo(forms::Control& target, QPointF at) {
    input->Move(F().Label49, Grab);
    input->Drag(F().Label49, Grab, target, at);
  }
  double RightMargin() { return F().Width() - F().Picture6.Width() - 120; }
  double BottomMargin() { return F().Height() - F().Picture6.Height() - 120; }
};

TEST_F(SupMenuPlace, ADropOnADialogControlMovesTheDialogThereAndSavesThePlace) {
  struct Case {
    const char* target;
    QPointF at;
    const char* log;
  };
  const Case cases[] = {
      {"Label49", {330, 450}, "LABEL49\tDRAG_DROP"},
      {"Picture8", {630, 105}, "PICTURE8\tDRAG_DROP"},
      {"Picture7", {60, 1500}, "PICTURE7\tDRAG_DROP"},
      {"Label6", {45, 60}, "LABEL6\t\tDRAG_DROP"},
  };
  AllowMoving();
  for (const Case& c : cases) {
    ClickHeader(3);
    ASSERT_TRUE(F().Picture6.Visible()) << c.target;
    auto& target = F().Get<forms::Control>(QString::fromLatin1(c.target));
    // The drop point in window twips, less the grab point.
    double left = c.at.x() - Grab.x(), top = c.at.y() - Grab.y();
    for (const forms::Control* link = &target; link != &F(); link = link->Container()) {
      left += link->Left();
      top += link->Top();
    }
    left = std::clamp(left, AnchorLeft(), RightMargin());
    top = std::clamp(top, 120.0, BottomMargin());

    DragGripTo(target, c.at);
    EXPECT_TRUE(Logged(c.log)) << c.target;
    EXPECT_EQ(F().Picture6.Left(), left) << c.target;
    EXPECT_EQ(F().Picture6.Top(), top) << c.target;
    EXPECT_EQ(F().dialog.SupMenuLeft[3], left) << c.target;
    EXPECT_EQ(F().dialog.SupMenuTop[3], top) << c.target;
    EXPECT_TRUE(F().dialog.SupMenuMoved[3]);
    EXPECT_FALSE(F().panel.SupMenuDragging);
    // Dragged away from its header, the dialog only closes on its header's
    // click.
    ClickHeader(3);
    EXPECT_FALSE(F().Picture6.Visible()) << c.target;
    EXPECT_EQ(F().Picture6.Top(), AnchorTop(3));
  }
}

TEST_F(SupMenuPlace, EachSectionOpensAtItsOwnPlaceWhileMovingIsAllowed) {
  AllowMoving();
  ClickHeader(3);
  DragGripTo(F().Picture7, {60, 1500});
  const double savedLeft = F().Picture6.Left(), savedTop = F().Picture6.Top();
  ASSERT_NE(savedTop, AnchorTop(3));
  ClickHeader(3);  // closes it
  ClickHeader(3);
  EXPECT_EQ(F().Picture6.Left(), savedLeft);
  EXPECT_EQ(F().Picture6.Top(), savedTop);

  ClickHeader(2);  // never moved: at its header
  EXPECT_EQ(F().dialog.SupMenuSection, 2);
  EXPECT_EQ(F().Picture6.Left(), AnchorLeft());
  EXPECT_EQ(F().Picture6.Top(), AnchorTop(2));

  ClickHeader(3);
  EXPECT_EQ(F().dialog.SupMenuSection, 3);
  EXPECT_EQ(F().Picture6.Left(), savedLeft);
  EXPECT_EQ(F().Picture6.Top(), savedTop);

  // Locked again, the dialog opens at its header and keeps the saved place.
  ClickHeader(3);
  F().dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
  ClickHeader(3);
  EXPECT_EQ(F().Picture6.Left(), AnchorLeft());
  EXPECT_EQ(F().Picture6.Top(), AnchorTop(3));
  EXPECT_EQ(F().dialog.SupMenuTop[3], savedTop);
}

TEST_F(SupMenuPlace, WhileMovingIsLockedTheGripStartsNoDrag) {
  ClickHeader(3);
  const double left = F().Picture6.Left(), top = F().Picture6.Top();
  input->Move(F().Label49, Grab);
  input->Press(F().Label49, forms::LeftButton, Grab);
  EXPECT_FALSE(F().panel.SupMenuDragging);
  input->Move(F().Picture8, QPointF(630, 100));
  input->Release(F().Picture8, forms::LeftButton, QPointF(630, 100));
  EXPECT_EQ(F().Picture6.Left(), left);
  EXPECT_EQ(F().Picture6.Top(), top);
  EXPECT_FALSE(F().dialog.SupMenuMoved[3]);
}

// Each text window dragged over the grip: the flat one, and the tilted one
// that shows while the text is tilted.
TEST_F(SupMenuPlace, ATextWindowDraggedOverTheGripDoesNotDragTheDialog) {
  struct Case {
    const char* window;
    bool tilted;
  };
  const Case cases[] = {{"Label19", false}, {"Picture29", true}};
  AllowMoving();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    if (c.tilted) {
      // The tilted-text item of page 3.1 turns the option on; the dialog
      // then opens on page 3.2 as before.
      F().panel.CurrentSection = 3;
      F().dialog.SectionPage[3] = 1;
      DialogProbe::ShowPage(F().dialog, 3, 1);
      ASSERT_TRUE(F().dialog.handlers.Run(QStringLiteral("OpenMenu1323TMN1")));
      ASSERT_TRUE(F().reading.TiltedText);
      F().dialog.SectionPage[3] = 2;
    }
    ClickHeader(3);
    ASSERT_TRUE(F().Picture6.Visible());
    const double left = F().Picture6.Left(), top = F().Picture6.Top();
    // The text window, below the dialog.
    auto& window = F().Get<forms::Control>(QString::fromLatin1(c.window));
    window.Move(AnchorLeft(), F().Height() - 1500, 1215, 1215);
    window.SetVisible(true);
    input->Press(window);
    input->Move(F().Label49, QPointF(330, 450));
    EXPECT_TRUE(Logged("LABEL49\tDRAG_OVER")) << "the drag-over is logged";
    EXPECT_TRUE(c.tilted ? F().panel.TiltedTextDragged : F().panel.TextLabelDragged);
    EXPECT_FALSE(F().panel.SupMenuDragging);
    input->Move(F().Picture8, QPointF(630, 100));
    input->Release(F().Picture8, forms::LeftButton, QPointF(630, 100));
    EXPECT_TRUE(Logged("PICTURE8\tDRAG_DROP"));
    EXPECT_EQ(F().Picture6.Left(), left);
    EXPECT_EQ(F().Picture6.Top(), top);
    EXPECT_FALSE(F().dialog.SupMenuMoved[3]);
    window.SetVisible(false);
    ClickHeader(3);  // closes it
    ASSERT_FALSE(F().Picture6.Visible());
  }
}

TEST_F(SupMenuPlace, AGripDroppedWhereNothingTakesItEndsTheDrag) {
  AllowMoving();
  ClickHeader(3);
  const double left = F().Picture6.Left(), top = F().Picture6.Top();
  input->Move(F().Label49, Grab);
  input->Press(F().Label49, forms::LeftButton, Grab);
  input->Move(F().Label5);
  EXPECT_TRUE(F().panel.SupMenuDragging);
  EXPECT_EQ(F().Label5.ForeColor(), 0xE1FFFF) << "the title lights while the dialog is dragged";
  // The title has no drop handler.
  input->Release(F().Label5);
  EXPECT_FALSE(F().panel.SupMenuDragging);
  EXPECT_EQ(F().Label5.ForeColor(), 0xFFFFFF);
  EXPECT_EQ(F().Picture6.Left(), left);
  EXPECT_EQ(F().Picture6.Top(), top);
}

TEST_F(SupMenuPlace, TheMarginsHoldTheDialogInsideTheWindowOnEitherSide) {
  struct Case {
    bool panelOnRight;
    double left, top;  // dropped at
    double expectedLeft, expectedTop;
  };
  F().dialog.SupMenuSection = 4;
  F().Picture6.SetWidth(dialog::OpenWidth);
  F().Picture6.SetHeight(5000);
  const double anchor = AnchorLeft();
  const double rightMargin = RightMargin();
  const double rightLimit = F().Width() - F().Picture1.Width() - dialog::OpenWidth - 240;
  const double bottom = BottomMargin();
  const Case cases[] = {
      {false, 200, 50, anchor, 120},
      {false, 90000, 90000, rightMargin, bottom},
      {false, anchor + 10, 500.4, anchor + 10, 500.4},
      {true, -500, 300, 120, 300},
      {true, 90000, 300, rightLimit, 300},
  };
  for (const Case& c : cases) {
    F().panel.TaskPanelOnRight = c.panelOnRight;
    F().Picture6.Move(c.left, c.top);
    F().panel.SupMenuDragging = true;
    F().dialog.SupMenuPosition();
    EXPECT_EQ(F().Picture6.Left(), c.expectedLeft) << c.left;
    EXPECT_EQ(F().Picture6.Top(), c.expectedTop) << c.top;
    EXPECT_FALSE(F().panel.SupMenuDragging);
    EXPECT_EQ(F().dialog.SupMenuLeft[4], qRound(c.expectedLeft));
  }
}

// A window wider than 16-bit twips reach: the dialog dropped beyond 32767
// twips keeps its exact place, saved for its section and opened at again.
TEST_F(SupMenuPlace, APlaceBeyond32767TwipsIsKeptExactly) {
  F().SetWindowState(forms::WindowNormal);
  F().Widget()->resize(3000, F().Widget()->height());
  forms::DoEvents();
  ASSERT_EQ(F().Width(), 45000);
  const qint32 sectionTwoLeft = F().dialog.SupMenuLeft[2];
  AllowMoving();
  ClickHeader(3);
  ASSERT_TRUE(F().Picture6.Visible());

  // On the bare window at pixel 2400, 36000 twips, less the grab point.
  input->Move(F().Label49, Grab);
  input->DragToWindowPoint(F().Label49, Grab, QPoint(2400, 300));
  EXPECT_TRUE(Logged("FORM\t\tDRAG_DROP"));
  EXPECT_EQ(F().Picture6.Left(), 35970);
  EXPECT_EQ(F().dialog.SupMenuLeft[3], 35970);
  EXPECT_EQ(DialogProbe::SupMenuTargetLeft(F().dialog), 35970);

  // By the grip onto its own page body, 600 twips further right.
  DragGripTo(F().Picture7, QPointF(Grab.x() + 600, 1500));
  EXPECT_TRUE(Logged("PICTURE7\tDRAG_DROP"));
  EXPECT_EQ(F().Picture6.Left(), 36570);
  EXPECT_EQ(F().dialog.SupMenuLeft[3], 36570);
  EXPECT_EQ(F().dialog.SupMenuLeft[2], sectionTwoLeft) << "other sections keep theirs";

  ClickHeader(3);  // closes it
  ClickHeader(3);
  EXPECT_EQ(F().Picture6.Left(), 36570);
}

// A dialog taller than the window stands with its top at the window's top
// margin, title, grip and page links in reach, and is cut at the bottom; a
// dialog that fits keeps its place beside its header or above the window's
// bottom edge. On opening, on a page switch and after a drag alike.
class SupMenuInWindow : public SupMenuPlace {
 protected:
  // The window in its normal state, 1024 pixels wide and `pixels` high.
  void SetWindowHeight(int pixels) {
    F().SetWindowState(forms::WindowNormal);
    F().Widget()->resize(1024, pixels);
    forms::DoEvents();
    ASSERT_EQ(F().Height(), pixels * 15);
  }
  // Opens the section's dialog, on the page by its page link when the
  // section stands on another one.
  void OpenOnPage(int s, int page) {
    ClickHeader(s);
    ASSERT_TRUE(F().Picture6.Visible());
    if (F().dialog.SectionPage[s] == page) return;
    const QString name = TaskPanelProbe::PageName(s, page);
    for (forms::Label* link : {&F().Label13, &F().Label14, &F().Label15})
      if (link->Visible() && link->Caption() == name) input->Click(*link);
    ASSERT_EQ(F().dialog.SectionPage[s], page);
  }
  // Where a dialog of its height belongs by the window's margins, the
  // highest place being `wanted`.
  double Placed(double wanted) {
    const double lowest = BottomMargin();
    return lowest < 120 ? 120 : std::clamp(wanted, 120.0, lowest);
  }
};

TEST_F(SupMenuInWindow, OpeningAndSwitchingPagesKeepTheTopInsideTheWindow) {
  struct Case {
    int pixels;
    int section, page;
  };
  const Case cases[] = {
      {600, 1, 1}, {600, 1, 4}, {600, 3, 2}, {600, 4, 1}, {1080, 1, 1}, {1080, 1, 4}, {1080, 3, 2}, {1080, 4, 1},
  };
  bool someDidNotFit = false, someFitted = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " pixels, page " << c.section << "." << c.page);
    SetWindowHeight(c.pixels);
    OpenOnPage(c.section, c.page);
    ASSERT_GE(F().Picture6.Height(), F().dialog.SupMenuHeight) << "open at its full height";
    (BottomMargin() < 120 ? someDidNotFit : someFitted) = true;
    EXPECT_GE(F().Picture6.Top(), 120);
    EXPECT_EQ(F().Picture6.Top(), Placed(AnchorTop(c.section)));
    ClickHeader(c.section);  // closes it
    ASSERT_FALSE(F().Picture6.Visible());
  }
  EXPECT_TRUE(someDidNotFit && someFitted) << "both kinds of dialog were tried";
}

TEST_F(SupMenuInWindow, ADraggedDialogKeepsItsTopInsideTheWindow) {
  struct Case {
    int pixels;
    int dropY;  // the grip released at this window pixel
  };
  const Case cases[] = {{600, 20}, {600, 590}, {1080, 20}, {1080, 400}, {1080, 1070}};
  AllowMoving();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " pixels, dropped at " << c.dropY);
    SetWindowHeight(c.pixels);
    OpenOnPage(1, 1);
    input->Move(F().Label49, Grab);
    input->DragToWindowPoint(F().Label49, Grab, QPoint(1000, c.dropY));
    ASSERT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(QStringLiteral("DRAG_DROP"))) << "the grip was dropped";
    const double top = Placed(c.dropY * 15 - Grab.y());
    EXPECT_GE(F().Picture6.Top(), 120);
    EXPECT_EQ(F().Picture6.Top(), top);
    EXPECT_EQ(F().dialog.SupMenuTop[1], top);
    // Opened again, it comes back there.
    ClickHeader(1);  // closes it
    ASSERT_FALSE(F().Picture6.Visible());
    ClickHeader(1);
    EXPECT_EQ(F().Picture6.Top(), top);
    ClickHeader(1);
  }
}

TEST_F(SupMenuPlace, TheNoticePanelAlwaysFollowsTheCurrentHeader) {
  F().panel.CurrentSectionHeader = &F().Picture5;
  F().Picture6.Move(7000, 3000);  // dragged away: stays
  dialog::SupMenuCurrentPosition(F());
  EXPECT_EQ(F().Picture36.Top(), AnchorTop(4));
  EXPECT_EQ(F().Picture6.Top(), 3000);
  F().Picture6.Move(AnchorLeft(), 3000);  // beside the panel: back to its header
  dialog::SupMenuCurrentPosition(F());
  EXPECT_EQ(F().Picture6.Top(), AnchorTop(4));
}

}  // namespace
}  // namespace dialogtest
