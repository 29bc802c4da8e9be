// The rows of the look's inset (section 1): each row runs the item its slot
// shows on the section's page, in the order the slot lists them, which is
// not always the order of the dialog's item labels.

#include <array>

#include "HeaderClicks.h"
#include "RowFixture.h"
#include "ShellProbe.h"
#include "dialog/Dialog.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrolstest {
namespace {

using dialog::Text;

struct SlotRows {
  int page, slot;
  std::array<const char*, 4> handlers;  // "" for a row the slot does not show
};
// A failing case names its row.
void PrintTo(const SlotRows& c, std::ostream* os) { *os << "page 1." << c.page << ", slot " << c.slot; }

// Written out from what each slot shows, not read from the program's table.
// clang-format off
const SlotRows kLookRows[] = {
    {1, 1, {"OpenMenu1107FMN1", "OpenMenu1108FMN1", "OpenMenu1109FMN1", "OpenMenu1110FMN1"}},
    {1, 3, {"OpenMenu1151FMN1", "OpenMenu1153FMN1", "OpenMenu1152FMN1", "OpenMenu1154FMN1"}},
    {1, 4, {"OpenMenu1111FMN1", "OpenMenu1112FMN1", "OpenMenu1121FMN1", "OpenMenu1123FMN1"}},
    {2, 1, {"OpenMenu1107FMN2", "OpenMenu1109FMN2", "OpenMenu1108FMN2", "OpenMenu1110FMN2"}},
    {2, 4, {"OpenMenu1111FMN2", "OpenMenu1112FMN2", "", ""}},
    {3, 1, {"OpenMenu1107FMN3", "OpenMenu1109FMN3", "OpenMenu1108FMN3", "OpenMenu1110FMN3"}},
    {3, 2, {"OpenMenu1116FMN3", "OpenMenu1122FMN3", "OpenMenu1118FMN3", "OpenMenu1117FMN3"}},
    {3, 3, {"OpenMenu1121FMN3", "OpenMenu1111FMN3", "OpenMenu1123FMN3", "OpenMenu1112FMN3"}},
    {4, 1, {"OpenMenu1107FMN4", "OpenMenu1109FMN4", "OpenMenu1108FMN4", "OpenMenu1110FMN4"}},
    {4, 2, {"OpenMenu1116FMN4", "OpenMenu1122FMN4", "OpenMenu1118FMN4", "OpenMenu1117FMN4"}},
    {4, 3, {"OpenMenu1151FMN4", "OpenMenu1152FMN4", "OpenMenu1153FMN4", "OpenMenu1154FMN4"}},
    {4, 4, {"OpenMenu1121FMN4", "OpenMenu1123FMN4", "OpenMenu1111FMN4", "OpenMenu1112FMN4"}},
};
// clang-format on

class LookRows : public RowFixture, public ::testing::WithParamInterface<SlotRows> {};

// Each shown row, clicked as a user clicks it, runs exactly its handler and
// logs its own click; a row the slot does not show is hidden.
TEST_P(LookRows, EachShownRowRunsTheItemItShows) {
  const SlotRows& c = GetParam();
  Unfold(1, c.page, c.slot);
  RecordHandlers();
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(QStringLiteral("row %1").arg(r).toStdString());
    forms::Label& row = Row(1, r);
    const char* handler = c.handlers[static_cast<size_t>(r - 1)];
    if (!*handler) {
      EXPECT_FALSE(row.Visible());
      continue;
    }
    ASSERT_TRUE(row.Visible());
    ran.clear();
    input->Click(row);
    EXPECT_EQ(ran, QStringList{QString::fromLatin1(handler)});
    EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(row.Name().toUpper() + QStringLiteral("\tCLICK")));
  }
}

INSTANTIATE_TEST_SUITE_P(EverySlotOfEveryPage, LookRows, ::testing::ValuesIn(kLookRows), [](const auto& param) {
  return "Page1_" + std::to_string(param.param.page) + "Slot" + std::to_string(param.param.slot);
});

