/*
 * Starts the main window and walks down the first four sections of the task panel, checking each
 * header, inset, slot and remove mark against the one placed before it. The expected header top is
 * carried from section to section and moved on by the inset's real height, so one misplaced
 * section also shows in those below it.
 */
#include <gtest/gtest.h>

#include "DesignSizes.h"
#include "ShellFixture.h"
#include "insets/Insets.h"
#include "taskpanel/TaskPanel.h"

namespace {

// The panel after start-up: every header and inset placed from the one
// above by the panel's gaps, the slots of each inset stacked from its top.
class StartUpLayoutTest : public shelltest::ShellFixture {};

TEST_F(StartUpLayoutTest, TheColumnOfHeadersAndInsets) {
  Form1& f = Start();
  const double slotHeight = f.Label38.Height() + 240;
  ASSERT_EQ(slotHeight, 510);
  EXPECT_EQ(f.Picture2.Top(), 120);
  double expectedHeaderTop = 120;
  for (int s = 1; s <= 4; ++s) {
    const taskpanel::Section& section = f.panel.Sections(s);
    EXPECT_EQ(section.header->Top(), expectedHeaderTop) << "header " << s;
    int shown = 0;
    for (forms::Label* slot : section.slots) {
      if (!slot->Visible()) continue;
      // Only visible slots count, so a hidden one leaves no gap. The slots lie 480 apart, while
      // each adds 510 to the inset's height.
      EXPECT_EQ(slot->Top(), 120 + 480 * shown) << "section " << s;
      ++shown;
    }
    ASSERT_GT(shown, 0) << s;
    EXPECT_TRUE(section.inset->Visible()) << s;
    EXPECT_EQ(section.inset->Left(), 0) << s;
    EXPECT_EQ(section.inset->Top(), section.header->Top() + 450) << s;
    EXPECT_EQ(section.inset->Height(), shown * slotHeight) << s;
    EXPECT_EQ(f.insets.InsetClosedHeight[s], shown * slotHeight) << s;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(section.removeMarks[i]->Visible(), section.slots[i]->Visible()) << s << " mark " << i;
      if (section.slots[i]->Visible()) {
        EXPECT_EQ(section.removeMarks[i]->Top(), section.slots[i]->Top() + 45);
        EXPECT_EQ(section.removeMarks[i]->Left(), support::DesignPanelWidth - 315);
      }
    }
    // With four slots shown, the first inset spans 570 to 2610 and the next header is due at 2730.
    expectedHeaderTop = section.inset->Top() + section.inset->Height() + 120;
  }
  EXPECT_EQ(f.Picture20.Top(), expectedHeaderTop);
  EXPECT_EQ(f.Picture18.Top(), f.Picture20.Top() + 495);
  EXPECT_FALSE(f.Picture23.Visible());
  EXPECT_FALSE(f.Picture24.Visible());
}

}  // namespace
