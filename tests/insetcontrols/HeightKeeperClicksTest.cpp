// The height keeper as the user meets it: slot labels of several sections
// clicked one after another in a window too low for all of them open. The
// panel's lowest element stays inside the panel, and the slots that stay
// open are those of the sections clicked last.

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "SlotFixture.h"
#include "insets/PanelColumn.h"

namespace insetcontrolstest {
namespace {

// Panels as high as those of a 1366 x 768 and a 1600 x 900 screen.
constexpr double SmallPanelHeight = 768 * 15 - 240;
constexpr double RoomyPanelHeight = 900 * 15 - 240;

struct KeeperCase {
  const char* name;
  // Section and slot of each click, in order; the last click is checked.
  std::vector<std::pair<int, int>> clicks;
  // The sections whose slots must stand open before the last click.
  std::vector<int> openBeforeLast;
  // When not 0: the clicks before the last are made on the panel of a
  // 1600 x 900 screen, which is then cut to leave this room below its
  // lowest element; otherwise every click is made on the small panel.
  double roomBeforeLast;
};

void PrintTo(const KeeperCase& c, std::ostream* os) { *os << c.name; }

const KeeperCase kKeeperCases[] = {
    {"OneTwoFour", {{1, 1}, {2, 1}, {4, 1}}, {}, 0},
    {"SwitchInsideSectionOneFirst", {{1, 1}, {1, 3}, {2, 1}, {4, 1}}, {}, 0},
    {"TwoAndFourOpenThenOne", {{2, 1}, {4, 1}, {1, 1}}, {2, 4}, 600},
};

class HeightKeeperClicks : public SlotFixture, public ::testing::WithParamInterface<KeeperCase> {
 protected:
  bool Open(int section) { return Row(section, 1).Visible(); }
  double LowestBottom() {
    forms::Control* lowest = nullptr;
    for (forms::Control* element : insets::ElementsFromSectionFourDown(F()))
      if (element->Visible()) lowest = element;
    return lowest ? lowest->Top() + lowest->Height() : 0;
  }
};

TEST_P(HeightKeeperClicks, ThePanelFitsAndTheNewestSectionsStayOpen) {
  const KeeperCase& c = GetParam();
  F().Picture1.SetHeight(c.roomBeforeLast > 0 ? RoomyPanelHeight : SmallPanelHeight);
  for (size_t k = 0; k + 1 < c.clicks.size(); ++k) input->Click(Slot(c.clicks[k].first, c.clicks[k].second));
  for (int section : c.openBeforeLast) ASSERT_TRUE(Open(section)) << "section " << section;
  if (c.roomBeforeLast > 0) F().Picture1.SetHeight(LowestBottom() + 120 + c.roomBeforeLast);
  const auto [lastSection, lastSlot] = c.clicks.back();
  input->Click(Slot(lastSection, lastSlot));

  EXPECT_TRUE(Open(lastSection)) << "the slot clicked last unfolds";
  EXPECT_LE(LowestBottom(), F().Picture1.Height() - 120) << "the lowest element stays inside the panel";
  // The sections by their last click, newest first: those open come first.
  std::vector<int> newestFirst;
  for (auto it = c.clicks.rbegin(); it != c.clicks.rend(); ++it)
    if (std::find(newestFirst.begin(), newestFirst.end(), it->first) == newestFirst.end())
      newestFirst.push_back(it->first);
  bool closedSeen = false;
  for (int section : newestFirst) {
    if (!Open(section)) closedSeen = true;
    EXPECT_FALSE(closedSeen && Open(section)) << "section " << section << " stays open after a newer one closed";
  }
  for (int section = 1; section <= taskpanel::SectionCount; ++section) {
    const bool clicked = std::find(newestFirst.begin(), newestFirst.end(), section) != newestFirst.end();
    EXPECT_TRUE(clicked || !Open(section)) << "section " << section << " was never clicked";
  }
}

INSTANTIATE_TEST_SUITE_P(SmallWindow, HeightKeeperClicks, ::testing::ValuesIn(kKeeperCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace insetcontrolstest
