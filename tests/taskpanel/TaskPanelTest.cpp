/*
 * Checks the task panel's own state on a created form: the search for its lowest element, the
 * docking test, the end of a drag and the start state. Each test puts controls or flags into a
 * known condition, makes one kind of panel call and reads the result from the panel's public
 * members, or through a probe for docking.
 */
#include <array>

#include "AppFixture.h"
#include "DesignSizes.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

class TaskPanel : public support::AppFixture {
 protected:
  void SetUp() override { Create(); }
  Form1& F() { return *form; }
};

TEST_F(TaskPanel, LastMenuObjectIsTheLowestVisibleElementFromSectionFourDown) {
  struct Case {
    const char* name;
    // The order must match the controls in the array below, since both are walked with the same
    // index.
    std::array<bool, 5> visible;  // inset 4, header 5, inset 5, header 6, inset 6
    const char* lowest;
  };
  const Case cases[] = {
      {"nothing below header 4", {false, false, false, false, false}, "Picture5"},
      {"inset 4", {true, false, false, false, false}, "Picture15"},
      {"section 5 open", {true, true, true, false, false}, "Picture23"},
      {"header 6 below everything", {true, true, true, true, false}, "Picture18"},
      {"header 6 under a hidden section 5", {false, false, false, true, false}, "Picture18"},
      {"inset 6", {false, false, false, false, true}, "Picture24"},
  };
  std::array<forms::Control*, 5> below{&F().Picture15, &F().Picture20, &F().Picture23, &F().Picture18, &F().Picture24};
  // Sections 1 to 3 are never looked at.
  F().Picture11.SetVisible(true);
  // With inset 3 or its neighbours visible, the first case must still give header 4.
  F().Picture13.SetVisible(true);
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) below[i]->SetVisible(c.visible[i]);
    // Cleared for each case, so a result left from the previous one cannot pass for a new answer.
    F().panel.LastTaskPanelObject = nullptr;
    F().panel.LastMenuObject();
    ASSERT_NE(F().panel.LastTaskPanelObject, nullptr) << c.name;
    EXPECT_EQ(F().panel.LastTaskPanelObject->Name(), QString::fromLatin1(c.lowest)) << c.name;
  }
}

TEST_F(TaskPanel, DockedOnlyAtEitherEdge) {
  F().Picture1.SetWidth(support::DesignPanelWidth);
  // The right docking place leaves the same 120 gap to the form's edge as the left one does.
  const double right = F().Width() - support::DesignPanelWidth - 120;
  struct Case {
    double left;
    bool docked;
  };
  // Only the two exact positions count as docked: 121 and 119.5 fail on either side of 120, so
  // there is no tolerance, and 60 short of the right place fails too.
  for (const Case c : {Case{120, true}, Case{right, true}, Case{121, false}, Case{119.5, false},
                       Case{(120 + right) / 2, false}, Case{right - 60, false}}) {
    F().Picture1.SetLeft(c.left);
    EXPECT_EQ(TaskPanelProbe::IsDocked(F().panel), c.docked) << "Left " << c.left;
  }
}

TEST_F(TaskPanel, FrameDragOverFalseEndsEveryDrag) {
  auto& p = F().panel;
  // Frames count from 1; entry 0 is not used and starts false.
  p.PageFrameDragged = {false, true, true, true, true};
  p.SupMenuDragging = p.TextLabelDragged = p.TiltedTextDragged = true;
  p.FrameDragOverFalse();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(p.PageFrameDragged[i]);
  EXPECT_FALSE(p.SupMenuDragging);
  EXPECT_FALSE(p.TextLabelDragged);
  EXPECT_FALSE(p.TiltedTextDragged);
}

TEST_F(TaskPanel, StartStateSizesThePanelAndPutsTheMarksAtItsRightEnd) {
  // An unusual highlight colour and section 4 are set first, so the checks can tell that the start
  // state resets the section to 1 and carries this colour over to the notice arrows.
  F().dialog.InsetHighlightColor = storage::Variant::Long(0xB89F89);
  F().panel.CurrentSection = 4;
  F().panel.SetStartState();
  EXPECT_EQ(F().panel.CurrentSection, 1);
  EXPECT_EQ(F().dialog.SectionPage, (std::array<int, 7>{0, 1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(F().Picture1.Width(), support::DesignPanelWidth);
  for (int s = 1; s <= 6; ++s) {
    const auto& sec = F().panel.Sections(s);
    EXPECT_EQ(sec.inset->Left(), 0);
    EXPECT_EQ(sec.inset->Height(), 120);
    EXPECT_FALSE(sec.inset->Visible());
    EXPECT_EQ(sec.button->BackColor(), 0x212121);
    EXPECT_EQ(sec.button->BackStyle(), 0);
    // Notice arrows and remove marks share one left position, 3600, at the right end of the panel.
    EXPECT_EQ(sec.noticeArrow->Left(), 3600);
    EXPECT_EQ(sec.noticeArrow->ForeColor(), 0xB89F89);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sec.bullets[i]->Left(), 375);
      EXPECT_EQ(sec.removeMarks[i]->Left(), 3600);
    }
  }
  EXPECT_EQ(F().Label3.ForeColor(), 0xFFFFFF);
  EXPECT_EQ(F().Picture22.BackColor(), 0);
}

}  // namespace
}  // namespace taskpaneltest
