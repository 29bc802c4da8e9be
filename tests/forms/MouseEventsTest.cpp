// The order of mouse events: Click on the release over the pressed control,
// a double click gives Click on the first press and DblClick on the second,
// never a second Click; X and Y in twips of the control.

#include <QToolTip>
#include <QWidget>

#include "FormFixture.h"

namespace formstest {
namespace {

// Drives two labels on a picture box with simulated mouse input and checks what they raise. SetUp
// puts both under one log, so a test can match the whole list of lines, which pins order and
// absence as well as presence. The number after an event name is the button: 1 left, 2 right.
// Tests of moves, tool tips and pointers read their own handler's records, the label or its Qt
// widget instead.
class MouseEvents : public FormTest {
 protected:
  void SetUp() override {
    panel = &form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
    panel->Move(0, 0, 6000, 6000);
    label = &form->Add<forms::Label>(QStringLiteral("Label7"), *panel);
    label->Move(1500, 1500, 1500, 600);
    other = &form->Add<forms::Label>(QStringLiteral("Label8"), *panel);
    other->Move(1500, 3000, 1500, 600);
    log.Watch(*label);
    log.Watch(*other);
  }
  forms::PictureBox* panel = nullptr;
  forms::Label* label = nullptr;
  forms::Label* other = nullptr;
};

TEST_F(MouseEvents, ClickIsRaisedAfterMouseUp) {
  Input().Click(*label);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Label7:MouseDown1"), QStringLiteral("Label7:MouseUp1"),
                                    QStringLiteral("Label7:Click")}));
}

TEST_F(MouseEvents, DoubleClickGivesOneClickThenDblClick) {
  Input().DoubleClick(*label);
  // The second press is logged as DblClick in place of a second MouseDown1, and its release as a
  // lone MouseUp1.
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Label7:MouseDown1"), QStringLiteral("Label7:MouseUp1"),
                                    QStringLiteral("Label7:Click"), QStringLiteral("Label7:DblClick"),
                                    QStringLiteral("Label7:MouseUp1")}));
}

TEST_F(MouseEvents, ReleaseAwayFromThePressedControlIsNoClick) {
  Input().Press(*label);
  Input().Move(*other);
  Input().Release(*other);
  // The mouse stays with the pressed control until the release.
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Label7:MouseDown1"), QStringLiteral("Label7:MouseUp1")}));
}

TEST_F(MouseEvents, RightButtonRaisesNoClick) {
  Input().Click(*label, forms::RightButton);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Label7:MouseDown2"), QStringLiteral("Label7:MouseUp2")}));
}

TEST_F(MouseEvents, MovesArriveWithoutAButtonAndWithTheHeldButtons) {
  std::vector<std::tuple<int, float, float>> moves;
  label->MouseMove = [&](int button, int, float x, float y) { moves.emplace_back(button, x, y); };
  // At 15 twips to a pixel these points are whole pixels, (150, 300) being (10, 20), so the exact
  // float comparison below holds.
  Input().Move(*label, QPointF(150, 300));
  Input().Press(*label, forms::LeftButton, QPointF(150, 300));
  Input().Move(*label, QPointF(450, 90));
  Input().Release(*label, forms::LeftButton, QPointF(450, 90));
  // Press and release raise no MouseMove, so just the two Move calls count. The size is asserted
  // because the next lines index into the list.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], std::make_tuple(0, 150.0f, 300.0f));
  EXPECT_EQ(moves[1], std::make_tuple(forms::LeftButton, 450.0f, 90.0f));
}

TEST_F(MouseEvents, DisabledControlsRaiseNothing) {
  label->SetEnabled(false);
  Input().Click(*label);
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(MouseEvents, ToolTipCanBeRewrittenInsideAMouseMove) {
  int moves = 0;
  label->MouseMove = [&](int, int, float x, float) {
    ++moves;
    label->SetToolTipText(QStringLiteral("Подсказка %1").arg(x));
  };
  label->SetToolTipText(QStringLiteral("Первая"));
  Input().Move(*label, QPointF(150, 150));
  EXPECT_EQ(label->ToolTipText(), QStringLiteral("Подсказка 150"));
  EXPECT_EQ(label->Widget()->toolTip(), QStringLiteral("Подсказка 150"));

  // A tip already on the screen follows the new text.
  QToolTip::showText(label->Widget()->mapToGlobal(QPoint(5, 5)), label->ToolTipText(), label->Widget());
  Input().Move(*label, QPointF(300, 150));
  // Neither setting the tip inside the handler nor showing it may raise a further MouseMove.
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Подсказка 300"));
  // Qt shares one tip across the application, so it is hidden before another test runs.
  QToolTip::hideText();
}

TEST_F(MouseEvents, MousePointerSetsTheShapeOverTheControl) {
  const std::pair<int, Qt::CursorShape> table[] = {
      {1, Qt::ArrowCursor}, {3, Qt::IBeamCursor}, {11, Qt::WaitCursor}, {12, Qt::ForbiddenCursor}};
  for (const auto& [pointer, shape] : table) {
    label->SetMousePointer(pointer);
    EXPECT_EQ(label->MousePointer(), pointer);
    EXPECT_EQ(label->Widget()->cursor().shape(), shape) << pointer;
  }
  // The loop leaves pointer 12 set, so this checks that an explicit cursor is removed. Without
  // WA_SetCursor Qt shows the parent widget's cursor.
  label->SetMousePointer(0);  // back to the default: the container's pointer
  EXPECT_FALSE(label->Widget()->testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace formstest
