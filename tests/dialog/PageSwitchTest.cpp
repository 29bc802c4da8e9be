// The page switches of sections 1..4: the named page is built and becomes
// the section's page, and the frames pinned on it come up as slots of the
// section's inset.

#include <gtest/gtest.h>

#include <set>

#include "DesignSizes.h"
#include "DialogFixture.h"
#include "DialogProbe.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace {

class PageSwitch : public dialogtest::DialogFixture {
 protected:
  void TearDown() override {
    forms::Pacing::SetPassHook({});
    DialogFixture::TearDown();
  }
  // Opens `section` on the page named `name`, as the panel's openers do.
  void Switch(Form1& f, int section, const char* name) {
    forms::Label& link = (section == 1 || section == 3) ? f.Label14 : f.Label15;
    link.SetCaption(QString::fromUtf8(name));
    f.dialog.ActiveLabel = &link;
    f.insets.InsetSlotCount = 0;
    void (*switches[])(dialog::Dialog&) = {&DialogProbe::SelectFirstMenu, &DialogProbe::SelectSecondMenu,
                                           &DialogProbe::SelectThirdMenu, &DialogProbe::SelectFourthMenu};
    switches[section - 1](f.dialog);
  }
  static std::vector<QString> ShownSlots(Form1& f, int section) {
    std::vector<QString> shown;
    for (forms::Label* slot : f.panel.Sections(section).slots)
      shown.push_back(slot->Visible() ? slot->Caption() : QString());
    return shown;
  }
};

struct SwitchCase {
  const char* name;
  int section;
  const char* pageName;
  int page;
  std::vector<int> pinned;         // frames pinned on that page
  std::vector<const char*> slots;  // slot captions 1..4 afterwards ("" hidden)
};
// A failing case names its row.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name << " (" << c.pageName << ")"; }

class PageSwitchCases : public PageSwitch, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PageSwitchCases, ShowsThePinnedSlotsOfTheNewPage) {
  const SwitchCase& c = GetParam();
  Form1& f = Window();
  for (int frame : c.pinned) f.panel.PinnedFrameFlags(c.section, c.page, frame) = true;
  Switch(f, c.section, c.pageName);

