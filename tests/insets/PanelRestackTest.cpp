/*
 * Checks how the task panel's column of headers and insets is stacked again after one section's
 * slots change. The fixture pins slots and shows insets, MenuItemsPosition restacks for one
 * section, and the tests compare header Tops and the inset's Top, height and visibility. The rule
 * under test is a running sum: an inset starts 450 below its header, the next header follows 120
 * below the inset's end, and a section without a shown inset takes 480.
 */
#include <array>
#include <functional>

#include "InsetFixture.h"
#include "insets/Insets.h"

namespace insetstest {
namespace {

class PanelRestack : public InsetFixture {};

struct RestackCase {
  const char* name;
  int section;
  std::function<void(PanelRestack&)> arrange;
  std::array<double, 6> headers;
  double inset6Top;
};

// The headers of all six sections after the restack of one section; the
// column starts from the design places of a panel whose insets are hidden.
const RestackCase Cases[] = {
    {"section 1 with no frame pinned", 1, [](PanelRestack&) {}, {120, 600, 1080, 1560, 2040, 2520}, 2970},
    {"section 1 with two frames",
     1,
     [](PanelRestack& t) {
       // Two slots make an inset of 1020, so header 2 stands at 120 + 450 + 1020 + 120 = 1710, and
       // the closed sections below follow at steps of 480.
       t.Pin(1, {2, 4});
     },
     {120, 1710, 2190, 2670, 3150, 3630},
     4080},
    {"section 1 with two frames, header 5 hidden",
     1,
     [](PanelRestack& t) {
       t.Pin(1, {1, 2});
       // A hidden header takes no room: header 6 gets the same Top, 3150, as header 5.
       t.F().Picture20.SetVisible(false);
     },
     {120, 1710, 2190, 2670, 3150, 3150},
     3600},
    {"section 2 with one frame, section 4 shown",
     2,
     [](PanelRestack& t) {
       t.Pin(2, {3});
       t.Pin(4, {1});
       // Section 4 is already shown, so its 510 counts too: header 5 stands at 2160 + 450 + 510 +
       // 120 = 3240.
       t.Show(4);
     },
     {120, 600, 1680, 2160, 3240, 3720},
     4170},
    {"section 3 while section 4 shows an open slot",
     3,
     [](PanelRestack& t) {
       t.Pin(3, {1});
       t.Pin(4, {1, 2});
       // The open slot adds 915 to the two closed ones: 2160 + 450 + 1935 + 120 = 4665 for header
       // 5.
       t.Show(4, 915);
     },
     {120, 600, 1080, 2160, 4665, 5145},
     5595},
    {"section 4 with four frames, section 5 shown",
     4,
     [](PanelRestack& t) {
       t.Pin(4, {1, 2, 3, 4});
       t.Pin(5, {1});
       t.Show(5);
     },
     {120, 600, 1080, 1560, 4170, 5250},
     5700},
};

TEST_F(PanelRestack, EveryHeaderBelowTheSectionMovesToItsPlace) {
  for (const auto& c : Cases) {
    Fresh();
    for (int s = 1; s <= 6; ++s) Sec(s).header->SetTop(120 + 480 * (s - 1));
    c.arrange(*this);
    // A count left over from elsewhere: the restack counts the slots itself.
    F().insets.InsetSlotCount = 3;
    F().insets.MenuItemsPosition(c.section);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(HeaderTop(s), c.headers[s - 1]) << c.name << ", header " << s;
    EXPECT_EQ(Sec(6).inset->Top(), c.inset6Top) << c.name;
  }
}

TEST_F(PanelRestack, TheSectionsInsetTakesItsSlotsAndItsClosedHeightIsRecorded) {
  LayOutColumn();
  Pin(1, {2, 4});
  // A stale height of four slots, which the restack must replace with that of the two pinned ones.
  F().insets.InsetClosedHeight[1] = 2040;
  F().insets.MenuItemsPosition(1);
  EXPECT_EQ(Sec(1).inset->Top(), 570);
  EXPECT_EQ(Sec(1).inset->Height(), 1020);
  EXPECT_TRUE(Sec(1).inset->Visible());
  EXPECT_EQ(F().insets.InsetClosedHeight[1], 1020);
}

TEST_F(PanelRestack, AnEmptyPageHidesTheInsetAndLeavesTheSectionsAbove) {
  Pin(2, {1});
  Show(2);
  Pin(3, {1, 2});
  Show(3);
  LayOutColumn();
  const double header3 = HeaderTop(3);
  Sec(3).slots[0]->SetVisible(false);
  Sec(3).slots[1]->SetVisible(false);
  F().insets.MenuItemsPosition(3);
  EXPECT_EQ(HeaderTop(3), header3);
  EXPECT_EQ(Sec(2).inset->Height(), 510);
  EXPECT_FALSE(Sec(3).inset->Visible());
  EXPECT_EQ(Sec(3).inset->Height(), 0);
  // With its inset hidden, section 3 takes the plain header step of 480.
  EXPECT_EQ(HeaderTop(4), header3 + 480);
}

TEST_F(PanelRestack, TheSlotHeightFollowsTheInsetFont) {
  LayOutColumn();
  Pin(4, {1, 2});
  Sec(4).slots[0]->SetFontSize(14.25);
  const double unit = Sec(4).slots[0]->Height() + 240;
  ASSERT_NE(unit, 510);
  F().insets.MenuItemsPosition(4);
  EXPECT_EQ(Sec(4).inset->Height(), 2 * unit);
  EXPECT_EQ(HeaderTop(5), HeaderTop(4) + 450 + 2 * unit + 120);
}

}  // namespace
}  // namespace insetstest
