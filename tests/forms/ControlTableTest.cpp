// A window's controls made from a table of design values.

#include "DesignSizes.h"
#include "FormFixture.h"
#include "forms/ControlTable.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace formstest {
namespace {

using K = forms::ControlKind;

// The rows stand in building order: Picture1 comes before the controls that name it as their
// Container, and Frame1 before Text1 and Text3, because a container must exist by the time its
// child is built. The checks then read the finished controls back by name, so a field lost between
// row and control shows up here.
TEST_F(FormTest, ControlsAreMadeFromTheirTableRows) {
  const forms::ControlDef controls[] = {
      {.Name = "Picture1", .Kind = K::PictureBox, .Left = 120, .Top = 120, .Width = support::DesignPanelWidth, .Height = 9000,
       .BackColor = 0, .BorderStyle = 0},
      {.Name = "Label1", .Kind = K::Label, .Container = "Picture1", .Left = 180, .Top = 0, .Width = 100,
       .Height = 100, .Caption = "Пользовательский интерфейс", .ForeColor = 0xFFFFFF, .FontSize = 11.25,
       .BackStyle = forms::Transparent, .AutoSize = true, .ToolTip = "Раздел"},
      {.Name = "Frame1", .Kind = K::Frame, .Container = "Picture1", .Left = 120, .Width = 600, .Height = 300,
       .Caption = "Фоновый рисунок", .Visible = false, .DragMode = forms::DragAutomatic},
      {.Name = "Shape2", .Kind = K::Shape, .Container = "Picture1", .Width = 90, .Height = 90, .Figure = 3,
       .FillColor = 0xB89F89, .FillStyle = forms::FillSolid},
      {.Name = "Text1", .Kind = K::TextBox, .Container = "Frame1", .MultiLine = true},
      {.Name = "Text3", .Kind = K::TextBox, .Container = "Frame1", .PasswordChar = "*"},
      {.Name = "Picture39", .Kind = K::PictureBox, .Width = 480, .Height = 480, .AutoSize = true},
  };
  // HotKeyTimer asks to be enabled; ReadTimer leaves that value out and has to come out disabled.
  const forms::TimerDef timers[] = {{"HotKeyTimer", 10, true}, {"ReadTimer", 0}};
  forms::BuildControls(*form, controls, timers);

  auto& title = form->Get<forms::Label>(QStringLiteral("Label1"));
  EXPECT_EQ(title.Container()->Name(), QStringLiteral("Picture1"));
  // AutoSize overrides the 100 by 100 given in the row: one line of the 11.25 point font is 18
  // pixels high, and 18 * 15 = 270 twips.
  EXPECT_EQ(title.Height(), 270);
  EXPECT_EQ(title.Font().Size, 11.25);
  EXPECT_EQ(title.BackStyle(), forms::Transparent);
  EXPECT_EQ(title.ForeColor(), 0xFFFFFF);
  EXPECT_EQ(title.ToolTipText(), QStringLiteral("Раздел"));
  EXPECT_GT(title.Width(), 100);  // sized to its caption

  auto& frame = form->Get<forms::Frame>(QStringLiteral("Frame1"));
  EXPECT_FALSE(frame.Visible());
  EXPECT_EQ(frame.DragMode(), forms::DragAutomatic);
  EXPECT_TRUE(form->Get<forms::TextBox>(QStringLiteral("Text1")).MultiLine());
  EXPECT_EQ(form->Get<forms::TextBox>(QStringLiteral("Text3")).PasswordChar(), QStringLiteral("*"));
  EXPECT_TRUE(form->Get<forms::PictureBox>(QStringLiteral("Picture39")).AutoSize());
  // The row holds the plain number 3, which the built control must report as the Circle
  // enumerator.
  EXPECT_EQ(form->Get<forms::Shape>(QStringLiteral("Shape2")).Figure(), forms::ShapeKind::Circle);
  EXPECT_TRUE(form->GetTimer(QStringLiteral("HotKeyTimer")).Enabled());
  EXPECT_FALSE(form->GetTimer(QStringLiteral("ReadTimer")).Enabled());
  // Frame1 exists but is a Frame: asking for it under another type throws instead of handing back
  // a wrongly typed reference.
  EXPECT_THROW(form->Get<forms::Label>(QStringLiteral("Frame1")), std::out_of_range);
}

TEST_F(FormTest, ATableRowBeforeItsContainerIsRefused) {
  // Picture6 is neither on the bare form nor in the table, so Label5 has no container to go into.
  const forms::ControlDef controls[] = {{.Name = "Label5", .Kind = K::Label, .Container = "Picture6"}};
  EXPECT_THROW(forms::BuildControls(*form, controls), std::invalid_argument);
  // Controls are looked up by name, so a second row with the same name is refused even though each
  // row is valid alone.
  const forms::ControlDef twice[] = {{.Name = "Label5", .Kind = K::Label}, {.Name = "Label5", .Kind = K::Label}};
  EXPECT_THROW(forms::BuildControls(*form, twice), std::invalid_argument);
}

}  // namespace
}  // namespace formstest
// clang-format on
