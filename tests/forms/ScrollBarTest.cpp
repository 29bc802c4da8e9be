// Scroll bars: Change after every change of the value, Scroll while the thumb
// is dragged, nothing when code sets the value it already has, clamping.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "FormFixture.h"
#include "RowName.h"
#include "forms/Twips.h"

namespace formstest {
namespace {

// Exercises a horizontal scroll bar by mouse on its drawn parts and by setters from code, and
// checks the Change and Scroll lines that result. SetUp leaves the bar at 1000 in a range of 100
// to 5000. Mouse tests take their points from PartCentre, since the places of arrows, track and
// thumb depend on the widget style. The table of code changes gets the same starting state, made
// anew for each row.
class ScrollBars : public FormTest {
 protected:
  void SetUp() override {
    bar = &form->Add<forms::HScrollBar>(QStringLiteral("HScroll3"), *form);
    bar->Move(300, 300, 4500, 255);
    bar->SetMin(100);
    bar->SetMax(5000);
    bar->SetSmallChange(10);
    bar->SetLargeChange(100);
    bar->SetValue(1000);
    // The handlers are attached last, so the setters above leave no lines in the log.
    bar->Change = [this] { log.Add(QStringLiteral("Change %1").arg(bar->Value())); };
    bar->Scroll = [this] { log.Add(QStringLiteral("Scroll %1").arg(bar->Value())); };
  }

  // Twips inside the bar of the middle of one of its parts.
  QPointF PartCentre(QStyle::SubControl part) {
    auto* widget = static_cast<QScrollBar*>(bar->Widget());
    // QScrollBar keeps its own filling of this option protected, so it is done by hand. The
    // thumb's place follows from the range, page step and slider position, so a result may be
    // stale once the value changes.
    QStyleOptionSlider option;
    option.initFrom(widget);
    option.orientation = Qt::Horizontal;
    option.minimum = widget->minimum();
    option.maximum = widget->maximum();
    option.sliderPosition = widget->sliderPosition();
    option.sliderValue = widget->value();
    option.singleStep = widget->singleStep();
    option.pageStep = widget->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect r = widget->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, widget);
    // The rectangle is in pixels, while Input takes twips of the control.
    return QPointF(forms::ToTwips(r.center().x()), forms::ToTwips(r.center().y()));
  }

  forms::HScrollBar* bar = nullptr;
};

TEST_F(ScrollBars, ArrowAndTrackClicksRaiseChange) {
  // From 1000 the steps are plus the small change 10, minus 10, plus the large change 100. Each
  // point is worked out afresh because the click before it moved the thumb.
  Input().Click(*bar, forms::LeftButton, PartCentre(QStyle::SC_ScrollBarAddLine));
  Input().Click(*bar, forms::LeftButton, PartCentre(QStyle::SC_ScrollBarSubLine));
  Input().Click(*bar, forms::LeftButton, PartCentre(QStyle::SC_ScrollBarAddPage));
  EXPECT_EQ(log.lines,
            (QStringList{QStringLiteral("Change 1010"), QStringLiteral("Change 1000"), QStringLiteral("Change 1100")}));
}

TEST_F(ScrollBars, ThumbDragScrollsThenChangesOnce) {
  const QPointF thumb = PartCentre(QStyle::SC_ScrollBarSlider);
  Input().Press(*bar, forms::LeftButton, thumb);
  Input().Move(*bar, thumb + QPointF(300, 0));
  Input().Move(*bar, thumb + QPointF(600, 0));
  Input().Release(*bar, forms::LeftButton, thumb + QPointF(600, 0));
  // Guards the indexing below. Two moves give two Scroll lines, and the release gives the one
  // Change.
  ASSERT_GE(log.lines.size(), 3);
  EXPECT_TRUE(log.lines[0].startsWith(QStringLiteral("Scroll ")));
  EXPECT_TRUE(log.lines[1].startsWith(QStringLiteral("Scroll ")));
  EXPECT_EQ(log.lines.last(), QStringLiteral("Change %1").arg(bar->Value()));
  EXPECT_EQ(log.lines.size(), 3);
  // How far 600 twips carries the value depends on the length of the track, so only the direction
  // is checked.
  EXPECT_GT(bar->Value(), 1000);
}

TEST_F(ScrollBars, ThumbPressedAndReleasedInPlaceChangesNothing) {
  const QPointF thumb = PartCentre(QStyle::SC_ScrollBarSlider);
  Input().Click(*bar, forms::LeftButton, thumb);
  EXPECT_TRUE(log.lines.isEmpty());
}

struct CodeCase {
  const char* name;
  std::function<void(forms::HScrollBar&)> act;
  QStringList expected;
  int value;
};
// A failing case names its row.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodeTable : public ScrollBars, public testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTable, CodeChangesRaiseChangeOnlyWhenTheValueMoves) {
  GetParam().act(*bar);
  EXPECT_EQ(log.lines, GetParam().expected) << GetParam().name;
  EXPECT_EQ(bar->Value(), GetParam().value);
  EXPECT_EQ(static_cast<QScrollBar*>(bar->Widget())->value(), GetParam().value);
}

// A Change line is expected only where the value ends away from 1000: a maximum of 600 pulls it
// down to 600, while one of 2000 leaves it alone. The last argument builds the test name from the
// row's text, as gtest names cannot hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeTable,
    testing::Values(
        CodeCase{"new value", [](forms::HScrollBar& b) { b.SetValue(400); }, {QStringLiteral("Change 400")}, 400},
        CodeCase{"same value", [](forms::HScrollBar& b) { b.SetValue(1000); }, {}, 1000},
        CodeCase{"above the range is clamped",
                 [](forms::HScrollBar& b) { b.SetValue(9000); },
                 {QStringLiteral("Change 5000")},
                 5000},
        CodeCase{"below the range is clamped",
                 [](forms::HScrollBar& b) { b.SetValue(-5); },
                 {QStringLiteral("Change 100")},
                 100},
        CodeCase{"range shrinks under the value",
                 [](forms::HScrollBar& b) { b.SetMax(600); },
                 {QStringLiteral("Change 600")},
                 600},
        CodeCase{"range grows past the value",
                 [](forms::HScrollBar& b) { b.SetMin(2000); },
                 {QStringLiteral("Change 2000")},
                 2000},
        CodeCase{"range change that keeps the value", [](forms::HScrollBar& b) { b.SetMax(2000); }, {}, 1000}),
    [](const testing::TestParamInfo<CodeCase>& p) { return support::RowName(p.param.name); });

TEST_F(ScrollBars, AChangeHandlerMaySetTheValueAgain) {
  // A handler that snaps the value to a multiple of 100 sees its own change
  // once more, and the chain ends.
  bar->Change = [this] {
    log.Add(QStringLiteral("Change %1").arg(bar->Value()));
    // Integer division turns 1234 into 1200, which raises Change again inside this call. There
    // 1200 stays 1200, and setting the value already held raises nothing, so the recursion stops.
    bar->SetValue(bar->Value() / 100 * 100);
  };
  bar->SetValue(1234);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Change 1234"), QStringLiteral("Change 1200")}));
}

}  // namespace
}  // namespace formstest
