/*
 * Drives the inset animations pass by pass and to their end. A pass changes something only when
 * the shared AnimationPassCounter has reached 25 times DropSpeed; it then moves the inset's height
 * by 100 / DropSpeed, shifts what lies below by the same amount and sets the counter back to 0.
 * Tests of single steps therefore set the counter first and call the pass through InsetsProbe,
 * while tests of whole animations call the public methods and look inside them through the pass
 * hook. The hook can also start a second animation inside a running one.
 */
#include <functional>
#include <memory>
#include <vector>

#include "InsetFixture.h"
#include "InsetsProbe.h"
#include "dialog/Dialog.h"
#include "dialog/SupMenuGeometry.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "taskpanel/TaskPanel.h"

namespace insetstest {
namespace {

// Sections 1 to 4 each with two closed slots, laid out by the rule.
class SlotPasses : public InsetFixture {
 public:
  void SetUp() override {
    Fresh();
    for (int s = 1; s <= 4; ++s) {
      Pin(s, {1, 2});
      Show(s);
      F().insets.InsetClosedHeight.at(s) = 1020;
    }
    LayOutColumn();
  }
  // Collects header and inset Tops of the sections after the given one, in pairs; with 0 it covers
  // all six.
  std::vector<double> TopsBelow(int section) {
    std::vector<double> tops;
    for (int k = section + 1; k <= 6; ++k) {
      tops.push_back(HeaderTop(k));
      tops.push_back(Sec(k).inset->Top());
    }
    return tops;
  }
  // The dialog at its default place beside the panel, level with header s,
  // showing that section's title.
  void DialogAt(int s, const char* title) {
    F().SetHeight(15000);
    F().panel.CurrentSectionHeader = Sec(s).header;
    // The header's Top is relative to the panel, so the panel's own Top is added to get a place on
    // the form. The tests below use the same sum to tell whether the dialog followed its header.
    F().Picture6.Move(F().Picture1.Left() + F().Picture1.Width() + 120, HeaderTop(s) + F().Picture1.Top() - 120,
                      dialog::OpenWidth, 3000);
    F().Label5.SetCaption(QString::fromUtf8(title));
  }
};

TEST_F(SlotPasses, AStepComesOnThePassThatReachesTheThreshold) {
  const auto before = TopsBelow(1);
  // At DropSpeed 2 the threshold is 50, so calls 1 to 49 only count and the fiftieth makes one
  // step of 50.
  for (int call = 1; call < 50; ++call) {
    ++F().AnimationPassCounter;
    InsetsProbe::ShowInfMenuOf(F().insets, 1);
  }
  EXPECT_EQ(Sec(1).inset->Height(), 1020) << "49 calls at DropSpeed 2 change nothing";
  EXPECT_TRUE(Sec(1).inset->Visible());
  ++F().AnimationPassCounter;
  InsetsProbe::ShowInfMenuOf(F().insets, 1);
  EXPECT_EQ(Sec(1).inset->Height(), 1070);
  EXPECT_FALSE(Sec(1).inset->Visible()) << "hidden until the layout after the loop shows it";
  EXPECT_EQ(F().AnimationPassCounter, 0);
  const auto after = TopsBelow(1);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i] + 50) << i;
}

TEST_F(SlotPasses, OpeningAndClosingStepsUndoEachOtherAtEverySpeed) {
  for (int speed : {1, 2, 4}) {
    F().dialog.DropSpeed = speed;
    const auto before = TopsBelow(2);
    for (int direction : {+1, -1})
      for (int k = 0; k < 3; ++k) {
        // Starts each pass at the threshold, so that every call is a step: 100, 50 or 25 twips at
        // speeds 1, 2 and 4. Three steps up and three down must end exactly where they began.
        F().AnimationPassCounter = 25 * speed;
        InsetsProbe::InfMenuPass(F().insets, 2, direction);
        if (direction > 0 && k == 0) {
          EXPECT_EQ(Sec(2).inset->Height(), 1020 + 100.0 / speed) << speed;
        }
      }
    EXPECT_EQ(Sec(2).inset->Height(), 1020) << speed;
    EXPECT_EQ(TopsBelow(2), before) << speed;
  }
}

TEST_F(SlotPasses, SectionSixChangesOnlyItsOwnInset) {
  Pin(6, {1});
  Show(6);
  LayOutColumn();
  DialogAt(4, "Получить дополнительную информацию");
  const auto dialogTop = F().Picture6.Top();
  // Section 6 is the last one, so nothing may move, its own header and inset Top included.
  const auto before = TopsBelow(0);
  F().AnimationPassCounter = 50;
  InsetsProbe::ShowInfMenuOf(F().insets, 6);
  EXPECT_EQ(Sec(6).inset->Height(), 560);
  EXPECT_EQ(TopsBelow(0), before);
  EXPECT_EQ(F().Picture6.Top(), dialogTop);
}

TEST_F(SlotPasses, TheDockedDialogFollowsTheHeaderOfItsSectionBelow) {
  DialogAt(3, "Изменить параметры чтения");
  F().AnimationPassCounter = 50;
  InsetsProbe::ShowInfMenuOf(F().insets, 1);
  EXPECT_EQ(F().Picture6.Top(), HeaderTop(3) + F().Picture1.Top() - 120);
  F().AnimationPassCounter = 50;
  InsetsProbe::HideInfMenuOf(F().insets, 1);
  EXPECT_EQ(F().Picture6.Top(), HeaderTop(3) + F().Picture1.Top() - 120);
}

