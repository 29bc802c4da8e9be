/*
 * Checks the state the insets keep: slot height, slot count, closed heights, and what hiding or
 * recolouring changes on the labels. The tests pin slots through the fixture, call inset methods
 * directly and read back control properties, the shared slot count or the recorded heights. Those
 * two outlive a call, so a test can plant or keep an old value and show that the next call
 * replaces it.
 */
#include <cmath>

#include "InsetFixture.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"

namespace insetstest {
namespace {

class InsetModel : public InsetFixture {};

TEST_F(InsetModel, TheDesignFontGivesASlotHeightOf510) {
  EXPECT_EQ(F().Label38.Height(), 270);
  EXPECT_EQ(F().insets.InsetSlotHeight(), 510);
}

TEST_F(InsetModel, CountingReadsTheSlotLabelsOfAHiddenInset) {
  Pin(5, {1, 3});
  EXPECT_EQ(F().insets.InfMenuCounter(5), 2);
  EXPECT_EQ(F().insets.InsetSlotCount, 2);
  EXPECT_FALSE(Sec(5).inset->Visible());
}

TEST_F(InsetModel, ClosedHeightCountFollowsTheRealSlotHeight) {
  Pin(2, {1, 2, 4});
  F().insets.CountMenuLabels(2);
  // Three pinned slots of 510 make 1530; the gap at slot 3 adds nothing, because only visible
  // labels count.
  EXPECT_EQ(F().insets.InsetClosedHeight[2], 1530);

  // A larger inset font: the recorded height is the height the layout gives.
  F().Label38.SetFontSize(14.25);
  const double slot = F().Label38.Height() + 240;
  ASSERT_NE(slot, 510);
  F().insets.CountMenuLabels(2);
  // The expected height is rounded to a whole number; in the default rounding mode an exact half
  // goes to the even neighbour.
  EXPECT_EQ(F().insets.InsetClosedHeight[2], static_cast<int>(std::nearbyint(3 * slot)));
}

TEST_F(InsetModel, HidingRowsKeepsTheirCaptionsAndHidingItemsClearsThem) {
  Pin(1, {1});
  Unfold(1, 915);
  Sec(1).rows[1]->SetCaption(QStringLiteral("Второй"));
  Sec(1).rows[1]->SetVisible(true);
  Sec(1).bullets[0]->SetVisible(true);
  // A count other than 0 makes the reset checked below observable.
  F().insets.InsetSlotCount = 3;

  F().insets.HideInfMenuLabels(1);
  EXPECT_FALSE(Sec(1).rows[0]->Visible());
  EXPECT_FALSE(Sec(1).bullets[0]->Visible());
  EXPECT_EQ(Sec(1).rows[0]->Caption(), QStringLiteral("Пункт"));
  EXPECT_EQ(F().insets.InsetSlotCount, 0);
  EXPECT_TRUE(Sec(1).slots[0]->Visible()) << "slot labels stay";

  F().Picture16.SetVisible(true);
  F().insets.HideInfMenuItems(1);
  EXPECT_EQ(Sec(1).rows[0]->Caption(), QString());
  EXPECT_EQ(Sec(1).rows[1]->Caption(), QString());
  EXPECT_FALSE(F().Picture16.Visible());
}

TEST_F(InsetModel, HidingTheSlotsLeavesTheirMarksUntilPlacedAgain) {
  Pin(4, {1, 2});
  F().insets.HideLabelsPositionOf(4);
  // The slots were still visible in the call above, so their marks stayed. Once they are hidden
  // here, the same call repeated below clears the mark.
  F().insets.HideInfBarMenu(4);
  EXPECT_FALSE(Sec(4).slots[0]->Visible());
  EXPECT_EQ(Sec(4).slots[0]->Caption(), QStringLiteral("Рамка 1"));
  EXPECT_TRUE(Sec(4).removeMarks[0]->Visible());
  F().insets.HideLabelsPositionOf(4);
  EXPECT_FALSE(Sec(4).removeMarks[0]->Visible());
}

TEST_F(InsetModel, RecolouringReachesEveryInsetLabelAndBullet) {
  const forms::Colour chosen = 0x3366CC;
  F().insets.InfSupItemsColor(chosen);
  for (int s = 1; s <= 6; ++s)
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Sec(s).slots[i]->ForeColor(), chosen);
      EXPECT_EQ(Sec(s).rows[i]->ForeColor(), chosen);
      EXPECT_EQ(Sec(s).removeMarks[i]->ForeColor(), chosen);
      EXPECT_EQ(Sec(s).bullets[i]->BorderColor(), chosen);
      EXPECT_EQ(Sec(s).bullets[i]->FillColor(), chosen);
    }
  EXPECT_EQ(F().dialog.InsetItemForeColor.AsLong(), chosen);
}

}  // namespace
}  // namespace insetstest
