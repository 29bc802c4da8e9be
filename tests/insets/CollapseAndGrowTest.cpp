#include "InsetFixture.h"
#include "InsetsProbe.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"

namespace insetstest {
namespace {

class CollapseAndGrow : public InsetFixture {};

// A closed inset of one slot in section 1 gets a second slot and grows: the
// next header comes to rest 570 + 2 slots below section 1's header, or less
// than one grow step (40 / DropSpeed) beyond.
TEST_F(CollapseAndGrow, GrowingBySecondSlotEndsWithinOneStepOfTheClosedPlace) {
  struct Case {
    int dropSpeed;
    double nextHeader;  // below section 1's header
  };
  for (const Case c : {Case{1, 1600}, Case{2, 1600}, Case{4, 1590}}) {
    Fresh();
    F().dialog.DropSpeed = c.dropSpeed;
    Pin(1, {1});
    Show(1);
    F().Picture18.SetVisible(false);  // a hidden section moves along too
    LayOutColumn();
    const double t = HeaderTop(1);
    const double header6 = HeaderTop(6);
    Pin(1, {2});
    F().insets.ShowMenuItems(1);

    EXPECT_EQ(HeaderTop(2), t + c.nextHeader) << "DropSpeed " << c.dropSpeed;
    EXPECT_EQ(HeaderTop(6), header6 + c.nextHeader - 1080) << "DropSpeed " << c.dropSpeed;
    EXPECT_EQ(HeaderTop(1), t);
    EXPECT_EQ(Sec(1).inset->Top(), t + 450);
    EXPECT_EQ(Sec(1).inset->Height(), 1020);
    EXPECT_TRUE(Sec(1).inset->Visible());
    EXPECT_EQ(F().insets.InsetClosedHeight[1], 1020);
    EXPECT_EQ(F().AnimationPassCounter, 0);
  }
}

struct CollapseCase {
  const char* name;
  int slotsBefore;    // pinned in section 1 before one is removed
  double extra;       // open-slot height above the closed slots
  int step;           // expected CollapseStep
  double nextHeader;  // where header 2 ends, below header 1
};

TEST_F(CollapseAndGrow, CollapseSlidesTheSectionsBelowUpToTheClosedPlace) {
  const CollapseCase cases[] = {
      {"one of two removed from an open inset", 2, 950, 20, 1080},
      {"the last slot removed", 1, 0, 7, 478},
  };
  for (const auto& c : cases) {
    Fresh();
    Pin(1, {1, 2, 3, 4});
    for (int i = c.slotsBefore; i < 4; ++i) Sec(1).slots[i]->SetVisible(false);
    Show(1, c.extra);
    LayOutColumn();
    const double t = HeaderTop(1);
    const double height = Sec(1).inset->Height();
    const double inset5 = Sec(5).inset->Top();
    Sec(1).slots[c.slotsBefore - 1]->SetVisible(false);
    F().insets.HideInfMenuLabel(1);

    EXPECT_EQ(InsetsProbe::CollapseStep(F().insets), c.step) << c.name;
    EXPECT_EQ(HeaderTop(2), t + c.nextHeader) << c.name;
    EXPECT_EQ(Sec(5).inset->Top() - inset5, HeaderTop(2) - (t + 450 + height + 120)) << c.name;
    EXPECT_FALSE(Sec(1).inset->Visible()) << c.name;
    EXPECT_EQ(Sec(1).inset->Height(), height) << c.name << ": sections 1 to 3 keep their height";
  }
}

TEST_F(CollapseAndGrow, SectionFiveStopsWithinItsSlackAndSectionSixShrinksItsOwnInset) {
  Pin(5, {1, 2});
  Show(5, 300);
  LayOutColumn();
  const double t5 = HeaderTop(5);
  Sec(5).slots[1]->SetVisible(false);
  F().insets.HideInfMenuLabel(5);
  // (1320 - 510) \ 70 = 11 twips a step; the closed place plus 15 is 1095.
  EXPECT_LE(HeaderTop(6), t5 + 1095);
  EXPECT_GT(HeaderTop(6), t5 + 1095 - 11);
  EXPECT_EQ(Sec(5).inset->Height(), 1320 - (t5 + 1890 - HeaderTop(6)));

  Pin(6, {1});
  Show(6, 400);
  F().insets.HideInfMenuLabel(6);
  EXPECT_LE(Sec(6).inset->Height(), 540);
  EXPECT_GT(Sec(6).inset->Height(), 540 - 5);
}

TEST_F(CollapseAndGrow, SectionSixGrowsItsOwnInsetToExactlyItsSlots) {
  Pin(6, {1});
  Show(6);
  LayOutColumn();
  Pin(6, {2});
  F().insets.ShowMenuItems(6);
  EXPECT_EQ(Sec(6).inset->Height(), 1020);
  EXPECT_EQ(Sec(6).inset->Top(), HeaderTop(6) + 450);
  EXPECT_EQ(F().insets.InsetClosedHeight[6], 1020);
}

TEST_F(CollapseAndGrow, GrowMovesOnlyTheSectionsBelowTheGrownOne) {
  LayOutColumn();
  Pin(3, {1, 2});
  F().insets.ShowMenuItems(3);
  EXPECT_EQ(HeaderTop(1), 120);
  EXPECT_EQ(HeaderTop(2), 600);
  EXPECT_EQ(HeaderTop(3), 1080);
  EXPECT_EQ(HeaderTop(4), 1080 + 1600);
  EXPECT_EQ(Sec(3).inset->Height(), 1020);
  EXPECT_FALSE(Sec(1).inset->Visible());
}

TEST_F(CollapseAndGrow, ACounterAboveTheThresholdStillSteps) {
  Pin(2, {1});
  Show(2);
  LayOutColumn();
  const double t = HeaderTop(2);
  Pin(2, {2});
  F().AnimationPassCounter = 5000;  // left there by another animation
  F().insets.ShowMenuItems(2);
  EXPECT_EQ(HeaderTop(3), t + 1600);
}

TEST_F(CollapseAndGrow, AnInsetLowerThanItsSlotsStillCollapsesUpwards) {
  Pin(1, {1, 2, 3});
  Show(1);
  Sec(1).inset->SetHeight(510);  // a stale height
  LayOutColumn();
  Sec(2).header->SetTop(3120);
  F().insets.HideInfMenuLabel(1);
  EXPECT_EQ(InsetsProbe::CollapseStep(F().insets), 5);
  EXPECT_LE(HeaderTop(2), 120 + 2100);
  EXPECT_GT(HeaderTop(2), 120 + 2100 - 5);
}

// Handlers run between the passes may keep the grow from ever reaching its
// place: the hover reset keeps clearing the counter, or something keeps
// pulling the next header back. The grow ends anyway, with the sections at
// the place it was making room for.
TEST_F(CollapseAndGrow, GrowEndsWhenItsPlaceCannotBeReached) {
  struct Case {
    const char* name;
    std::function<void(CollapseAndGrow&)> hook;
  };
  const Case cases[] = {
      {"counter always reset", [](CollapseAndGrow& t) { t.F().AnimationPassCounter = 0; }},
      {"header pulled back", [](CollapseAndGrow& t) { t.Sec(2).header->SetTop(t.Sec(2).header->Top() - 20); }},
  };
  for (const auto& c : cases) {
    Fresh();
    Pin(1, {1});
    Show(1);
    LayOutColumn();
    Pin(1, {2});
    forms::Pacing::SetPassHook([this, &c] { c.hook(*this); });
    F().insets.ShowMenuItems(1);
    forms::Pacing::SetPassHook({});
    EXPECT_EQ(HeaderTop(2), 120 + 1590) << c.name;
    EXPECT_EQ(Sec(1).inset->Height(), 1020) << c.name;
    EXPECT_TRUE(Sec(1).inset->Visible()) << c.name;
  }
}

}  // namespace
}  // namespace insetstest