// With the slide preview unfolded under slot 2 of page 1.1 no row is shown.
// Rows left unfolded under slot 2 of page 1.3 before the switch to page 1.1
// stand where a row's search finds slot 2: a click handed to a row all the
// same runs nothing, though slots 3 and 4 below hold items.
TEST_F(RowFixture, UnderTheSlidePreviewNoRowRuns) {
  for (int frame = 1; frame <= 4; ++frame) F().panel.PinnedFrameFlags(1, 1, frame) = true;
  Unfold(1, 3, 2);
  support::ClickHeader(*input, F(), 1);
  ASSERT_GE(F().Picture6.Width(), 120);
  forms::Label* link = nullptr;
  for (forms::Label* l : {&F().Label13, &F().Label14, &F().Label15})
    if (l->Caption() == T("Основные параметры")) link = l;
  ASSERT_NE(link, nullptr);
  input->Click(*link);
  ASSERT_EQ(F().dialog.SectionPage[1], 1);
  input->Click(Slot(1, 2));
  ASSERT_TRUE(F().Picture16.Visible()) << "the slide preview did not unfold";
  ASSERT_EQ(Row(1, 1).Top(), Slot(1, 2).Top() + 480);
  RecordHandlers();
  for (int r = 1; r <= 4; ++r) {
    forms::Label& row = Row(1, r);
    EXPECT_FALSE(row.Visible());
    row.Click();  // as the window would run it
    EXPECT_TRUE(ShellProbe::ERROR_STRING(F().shell).endsWith(row.Name().toUpper() + QStringLiteral("\tCLICK")));
  }
  EXPECT_EQ(ran, QStringList{});
}

// The row asks the section's page at the click: after the user switches
// section 1 to another page by the dialog's link, the same place runs the
// new page's item.
TEST_F(RowFixture, AfterAPageSwitchTheSameRowRunsTheNewPagesItem) {
  Unfold(1, 1, 1);
  RecordHandlers();
  input->Click(Row(1, 1));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1107FMN1")});

  for (int frame = 1; frame <= 4; ++frame) F().panel.PinnedFrameFlags(1, 4, frame) = true;
  support::ClickHeader(*input, F(), 1);
  ASSERT_GE(F().Picture6.Width(), 120);
  ASSERT_EQ(F().Label14.Caption(), T("Выпадающие диалоги"));
  input->Click(F().Label14);
  ASSERT_EQ(F().dialog.SectionPage[1], 4);
  ASSERT_EQ(Slot(1, 1).Caption(), T("Основное меню"));
  if (!Row(1, 1).Visible()) input->Click(Slot(1, 1));
  ASSERT_EQ(Row(1, 1).Top(), Slot(1, 1).Top() + 480);
  ran.clear();
  input->Click(Row(1, 1));
  EXPECT_EQ(ran, QStringList{QStringLiteral("OpenMenu1107FMN4")});
}

// The swapped rows of the reading text's first slot reach the real items:
// row 2 colours the limiter's border, row 3 the reading letters.
TEST_F(RowFixture, TheSwappedColourRowsOfTheReadingTextPaintWhatTheyShow) {
  Unfold(1, 2, 1);
  const forms::Colour border = forms::RGB(0x12, 0x9A, 0x3C), letters = forms::RGB(0x80, 0x10, 0x20);
  const forms::Colour lettersBefore = F().Label19.ForeColor();
  services.colourDialog.Answer(static_cast<platform::ColourValue>(border));
  input->Click(Row(1, 2));
  EXPECT_EQ(F().Shape1.BorderColor(), border);
  EXPECT_EQ(F().Label19.ForeColor(), lettersBefore);

  services.colourDialog.Answer(static_cast<platform::ColourValue>(letters));
  input->Click(Row(1, 3));
  EXPECT_EQ(F().Label19.ForeColor(), letters);
  EXPECT_EQ(F().Shape1.BorderColor(), border);
  EXPECT_EQ(services.colourDialog.requests.size(), 2);
}

}  // namespace
}  // namespace insetcontrolstest
