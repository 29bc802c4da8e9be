// Positions and sizes are kept exactly as assigned and drawn at 15 twips per
// pixel; children are placed from their container.

#include <QWidget>

#include "DesignSizes.h"
#include "FormFixture.h"
#include "forms/Error.h"

namespace formstest {
namespace {

// The expected pixels follow from rounding each edge, not the size, with halves going away from
// zero. In "Fractions" the left edge 7.5 / 15 = 0.5 becomes 1 and the right edge 1007.625 / 15 =
// 67.175 becomes 67, so the width is 66, although 1000.125 / 15 alone would round to 67. Its
// height of 0.5 twips still covers one pixel, from 1 to 2.
struct GeometryCase {
  const char* name;
  double left, top, width, height;
  QRect pixels;  // where the widget lands
};
// A failing case names its row.
void PrintTo(const GeometryCase& c, std::ostream* os) {
  *os << "twips " << c.left << "," << c.top << " " << c.width << "x" << c.height;
}

class GeometryTable : public FormTest, public testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryTable, KeepsTwipsExactlyAndDrawsAtFifteenPerPixel) {
  const GeometryCase& c = GetParam();
  auto& box = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  box.Move(c.left, c.top, c.width, c.height);
  // Compared exactly on purpose: a value such as -0.4 would come back changed if it were stored as
  // a float or derived from the pixels.
  EXPECT_EQ(box.Left(), c.left);
  EXPECT_EQ(box.Top(), c.top);
  EXPECT_EQ(box.Width(), c.width);
  EXPECT_EQ(box.Height(), c.height);
  EXPECT_EQ(box.Widget()->geometry(), c.pixels);
}

// The last argument names each case after its row; googletest requires these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, GeometryTable,
                         testing::Values(GeometryCase{"PanelStrip", 120, 240, support::DesignPanelWidth, 330,
                                                      QRect(8, 16, 261, 22)},
                                         GeometryCase{"NegativeLeft", -360, 0, 30, 15, QRect(-24, 0, 2, 1)},
                                         GeometryCase{"Fractions", 7.5, 22.25, 1000.125, 0.5, QRect(1, 1, 66, 1)},
                                         GeometryCase{"NegativeFractions", -7.5, -0.4, 15, 15, QRect(-1, 0, 2, 1)},
                                         GeometryCase{"Empty", 0, 0, 0, 0, QRect(0, 0, 0, 0)}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FormTest, NegativeSizeIsAnErrorAndChangesNothing) {
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), *form);
  label.Move(10, 20, 300, 400);
  // The plus signs turn both lambdas into plain function pointers, giving the list a single
  // element type; two bare lambdas have different types and would not compile here.
  for (auto set : {+[](forms::Label& l) { l.SetWidth(-1); }, +[](forms::Label& l) { l.SetHeight(-15); }}) {
    try {
      set(label);
      FAIL() << "a negative size was taken";
    } catch (const forms::Error& e) {
      EXPECT_EQ(e.Number(), forms::ErrInvalidPropertyValue);
    }
  }
  EXPECT_EQ(label.Width(), 300);
  EXPECT_EQ(label.Height(), 400);
}

TEST_F(FormTest, ChildrenArePlacedFromTheirContainerAndMoveWithIt) {
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  panel.Move(1500, 3000, 4000, 4000);
  auto& label = form->Add<forms::Label>(QStringLiteral("Label1"), panel);
  label.Move(150, 300, 600, 270);
  EXPECT_EQ(label.Widget()->parentWidget(), panel.Widget());
  // 1500 / 15 + 150 / 15 = 110 across and 3000 / 15 + 300 / 15 = 220 down.
  EXPECT_EQ(label.Widget()->mapTo(form->Widget(), QPoint(0, 0)), QPoint(110, 220));
  panel.Move(0, 0);
  // Left is counted from the container, so moving the panel changes the label's place in the
  // window but not its own value.
  EXPECT_EQ(label.Left(), 150);
  EXPECT_EQ(label.Widget()->mapTo(form->Widget(), QPoint(0, 0)), QPoint(10, 20));

  // A bordered box places its children inside the border.
  panel.SetBorderStyle(1);
  label.Move(0, 0);
  EXPECT_EQ(label.Widget()->mapTo(form->Widget(), QPoint(0, 0)), QPoint(2, 2));
}

TEST_F(FormTest, ChildrenAreClippedToTheirContainer) {
  auto& panel = form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
  panel.Move(0, 0, 1500, 1500);
  panel.SetBackColor(0x0000FF);
  auto& inner = form->Add<forms::PictureBox>(QStringLiteral("Picture2"), panel);
  // The inner box starts at pixel 50 and would reach 250, but the panel ends at 100. Pixel 120 is
  // thus inside the inner box's own extent and must still show the form's white.
  inner.Move(750, 750, 3000, 3000);
  inner.SetBackColor(0x00FF00);
  // Called for its side effect: the first use shows the form, before its picture is taken.
  Input();
  const QImage shot = form->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(75, 75), QColor(0, 255, 0));        // inside both
  EXPECT_EQ(shot.pixelColor(120, 120), QColor(255, 255, 255));  // outside the container
}

TEST_F(FormTest, FormExtentIsItsClientAreaInTwips) {
  form->Show();
  const QSize client = form->Widget()->size();
  EXPECT_EQ(form->Width(), client.width() * 15.0);
  EXPECT_EQ(form->Height(), client.height() * 15.0);
  EXPECT_EQ(form->ScaleWidth(), client.width() * 15.0);
}

}  // namespace
}  // namespace formstest
