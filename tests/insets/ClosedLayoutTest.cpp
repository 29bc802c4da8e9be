/*
 * Checks how an inset is laid out with no slot unfolded: visible slots packed from the top, remove
 * marks beside them, height from the slot count, marks at the panel's right end. Slots are stacked
 * first and the marks placed after, since a mark stands 45 below the top of its slot. InfMenuParam
 * brings the whole inset to that state, whatever was unfolded before.
 */
#include <array>

#include "InsetFixture.h"
#include "insets/Insets.h"

namespace insetstest {
namespace {

class ClosedLayout : public InsetFixture {};

struct SlotPattern {
  const char* name;
  std::array<bool, 4> visible;
  // Expected tops, hidden slots included. Counting starts at -360 and each visible slot adds 480,
  // while a hidden one repeats the top before it: second and fourth visible gives -360, 120, 120,
  // 600.
  std::array<double, 4> tops;
};

// Hidden slot labels take no room; a hidden first one parks at -360.
const SlotPattern Patterns[] = {
    {"none", {false, false, false, false}, {-360, -360, -360, -360}},
    {"second and fourth", {false, true, false, true}, {-360, 120, 120, 600}},
    {"all", {true, true, true, true}, {120, 600, 1080, 1560}},
    {"first and last", {true, false, false, true}, {120, 120, 120, 600}},
    {"third only", {false, false, true, false}, {-360, -360, 120, 120}},
};

TEST_F(ClosedLayout, SlotTopsAndMarksFollowTheVisibleSlotsInEverySection) {
  // The window is not renewed between patterns, so each one also has to overwrite the positions
  // left by the one before.
  for (const auto& p : Patterns) {
    for (int s = 1; s <= 6; ++s) {
      for (int i = 0; i < 4; ++i) Sec(s).slots[i]->SetVisible(p.visible[i]);
      F().insets.InfLabelsTopPosition(s);
      F().insets.HideLabelsPositionOf(s);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Sec(s).slots[i]->Top(), p.tops[i]) << p.name << ", section " << s << ", slot " << i + 1;
        EXPECT_EQ(Sec(s).removeMarks[i]->Visible(), p.visible[i]) << p.name << ", section " << s;
        if (p.visible[i]) {
          EXPECT_EQ(Sec(s).removeMarks[i]->Top(), p.tops[i] + 45) << p.name << ", section " << s;
        }
      }
    }
  }
}

TEST_F(ClosedLayout, RestackShowsAnInsetWithContentAndNeverHidesOne) {
  Sec(2).inset->SetVisible(true);
  F().insets.InfLabelsTopPosition(2);
  EXPECT_TRUE(Sec(2).inset->Visible()) << "an inset without content keeps its visibility";

  Pin(4, {3});
  F().insets.InfLabelsTopPosition(4);
  EXPECT_TRUE(Sec(4).inset->Visible());
}

TEST_F(ClosedLayout, RestackMarksNoSlotOpenAndHidesTheSlidePreview) {
  Pin(1, {1, 2});
  // Stands for an unfolded slot; emptying this caption is how the restack records that none is
  // open.
  Sec(1).rows[0]->SetCaption(QStringLiteral("Пункт"));
  Sec(1).rows[0]->SetVisible(true);
  F().Picture16.SetVisible(true);
  F().insets.InfLabelsTopPosition(1);
  EXPECT_EQ(Sec(1).rows[0]->Caption(), QString());
  EXPECT_FALSE(F().Picture16.Visible());
}

TEST_F(ClosedLayout, PlaceAndSizeStandsTheInsetUnderItsHeaderWithItsOwnSlots) {
  Sec(3).header->SetTop(1500);
  Pin(3, {1, 3, 4});
  Unfold(3, 1060);
  Sec(3).bullets[0]->SetVisible(true);
  // A count left behind by another inset must not size this one.
  F().insets.InsetSlotCount = 1;
  // Set again because Unfold lays out the whole column and puts header 3 back at 1080. From 1500
  // the inset belongs at 1500 + 450 = 1950, and its three slots make 3 * 510 = 1530.
  Sec(3).header->SetTop(1500);
  F().insets.InfMenuParam(3);

  EXPECT_EQ(Sec(3).inset->Top(), 1950);
  EXPECT_EQ(Sec(3).inset->Height(), 1530);
  EXPECT_TRUE(Sec(3).inset->Visible());
  EXPECT_EQ(F().insets.InsetClosedHeight[3], 1530);
  EXPECT_FALSE(Sec(3).rows[0]->Visible());
  EXPECT_EQ(Sec(3).rows[0]->Caption(), QString());
  EXPECT_FALSE(Sec(3).bullets[0]->Visible());
  EXPECT_EQ(Sec(3).slots[3]->Top(), 1080);
  EXPECT_EQ(Sec(3).removeMarks[3]->Top(), 1125);
  EXPECT_FALSE(Sec(3).removeMarks[1]->Visible());
}

TEST_F(ClosedLayout, PlaceAndSizeHidesAnEmptyInsetAndKeepsItsClosedHeight) {
  Pin(6, {2});
  Show(6);
  LayOutColumn();
  // With no visible slot the height becomes 0, but the remembered closed height must keep its 510
  // and not be overwritten by that 0.
  F().insets.InsetClosedHeight[6] = 510;
  Sec(6).slots[1]->SetVisible(false);
  F().insets.InfMenuParam(6);
  EXPECT_EQ(Sec(6).inset->Height(), 0);
  EXPECT_FALSE(Sec(6).inset->Visible());
  EXPECT_EQ(F().insets.InsetClosedHeight[6], 510);
  for (auto* mark : Sec(6).removeMarks) EXPECT_FALSE(mark->Visible());
}

TEST_F(ClosedLayout, MarksAndNoticeArrowsStandAtThePanelsRightEndAfterHideLabelsPosition) {
  // The marks stand 315 in from the panel's right edge: 3915 - 315 = 3600, and 4215 - 315 = 3900
  // once the panel is wider.
  F().insets.HideLabelsPosition();
  for (int s = 1; s <= 6; ++s) {
    for (auto* mark : Sec(s).removeMarks) EXPECT_EQ(mark->Left(), 3600) << mark->Name().toStdString();
    EXPECT_EQ(Sec(s).noticeArrow->Left(), 3600);
  }
  EXPECT_EQ(F().Picture37.Left(), 3600);
  EXPECT_EQ(F().Picture38.Left(), 3600);

  // A wider panel moves the marks only when they are placed again.
  F().Picture1.SetWidth(4215);
  Pin(2, {1});
  // The call for one section sets only visibility and tops, so Left stays at 3600 until
  // HideLabelsPosition runs again.
  F().insets.HideLabelsPositionOf(2);
  EXPECT_EQ(Sec(2).removeMarks[0]->Left(), 3600);
  F().insets.HideLabelsPosition();
  EXPECT_EQ(Sec(2).removeMarks[0]->Left(), 3900);
  EXPECT_EQ(Sec(5).removeMarks[3]->Left(), 3900) << "marks of hidden insets move too";
}

}  // namespace
}  // namespace insetstest
