// The own Visible flag, and which control the mouse reaches: windowless
// controls lie under windowed siblings, hidden controls take no mouse,
// transparent labels do, shapes never do.

#include <QWidget>

#include "FormFixture.h"
#include "RowName.h"

namespace formstest {
namespace {

// Checks whether a nested control is on screen and which of several overlapping controls a press
// lands on. Visible() is a control's own flag, while IsShown() also depends on its containers. The
// table test builds two overlapping siblings per row, presses where they overlap and compares the
// control that got MouseDown with the answer of ControlAt. The last test covers a label that has
// shrunk to no width.
TEST_F(FormTest, VisibleIsTheControlsOwnFlagInsideAHiddenContainer) {
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), panel);
  auto& hidden = form->Add<forms::Label>(QStringLiteral("Label2"), panel);
  hidden.SetVisible(false);
  form->Show();

  // Hiding the container must leave the children's flags alone; otherwise showing it again could
  // not tell the label, which comes back, from the one hidden by itself.
  panel.SetVisible(false);
  EXPECT_TRUE(label.Visible());
  EXPECT_FALSE(label.IsShown());
  EXPECT_FALSE(hidden.Visible());

  panel.SetVisible(true);
  EXPECT_TRUE(label.IsShown());
  EXPECT_FALSE(hidden.IsShown());
  // The Qt widget follows IsShown(), and isVisible() is true only when every ancestor is visible
  // too, hence the Show() above.
  EXPECT_TRUE(label.Widget()->isVisible());
  EXPECT_FALSE(hidden.Widget()->isVisible());
}

// Two overlapping siblings in a panel, made in a given order; which one does
// a press at the overlap reach?
struct StackCase {
  const char* name;
  // The order matters: between two controls of the same sort, the one made later lies on top.
  forms::ControlKind first, second;
  bool secondHidden;
  // Applies to each label the row makes, whether first or second.
  bool labelsTransparent;
  const char* expected;  // "first", "second" or "panel"
};
// A failing case names its row.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class StackTable : public FormTest, public testing::WithParamInterface<StackCase> {
 protected:
  // Add needs the control's type at compile time, so the row's kind is turned into a type here. A
  // kind without a case of its own becomes a picture box.
  forms::Control& Make(forms::ControlKind kind, const QString& name, forms::Control& container) {
    switch (kind) {
      case forms::ControlKind::Label: {
        auto& l = form->Add<forms::Label>(name, container);
        if (GetParam().labelsTransparent) l.SetBackStyle(forms::Transparent);
        return l;
      }
      case forms::ControlKind::Shape: return form->Add<forms::Shape>(name, container);
      case forms::ControlKind::Frame: return form->Add<forms::Frame>(name, container);
      case forms::ControlKind::TextBox: return form->Add<forms::TextBox>(name, container);
      default: return form->Add<forms::PictureBox>(name, container);
    }
  }
};

TEST_P(StackTable, PressReachesTheRightControl) {
  const StackCase& c = GetParam();
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Panel"), *form);
  panel.Move(0, 0, 6000, 6000);
  forms::Control& first = Make(c.first, QStringLiteral("First"), panel);
  forms::Control& second = Make(c.second, QStringLiteral("Second"), panel);
  first.Move(300, 300, 1500, 1500);
  // The first covers 300 to 1800 both ways and the second 600 to 2100, so they share 600 to 1800,
  // and the press at 1200 falls inside both.
  second.Move(600, 600, 1500, 1500);
  second.SetVisible(!c.secondHidden);

  QString reached;
  for (forms::Control* control : std::initializer_list<forms::Control*>{&panel, &first, &second})
    control->MouseDown = [&reached, control](int, int, float, float) { reached = control->Name(); };
  Input().Press(panel, forms::LeftButton, QPointF(1200, 1200));
  Input().Release(panel, forms::LeftButton, QPointF(1200, 1200));

  const QString expected = QString::fromLatin1(c.expected) == QLatin1String("panel")   ? QStringLiteral("Panel")
                           : QString::fromLatin1(c.expected) == QLatin1String("first") ? QStringLiteral("First")
                                                                                       : QStringLiteral("Second");
  EXPECT_EQ(reached, expected) << c.name;
  // Asks the hit test directly, in pixels: at 15 units to the pixel, 80 is the 1200 pressed above,
  // since the panel starts at 0, 0. Both ways must name the same control.
  EXPECT_EQ(form->ControlAt(QPoint(80, 80)).Name(), expected) << c.name;
}

using K = forms::ControlKind;
// Picture boxes, frames and text boxes cover labels whatever the order of making, so a label under
// one is reached only when the other is hidden. The row's text becomes the test's name through
// RowName.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackTable,
    testing::Values(
        StackCase{"later label over earlier label", K::Label, K::Label, false, false, "second"},
        StackCase{"picture made first still covers a later label", K::PictureBox, K::Label, false, false, "first"},
        StackCase{"later picture over earlier picture", K::PictureBox, K::PictureBox, false, false, "second"},
        StackCase{"frame over label", K::Label, K::Frame, false, false, "second"},
        StackCase{"text box over label", K::Label, K::TextBox, false, false, "second"},
        StackCase{"hidden picture lets the label take it", K::Label, K::PictureBox, true, false, "first"},
        StackCase{"hidden label lets the panel take it", K::PictureBox, K::Label, true, false, "first"},
        StackCase{"transparent label still takes the mouse", K::PictureBox, K::Label, false, true, "first"},
        StackCase{"transparent label over the panel", K::Shape, K::Label, false, true, "second"},
        StackCase{"a shape never takes the mouse", K::Label, K::Shape, false, false, "first"}),
    [](const testing::TestParamInfo<StackCase>& p) { return support::RowName(p.param.name); });

TEST_F(FormTest, AnEmptyAutoSizeLabelHasNoWidthAndTakesNoClick) {
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  panel.Move(0, 0, 6000, 3000);
  auto& link = form->Add<forms::Label>(QStringLiteral("Label13"), panel);
  link.Move(300, 300, 2000, 270);
  link.SetAutoSize(true);
  // A text is set first so that emptying it has a width to take back.
  link.SetCaption(QStringLiteral("Страница"));
  link.SetCaption(QString());
  EXPECT_EQ(link.Width(), 0);

  log.Watch(panel);
  log.Watch(link);
  // The point is on the label's left edge and within its height, 300 to 570. With a width of 0 the
  // label holds no point, so the panel gets the whole click; any width left over would catch it.
  Input().Click(panel, forms::LeftButton, QPointF(300, 400));
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Picture1:MouseDown1"), QStringLiteral("Picture1:MouseUp1"),
                                    QStringLiteral("Picture1:Click")}));
}

}  // namespace
}  // namespace formstest