TEST_F(SlotPasses, ADialogOfASectionAboveOrAwayFromThePanelStays) {
  struct Case {
    int section;
    const char* title;
    double leftShift;
  } cases[] = {{3, "Изменить параметры чтения", 0},
               {2, "Изменить специальные настройки", 0},
               {4, "Получить дополнительную информацию", 600}};
  for (const auto& c : cases) {
    DialogAt(c.section, c.title);
    // The shift of 600 takes the third dialog away from its place beside the panel. Its section
    // lies below the moving one, so only this distance keeps it from following.
    F().Picture6.SetLeft(F().Picture6.Left() + c.leftShift);
    const double top = F().Picture6.Top();
    F().AnimationPassCounter = 50;
    // Section 3's pass moves only what lies below section 3.
    InsetsProbe::ShowInfMenuOf(F().insets, 3);
    EXPECT_EQ(F().Picture6.Top(), top) << c.title;
    F().AnimationPassCounter = 50;
    InsetsProbe::HideInfMenuOf(F().insets, 3);
  }
}

TEST_F(SlotPasses, AnUnfoldThatStartsAboveItsThresholdStillSteps) {
  // Left by an animation of a higher threshold, or a value stored in it.
  F().AnimationPassCounter = 32767;
  ASSERT_TRUE(F().insets.OpenInfMenuTo(1, 1020 + 915));
  // The last step may pass the target by less than one step: from 1020, 19 steps of 50 reach 1970,
  // the first height not below 1935.
  EXPECT_GE(Sec(1).inset->Height(), 1935);
  EXPECT_LT(Sec(1).inset->Height(), 1935 + 50);
  EXPECT_EQ(F().AnimationPassCounter, 0);
  EXPECT_EQ(HeaderTop(2), 120 + 450 + Sec(1).inset->Height() + 120);
}

TEST_F(SlotPasses, AFullCloseThatCannotReachItsTargetByWholeStepsStopsAtNothing) {
  // No slot left: the target is 0, and 130 twips are not whole steps of 50.
  for (auto* slot : Sec(1).slots) slot->SetVisible(false);
  // Steps of 50 give 80 and then 30; the next would fall below 0, so the height has to end at 0
  // itself.
  Sec(1).inset->SetHeight(130);
  F().insets.HideSupInfAllMenu(1);
  EXPECT_EQ(Sec(1).inset->Height(), 0);
  EXPECT_FALSE(Sec(1).inset->Visible());
}

TEST_F(SlotPasses, ANestedFullCloseKeepsItsOwnTargetApartFromTheOuterOne) {
  Unfold(1, 1000);
  Pin(2, {3, 4});
  Unfold(2, 1000);  // four slots: its own close aims at 2040
  auto done = std::make_shared<bool>(false);
  forms::Pacing::SetPassHook([this, done] {
    // The nested close starts once, after the outer one has come down from 2020 to below 1900. The
    // flag is set before the call, so that a pass of the nested close that reaches this hook
    // returns at once.
    if (*done || Sec(1).inset->Height() >= 1900) return;
    *done = true;
    F().insets.HideSupInfAllMenu(2);
  });
  F().insets.HideSupInfAllMenu(1);
  EXPECT_EQ(Sec(1).inset->Height(), 1020) << "the outer close ends at its own target";
  EXPECT_EQ(Sec(2).inset->Height(), 2040);
  EXPECT_EQ(HeaderTop(3), Sec(2).inset->Top() + 2040 + 120);
}

TEST_F(SlotPasses, APreOpeningCloseOfAClosedInsetChangesNothing) {
  DialogAt(4, "Получить дополнительную информацию");
  // Moves the dialog off its aligned place; without this a needless realignment would leave the
  // same Top and go unnoticed.
  F().Picture6.SetTop(F().Picture6.Top() + 300);
  const double dialogTop = F().Picture6.Top();
  F().insets.HideMenuBeforeShow(1);
  EXPECT_TRUE(Sec(1).inset->Visible());
  EXPECT_EQ(Sec(1).inset->Height(), 1020);
  EXPECT_EQ(F().Picture6.Top(), dialogTop) << "no realignment when nothing was closed";
}

// Every inset animation tells that it runs while its passes turn.
TEST_F(SlotPasses, EveryInsetAnimationTellsThatItRuns) {
  const std::pair<const char*, std::function<void(Form1&)>> animations[] = {
      {"unfold", [](Form1& f) { f.insets.OpenInfMenuTo(1, 3000); }},
      {"fold", [](Form1& f) { f.insets.HideSupInfAllMenu(1); }},
      {"close before an unfold", [](Form1& f) { f.insets.HideMenuBeforeShow(1); }},
      {"collapse", [](Form1& f) { f.insets.HideInfMenuLabel(1); }},
      {"grow", [](Form1& f) { f.insets.ShowMenuItems(1); }},
  };
  for (const auto& [name, run] : animations) {
    // Each animation starts from a fresh layout with section 1 unfolded, so that the closing ones
    // have something to close.
    SetUp();
    Unfold(1, 1000);
    auto seen = std::make_shared<bool>(false);
    // Keeps a true once seen, as later passes may read false again; the flag is read inside the
    // passes because it is down before and after the run.
    forms::Pacing::SetPassHook([this, seen] { *seen = *seen || F().insets.AnimationRunning(); });
    EXPECT_FALSE(F().insets.AnimationRunning()) << name;
    run(F());
    forms::Pacing::SetPassHook({});
    EXPECT_TRUE(*seen) << name;
    EXPECT_FALSE(F().insets.AnimationRunning()) << name << " ends";
  }
}

}  // namespace
}  // namespace insetstest
