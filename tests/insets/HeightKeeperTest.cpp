/*
 * Checks the height keeper, which folds open slots when the panel lacks room for the one about to
 * open. It compares the bottom of the lowest element plus OpenSlotExtraHeight with the panel's
 * height less 120. While that does not fit, it picks a slot from the history, oldest first, folds
 * it and shifts the history by one. The last tests cover the two entry points that work out the
 * extra height themselves.
 */
#include <array>

#include "InsetFixture.h"
#include "InsetsProbe.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "taskpanel/TaskPanel.h"

namespace insetstest {
namespace {

// Sections 1 and 2 show an open slot (1000 twips of rows), section 3 a
// closed one; section 5's header is the lowest element of the panel, at
// 5840 (375 high).
class HeightKeeper : public InsetFixture {
 public:
  // Each Pin comes before its Unfold or Show, because the inset's height is counted from the
  // visible slots. Section 6 is hidden so that header 5 is the lowest element.
  void SetUp() override {
    Fresh();
    F().Picture20.SetVisible(true);
    F().Picture18.SetVisible(false);
    Pin(1, {1});
    Unfold(1, 1000);
    Pin(2, {1});
    Unfold(2, 1000);
    Pin(3, {1});
    Show(3);
    LayOutColumn();
    F().insets.OpenSlotExtraHeight = 915;
  }
  // Fills the history from oldest (entry 1) to newest (entry 5). Entries are section, page and
  // slot as one number, with 0 for an unused place.
  void History(std::array<int, 5> entries, int last) {
    for (int i = 0; i < 5; ++i) F().insets.OpenedSlotHistory[i + 1] = entries[i];
    F().insets.LastOpenedSlot = last;
  }
  std::array<int, 5> History() {
    const auto& h = F().insets.OpenedSlotHistory;
    return {h[1], h[2], h[3], h[4], h[5]};
  }
  bool Open(int section) { return Sec(section).rows[0]->Visible(); }
};

TEST_F(HeightKeeper, TheShiftDropsTheOldestAndAppendsTheLastOpenedSlot) {
  History({111, 121, 211, 0, 311}, 342);
  // The 0 shifts along like any other entry, and LastOpenedSlot keeps its value after being
  // appended.
  F().insets.HideInfMenu();
  EXPECT_EQ(History(), (std::array<int, 5>{121, 211, 0, 311, 342}));
  EXPECT_EQ(F().insets.LastOpenedSlot, 342);
}

TEST_F(HeightKeeper, ClosesTheOldestOtherSectionFirstAndStopsWhenThePanelHasRoom) {
  // Bottom 5840 + 375 + 915 = 7130; room down to 6280 after one close.
  F().Picture1.SetHeight(6400);
  History({0, 0, 0, 111, 211}, 311);
  // The dialog stands at its default place beside the panel, at header 4.
  F().Picture6.Move(F().Picture1.Left() + F().Picture1.Width() + 120, 1000, 60, 60);
  // The dialog belongs to section 4, below the one that folds, so it has to move up together with
  // its header.
  F().panel.CurrentSectionHeader = &F().Picture5;
  F().insets.CheckHideInfMenu();
  EXPECT_EQ(F().Picture6.Top(), HeaderTop(4) + F().Picture1.Top() - 120) << "the dialog follows its header";
  EXPECT_FALSE(Open(1));
  EXPECT_EQ(Sec(1).inset->Height(), 510);
  EXPECT_EQ(HeaderTop(2), 120 + 450 + 510 + 120);
  EXPECT_TRUE(Sec(1).inset->Visible());
  EXPECT_TRUE(Sec(1).removeMarks[0]->Visible());
  EXPECT_TRUE(Open(2));
  EXPECT_EQ(Sec(2).inset->Height(), 1510);
  EXPECT_EQ(InsetsProbe::LowestPanelObject(F().insets), &F().Picture20);
  // One fold is enough: 7130 - 1000 = 6130 lies above 6280. So there is a single shift, which
  // drops a 0 and appends 311.
  EXPECT_EQ(History(), (std::array<int, 5>{0, 0, 111, 211, 311}));
}

TEST_F(HeightKeeper, PassesOverRememberedSlotsAlreadyClosedAndClosesUntilNoOtherIsOpen) {
  F().Picture1.SetHeight(4000);  // never enough room
  History({0, 0, 0, 111, 211}, 311);
  F().insets.CheckHideInfMenu();
  EXPECT_FALSE(Open(1));
  EXPECT_FALSE(Open(2)) << "the turn after section 1's close names section 1 again and goes on to section 2";
  EXPECT_EQ(Sec(2).inset->Height(), 510);
  // The first shift gives 0, 0, 111, 211, 311. The second appends the unchanged last slot again,
  // which is why 311 stands there twice.
  EXPECT_EQ(History(), (std::array<int, 5>{0, 111, 211, 311, 311})) << "one shift per closing turn";
  EXPECT_EQ(InsetsProbe::SlotToClose(F().insets), 211);
}

// An open slot the history no longer names was opened before every slot it
// names: it is closed first, and the remembered one only when still needed.
TEST_F(HeightKeeper, AnOpenSlotTheHistoryNoLongerNamesIsClosedFirst) {
  F().Picture1.SetHeight(6400);  // one close makes room
  // Section 1 is open, yet no entry names it.
  History({0, 0, 0, 0, 211}, 411);
  F().insets.CheckHideInfMenu();
  EXPECT_FALSE(Open(1));
  EXPECT_TRUE(Open(2));
  // Only the section is compared, since the history holds no page or slot for it.
  EXPECT_EQ(InsetsProbe::SlotToClose(F().insets) / 100, 1);
}

TEST_F(HeightKeeper, ClosesTheLastOpenedSlotsOwnSectionWhenNoOtherIsRemembered) {
  F().Picture1.SetHeight(4000);
  // Makes section 1 count as folded, which leaves section 2, the section of the last opened slot
  // 212, as the only one to close.
  Sec(1).rows[0]->SetVisible(false);
  History({0, 0, 0, 0, 211}, 212);
  F().insets.CheckHideInfMenu();
  EXPECT_FALSE(Open(2));
  EXPECT_EQ(Sec(2).inset->Height(), 510);
}

TEST_F(HeightKeeper, DoesNothingWhenSwitchedOffOrWhenThePanelFits) {
  History({0, 0, 0, 111, 211}, 311);
  F().Picture1.SetHeight(4000);
  F().panel.InsetHeightWatchOff = true;
  F().insets.CheckHideInfMenu();
  EXPECT_TRUE(Open(1));
  // The switch is tested before the lowest element is looked up, so none is recorded.
  EXPECT_EQ(InsetsProbe::LowestPanelObject(F().insets), nullptr);

  F().panel.InsetHeightWatchOff = false;
  F().Picture1.SetHeight(7130 + 120);  // fits exactly
  const long long passes = forms::Pacing::PassCount();
  F().insets.CheckHideInfMenu();
  EXPECT_EQ(forms::Pacing::PassCount(), passes) << "returns before processing events";
  EXPECT_TRUE(Open(1));
  EXPECT_EQ(History(), (std::array<int, 5>{0, 0, 0, 111, 211}));
}

TEST_F(HeightKeeper, AnOverflowingPanelWithNothingOpenIsLeftAsItIs) {
  Sec(1).rows[0]->SetVisible(false);
  Sec(2).rows[0]->SetVisible(false);
  F().Picture1.SetHeight(4000);
  History({0, 0, 0, 111, 211}, 311);
  const long long passes = forms::Pacing::PassCount();
  F().insets.CheckHideInfMenu();
  // One pass of events is processed before the keeper finds nothing to fold; it then has to stop,
  // or it would loop on a panel that cannot fit.
  EXPECT_EQ(forms::Pacing::PassCount(), passes + 1);
  EXPECT_EQ(Sec(1).inset->Height(), 1510);
  EXPECT_EQ(History(), (std::array<int, 5>{0, 0, 0, 111, 211}));
}

TEST_F(HeightKeeper, APinAsksForOneSlotAndAPageSwitchForTheWholeInset) {
  // Tall enough that nothing is folded, which leaves only the computed extra height to look at:
  // 510 for one slot, 3 * 510 = 1530 for the page.
  F().Picture1.SetHeight(20000);
  F().insets.CheckHideInfMenuDragDrop();
  EXPECT_EQ(F().insets.OpenSlotExtraHeight, 510);

  F().insets.InsetSlotCount = 3;
  F().insets.OpenSlotExtraHeight = 0;
  F().insets.CheckMenuHeightSupMenuChange();
  EXPECT_EQ(F().insets.OpenSlotExtraHeight, 0) << "no page link used yet";

  F().dialog.PageLinkUsed = true;
  F().insets.CheckMenuHeightSupMenuChange();
  EXPECT_EQ(F().insets.OpenSlotExtraHeight, 1530);
}

TEST_F(HeightKeeper, APageSwitchKeepsItsSlotCountWhateverTheKeeperClosed) {
  // Raised by the difference between the two requests, 1530 and 915, so that one fold is again
  // just enough.
  F().Picture1.SetHeight(6400 + 1530 - 915);
  History({0, 0, 0, 111, 211}, 311);
  F().dialog.PageLinkUsed = true;
  F().insets.InsetSlotCount = 3;
  F().insets.CheckMenuHeightSupMenuChange();
  EXPECT_FALSE(Open(1)) << "the keeper closed section 1";
  // The folded section 1 has one slot; its count must not replace the 3 of the inset whose page is
  // changing.
  EXPECT_EQ(F().insets.InsetSlotCount, 3);
}

}  // namespace
}  // namespace insetstest
