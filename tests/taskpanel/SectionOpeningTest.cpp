/*
 * Drives the task panel's section opening on a real form and checks what it leaves in the controls
 * and in the dialog and inset state. The first tests call the opener directly through a probe on
 * slots captioned and shown by hand, which gives exact tops and heights. The later ones go through
 * the page switch, for one section and then for the whole start-up sequence, and compare the
 * visible slots with the menu catalogue. Sections and slots count from 1, while the control arrays
 * count from 0.
 */
#include <array>
#include <initializer_list>

#include "AppFixture.h"
#include "DesignSizes.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "dialog/MenuCatalogue.h"
#include "insets/Insets.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

// The opener hands the page switch the page its link names. With an empty
// link no page matches and the switch leaves the slots alone, so a test can
// show slot labels by hand and watch the opener's own steps.
class SectionOpening : public support::AppFixture {
 protected:
  void SetUp() override {
    Create();
    F().Picture1.SetWidth(support::DesignPanelWidth);
    F().Picture16.SetVisible(false);
    for (int s = 1; s <= 6; ++s) {
      Sec(s).inset->SetLeft(0);
      Sec(s).inset->SetHeight(120);
    }
    F().insets.HideLabelsPosition();
  }
  Form1& F() { return *form; }
  // Takes slot numbers from 1, hence the step down by one to index the array. Each slot gets both
  // a caption and visibility, as a pinned slot has after start-up.
  void ShowSlots(int s, std::initializer_list<int> slots) {
    for (int slot : slots) {
      Sec(s).slots[slot - 1]->SetCaption(QStringLiteral("Рамка"));
      Sec(s).slots[slot - 1]->SetVisible(true);
    }
  }
};

TEST_F(SectionOpening, TheOpenerLaysTheSlotsOutAndRecordsTheClosedHeight) {
  ShowSlots(2, {2, 3});
  // The fraction is deliberate: the closed height read back at the end is the whole number 1020.
  Sec(2).inset->SetHeight(1020.4);
  Sec(2).rows[0]->SetCaption(QStringLiteral("Пункт"));
  TaskPanelProbe::OpenSection(F().panel, 2);
  EXPECT_EQ(F().dialog.ActiveLabel, &F().Label15);
  EXPECT_TRUE(Sec(2).inset->Visible());
  // The tops are 480 apart and the first visible slot, slot 2, lands on 120. Hidden slot 1
  // therefore falls one step higher, 120 - 480 = -360, and slot 3 at 600.
  EXPECT_EQ(Sec(2).slots[0]->Top(), -360);
  EXPECT_EQ(Sec(2).slots[1]->Top(), 120);
  EXPECT_EQ(Sec(2).slots[2]->Top(), 600);
  // A remove mark sits 45 below its slot's top, 600 + 45, and shows only beside a visible slot.
  EXPECT_EQ(Sec(2).removeMarks[2]->Top(), 645);
  EXPECT_TRUE(Sec(2).removeMarks[2]->Visible());
  EXPECT_FALSE(Sec(2).removeMarks[0]->Visible());
  EXPECT_EQ(Sec(2).rows[0]->Caption(), QString());
  EXPECT_EQ(F().insets.InsetClosedHeight[2], 1020);

  // Section 3 has no slot shown, yet its label still becomes the active one.
  TaskPanelProbe::OpenSection(F().panel, 3);
  EXPECT_EQ(F().dialog.ActiveLabel, &F().Label14);
  EXPECT_FALSE(Sec(3).inset->Visible()) << "an inset without slots stays hidden";
}

TEST_F(SectionOpening, SectionsFiveAndSixHaveNothingToOpen) {
  ShowSlots(5, {1});
  TaskPanelProbe::OpenSection(F().panel, 5);
  TaskPanelProbe::OpenSection(F().panel, 6);
  EXPECT_EQ(F().dialog.ActiveLabel, nullptr);
  EXPECT_FALSE(Sec(5).inset->Visible());
  EXPECT_EQ(F().insets.InsetClosedHeight[5], 0);
}

TEST_F(SectionOpening, OpeningOnAPageReplacesTheSlotsOfThePageShownBefore) {
  ShowSlots(3, {1, 4});
  // This row and slots 1 and 4 stand for leftovers of the earlier page; all must be gone after
  // opening.
  Sec(3).rows[0]->SetVisible(true);
  F().insets.InsetSlotCount = 2;
  F().panel.OpenSectionOnPage(3, 2);
  EXPECT_EQ(F().dialog.SectionPage[3], 2);
  EXPECT_EQ(F().dialog.ActiveLabel, &F().Label14);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Sec(3).slots[i]->Visible());
    EXPECT_FALSE(Sec(3).rows[i]->Visible());
    EXPECT_FALSE(Sec(3).removeMarks[i]->Visible());
  }
  EXPECT_FALSE(Sec(3).inset->Visible());
}

TEST_F(SectionOpening, StartUpOpensTheFourSectionsOnTheirStartPages) {
  F().Picture18.SetVisible(true);
  F().panel.OpenSectionsAtStartUp();
  // Entry 0 is padding so that the section number indexes directly. Section 3 is the one that
  // starts on page 2.
  const int startPage[] = {0, 1, 1, 2, 1};
  for (int s = 1; s <= 4; ++s)
    for (int frame = 1; frame <= 4; ++frame) {
      EXPECT_TRUE(F().panel.PinnedFrameFlags(s, startPage[s], frame)) << s;
      // Page 3 is no section's start page, so it shows that pinning stays limited to the start
      // pages.
      EXPECT_FALSE(F().panel.PinnedFrameFlags(s, 3, frame)) << s;
    }
  const std::array<int, 7> pages{0, 1, 1, 2, 1, 1, 1};
  EXPECT_EQ(F().dialog.SectionPage, pages);
  // Every frame of a start page that can be pinned shows as its slot.
  for (int s = 1; s <= 4; ++s) {
    EXPECT_TRUE(Sec(s).inset->Visible()) << s;
    const dialog::MenuPage* page = dialog::FindPage(s, startPage[s]);
    ASSERT_NE(page, nullptr);
    int pinnable = 0;
    for (const dialog::MenuFrame& frame : page->frames) {
      // Slot 0 marks a frame that has no slot; skipping it also keeps the index below from
      // becoming -1.
      if (frame.slot == 0) continue;
      ++pinnable;
      const forms::Label& slot = *Sec(s).slots[frame.slot - 1];
      EXPECT_TRUE(slot.Visible()) << s << " slot " << frame.slot;
      EXPECT_EQ(slot.Caption(), dialog::Text(frame.slotCaption)) << s << " slot " << frame.slot;
    }
    // Keeps the loop above from passing on a page without pinnable frames.
    EXPECT_GE(pinnable, 2) << s;
  }
  EXPECT_EQ(F().panel.CurrentSectionHeader, &F().Picture5);
  // Header 5 follows 120 below the bottom of inset 4, and header 6 comes 495 below the top of
  // header 5.
  EXPECT_EQ(F().Picture20.Top(), F().Picture15.Top() + F().Picture15.Height() + 120);
  EXPECT_EQ(F().Picture18.Top(), F().Picture20.Top() + 495);
}

}  // namespace
}  // namespace taskpaneltest