  EXPECT_EQ(f.dialog.SectionPage[c.section], c.page);
  std::vector<QString> expected;
  int count = 0;
  for (const char* slot : c.slots) {
    expected.push_back(QString::fromUtf8(slot));
    count += *slot != 0;
  }
  EXPECT_EQ(ShownSlots(f, c.section), expected);
  EXPECT_EQ(f.insets.InsetSlotCount, count);
  EXPECT_EQ(f.Picture6.Height(), f.Picture7.Height() + 1200);
  EXPECT_EQ(f.Picture7.Height(), f.dialog.SupMenuHeight - 1140);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PageSwitchCases,
    ::testing::Values(
        SwitchCase{
            "PanelPage", 1, "Панель управления", 3, {1, 3}, {"Основные настройки", "Информационная вставка", "", ""}},
        SwitchCase{"BackgroundPageAllPinned",
                   1,
                   "Основные параметры",
                   1,
                   {1, 2, 3, 4},
                   {"Фоновый рисунок", "Слайд шоу рисунков", "Управление показами", "Дополнительные настройки"}},
        SwitchCase{"NothingPinned", 1, "Выпадающие диалоги", 4, {}, {"", "", "", ""}},
        SwitchCase{"ReadingControlOfSection2", 2, "Управление чтением", 3, {2, 3}, {"", "2", "3", ""}},
        SwitchCase{
            "BehaviourPageFrame4HasNoSlot", 2, "Поведение объектов", 1, {1, 4}, {"Выпадающие диалоги", "", "", ""}},
        SwitchCase{"ReadingControlOfSection3",
                   3,
                   "Управление чтением",
                   2,
                   {1, 2, 3, 4},
                   {"Выбор текста для чтения", "Общее управление чтением", "", ""}},
        SwitchCase{"NumbersOutsideModeThree", 3, "Общие настройки", 3, {1, 4}, {"Количественные данные", "", "", ""}},
        SwitchCase{"UpdatesPage", 4, "Проверить обновления", 3, {1, 3}, {"Проверка обновлений", "", "", ""}},
        SwitchCase{"NumberedPage", 4, "4", 4, {2}, {"", "", "3", ""}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PageSwitch, ACaptionThatNamesNoPageKeepsPageAndSlots) {
  Form1& f = Window();
  f.dialog.SectionPage[1] = 2;
  Switch(f, 1, "Поведение объектов");
  EXPECT_EQ(f.dialog.SectionPage[1], 2);
  EXPECT_EQ(ShownSlots(f, 1), (std::vector<QString>(4)));
  EXPECT_EQ(f.insets.InsetSlotCount, 0);
  Switch(f, 2, "");
  EXPECT_EQ(f.dialog.SectionPage[2], 1);
}

TEST_F(PageSwitch, NumbersFrameCountsOnlyInModeThree) {
  Form1& f = Window();
  f.reading.ReadingMode = 3;
  f.panel.PinnedFrameFlags(3, 3, 4) = true;
  Switch(f, 3, "Общие настройки");
  EXPECT_TRUE(f.Label37.Visible());
  EXPECT_EQ(f.Label37.Caption(), QStringLiteral("Остальные данные"));
  EXPECT_EQ(f.insets.InsetSlotCount, 1);
}

// The tilt frame is pinned per reading mode: the switch to page 3.1 takes
// the current mode's pin into the page's flag before it shows the slots.
TEST_F(PageSwitch, TiltFrameFollowsTheModesPin) {
  Form1& f = Window();
  f.reading.ReadingMode = 2;
  f.reading.PinnedTiltFrameByMode[2] = true;
  Switch(f, 3, "Режимы чтения");
  EXPECT_TRUE(f.panel.PinnedFrameFlags(3, 1, 1));
  EXPECT_TRUE(f.Label36.Visible());
  EXPECT_EQ(f.Label36.Caption(), QStringLiteral("Настройка угла наклона"));

  f.reading.ReadingMode = 1;
  f.Label36.SetVisible(false);
  Switch(f, 3, "Режимы чтения");
  EXPECT_FALSE(f.panel.PinnedFrameFlags(3, 1, 1));
  EXPECT_FALSE(f.Label36.Visible());
}

// The switch leaves other sections' insets alone.
TEST_F(PageSwitch, OnlyTheSwitchedSectionsInsetChanges) {
  Form1& f = Window();
  f.panel.PinnedFrameFlags(2, 2, 1) = true;
  f.panel.PinnedFrameFlags(2, 2, 3) = true;
  Switch(f, 2, "Центр безопасности");
  EXPECT_EQ(ShownSlots(f, 2),
            (std::vector<QString>{QStringLiteral("Пользователь"), QStringLiteral("Отслеживание ошибок"),
                                  QStringLiteral(""), QStringLiteral("")}));
  for (int other : {1, 3, 4}) EXPECT_EQ(ShownSlots(f, other), std::vector<QString>(4)) << other;
  EXPECT_EQ(f.dialog.SectionPage[1], 1);
  EXPECT_EQ(f.dialog.SectionPage[3], 1);
  EXPECT_FALSE(DialogProbe::InsetHeightExceeded(f.dialog));
}

// A switch whose new slots do not fit in the panel: the height keeper first
// closes the open slot of section 4, then section 2's own inset grows, step
// by step, pushing the sections below it down while everything above it
// stays.
TEST_F(PageSwitch, AnOverflowingSwitchGrowsTheSwitchedSectionsOwnInset) {
  Form1& f = Window();
  const auto& sec = [&f](int s) -> const taskpanel::Section& { return f.panel.Sections(s); };
  f.dialog.PageLinkUsed = true;
  f.Picture1.SetWidth(support::DesignPanelWidth);
  f.Picture1.SetHeight(5000);
  f.Picture16.SetVisible(false);
  for (int s = 1; s <= 6; ++s) {
    sec(s).inset->SetLeft(0);
    sec(s).inset->SetHeight(120);
    sec(s).inset->SetVisible(false);
  }
  // Section 4 has one slot, unfolded by 1000 twips of rows; it was the last
  // slot opened.
  sec(4).slots[0]->SetCaption(QStringLiteral("Автор"));
  sec(4).slots[0]->SetVisible(true);
  sec(4).rows[0]->SetCaption(QStringLiteral("Пункт"));
  sec(4).rows[0]->SetVisible(true);
  sec(4).inset->SetHeight(510 + 1000);
  sec(4).inset->SetVisible(true);
  f.insets.InsetClosedHeight[4] = 510;
  f.insets.LastOpenedSlot = 411;
  f.Picture20.SetVisible(true);
  f.Picture18.SetVisible(false);
  // Headers 120, 600, 1080, 1560; inset 4 at 2010; header 5 at 3640, so its
  // bottom at 4015 leaves no room for two more slots (1020) above 4880.
  double top = 120;
  for (int s = 1; s <= 6; ++s) {
    sec(s).header->SetTop(top);
    sec(s).inset->SetTop(top + 450);
    top = sec(s).inset->Visible() ? top + 450 + sec(s).inset->Height() + 120 : top + 480;
  }
  ASSERT_EQ(f.Picture20.Top(), 3640);

  std::set<double> headerTwoTops, headerThreeTops;
  forms::Pacing::SetPassHook([&] {
    headerTwoTops.insert(sec(2).header->Top());
    headerThreeTops.insert(sec(3).header->Top());
  });
  f.panel.PinnedFrameFlags(2, 2, 1) = true;
  f.panel.PinnedFrameFlags(2, 2, 3) = true;
  Switch(f, 2, "Центр безопасности");
  forms::Pacing::SetPassHook({});

  EXPECT_FALSE(sec(4).rows[0]->Visible()) << "the keeper closed section 4's slot";
  EXPECT_EQ(sec(4).inset->Height(), 510);
  EXPECT_EQ(headerTwoTops, std::set<double>{600}) << "nothing above section 2 grew";
  EXPECT_GT(headerThreeTops.size(), 10u) << "section 2 grew step by step";
  EXPECT_EQ(f.insets.InsetClosedHeight[2], 1020);
  EXPECT_TRUE(sec(2).inset->Visible());
  EXPECT_EQ(sec(2).inset->Top(), 1050);
  EXPECT_EQ(sec(2).inset->Height(), 1020);
  EXPECT_EQ(sec(3).header->Top(), 2190);
  EXPECT_FALSE(DialogProbe::InsetHeightExceeded(f.dialog));
}

}  // namespace
