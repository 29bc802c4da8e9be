#include <vector>

#include "InsetFixture.h"
#include "insets/Insets.h"

namespace insetstest {
namespace {

// The layout of an inset with one slot unfolded, on section 1's labels:
// which slots are pinned, which slot unfolds with how many rows, and the
// Tops that follow.
struct LayoutCase {
  const char* name;
  std::vector<int> pinned;  // visible slot labels 1..4
  int open;                 // the unfolded slot
  int rows;                 // visible rows 1..n
  std::array<double, 4> slotTops;
  std::vector<double> rowTops;
};
// A failing case names its row.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const LayoutCase kLayouts[] = {
    {"AllPinnedSlotOneTwoRows", {1, 2, 3, 4}, 1, 2, {120, 1500, 1980, 2460}, {600, 1020}},
    {"FirstEmptySlotThreeFourRows", {2, 3, 4}, 3, 4, {-360, 120, 600, 2820}, {1080, 1500, 1920, 2340}},
    {"SecondEmptySlotThree", {1, 3}, 3, 1, {120, 120, 600, 1080}, {1080}},
    {"SlotFourPlacesNothingAfterItsRows", {1, 2, 3, 4}, 4, 2, {120, 600, 1080, 1560}, {2040, 2460}},
    // The slot after the open one is empty: it sits at the last row's Top,
    // the next visible slot 480 below that row.
    {"EmptySlotAfterTheRows", {1, 2, 4}, 2, 2, {120, 600, 1500, 1980}, {1080, 1500}},
    {"NoRowLeavesTheLowerSlotsWhereTheyStand", {1, 2, 3}, 1, 0, {120, 777, 1257, 1257}, {}},
};

// Section 1 with nothing pinned and nothing unfolded.
class BareInset : public InsetFixture {
 public:
  void SetUp() override {
    InsetFixture::SetUp();
    for (int i = 0; i < 4; ++i) {
      Sec(1).slots[i]->SetVisible(false);
      Sec(1).rows[i]->SetVisible(false);
      Sec(1).bullets[i]->SetVisible(false);
    }
  }
};

class OpenSlotLayout : public BareInset, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OpenSlotLayout, StacksSlotsAndRowsByTheRule) {
  const LayoutCase& c = GetParam();
  for (int slot : c.pinned) Pin(1, {slot});
  for (int r = 0; r < c.rows; ++r) {
    Sec(1).rows[r]->SetCaption(QStringLiteral("Пункт"));
    Sec(1).rows[r]->SetVisible(true);
  }
  Sec(1).slots[1]->SetTop(777);  // where an earlier layout left it
  F().insets.ShowSupInfOtherMenu(1, c.open);

  for (int i = 0; i < 4; ++i) EXPECT_EQ(Sec(1).slots[i]->Top(), c.slotTops[i]) << "slot " << i + 1;
  for (size_t r = 0; r < c.rowTops.size(); ++r) {
    EXPECT_EQ(Sec(1).rows[r]->Top(), c.rowTops[r]) << "row " << r + 1;
    EXPECT_TRUE(Sec(1).bullets[r]->Visible());
    EXPECT_EQ(Sec(1).bullets[r]->Top(), c.rowTops[r] + 90);
  }
  for (size_t r = c.rowTops.size(); r < 4; ++r) EXPECT_FALSE(Sec(1).bullets[r]->Visible()) << "bullet " << r + 1;
  EXPECT_TRUE(Sec(1).inset->Visible());
  if (c.rows > 0) {
    EXPECT_EQ(Sec(1).rows[0]->Top(), Sec(1).slots[c.open - 1]->Top() + 480);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenSlotLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InsetFixture, SectionSixShowsTheBulletsOfItsOwnRowsOnly) {
  Pin(6, {1, 2});
  for (int r : {0, 1}) {
    Sec(6).rows[r]->SetCaption(QStringLiteral("Пункт"));
    Sec(6).rows[r]->SetVisible(true);
  }
  F().insets.ShowSupInfOtherMenu(6, 1);
  EXPECT_TRUE(F().Shape28.Visible());
  EXPECT_TRUE(F().Shape27.Visible());
  EXPECT_FALSE(F().Shape26.Visible());
  EXPECT_EQ(F().Shape28.Top(), F().Label108.Top() + 90);
  EXPECT_EQ(F().Shape27.Top(), F().Label109.Top() + 90);
  for (int s = 1; s <= 5; ++s)
    for (auto* bullet : Sec(s).bullets) EXPECT_FALSE(bullet->Visible()) << "section " << s;
}

struct PreviewCase {
  const char* name;
  std::vector<int> pinned;
  double previewTop, slot3Top, slot4Top;
};
// A failing case names its row.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

// Slot 2 at 600 (270 high): the preview 255 below it, or 165 with no slot
// after it; slot 3 225 below the preview's bottom, 480 less while hidden.
const PreviewCase kPreviews[] = {
    {"AllFourPinned", {1, 2, 3, 4}, 1125, 3405, 3885},
    {"SlotsThreeAndFourEmpty", {1, 2}, 1035, 2835, 2835},
    {"SlotThreeEmptySlotFourPinned", {1, 2, 4}, 1125, 2925, 3405},
};

class SlidePreviewLayout : public BareInset, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(SlidePreviewLayout, PlacesThePreviewUnderSlotTwo) {
  const PreviewCase& c = GetParam();
  for (int slot : c.pinned) Pin(1, {slot});
  F().Label42.SetCaption(QStringLiteral("Растянуть на весь экран"));
  F().insets.ShowFirstSupInfOtherFirstImage();
  EXPECT_EQ(F().Label38.Top(), 120);
  EXPECT_EQ(F().Label39.Top(), 600);
  EXPECT_EQ(F().Picture16.Top(), c.previewTop);
  EXPECT_EQ(F().Label40.Top(), c.slot3Top);
  EXPECT_EQ(F().Label41.Top(), c.slot4Top);
  EXPECT_EQ(F().Picture16.Left(), (F().Picture11.Width() - F().Picture16.Width()) / 2);
  EXPECT_TRUE(F().Picture16.Visible());
  EXPECT_TRUE(F().Picture11.Visible());
  EXPECT_EQ(F().Label42.Caption(), QString()) << "no row text marks a slot as unfolded";
}

INSTANTIATE_TEST_SUITE_P(Cases, SlidePreviewLayout, ::testing::ValuesIn(kPreviews),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BareInset, UnfoldingARowSlotOfSectionOneHidesTheSlidePreview) {
  Pin(1, {1, 2});
  F().insets.ShowFirstSupInfOtherFirstImage();
  F().Label42.SetVisible(true);
  F().insets.ShowSupInfOtherMenu(1, 1);
  EXPECT_FALSE(F().Picture16.Visible());
}

}  // namespace
}  // namespace insetstest
