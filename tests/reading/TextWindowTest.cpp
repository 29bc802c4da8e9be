// The text windows dragged with the mouse, dropped on themselves or
// anywhere else, and kept inside the free area beside the task panel.

#include <QApplication>
#include <QWidget>

#include "ReadingFixture.h"
#include "ReadingProbe.h"
#include "ShellProbe.h"
#include "UserInput.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace readingtest {
namespace {

// Moves the flat window (Label19 with its frame Shape1) and the tilted one (Picture29) by
// simulated mouse drags or by direct calls of TextPosition, then checks where they lie and whether
// the reading goes on. A plain move over the window comes before the drag, as it records the grab
// point from which the drop works out the new place. A drag holds the reading up, and its end
// restores the state from before. Positions are in twips, 15 to a pixel, and are held between
// panel + 240 and Width - 120 across, and between 120 and Height - 120 down.
class TextWindow : public ReadingFixture {
 protected:
  void SetUp() override {
    ReadingFixture::SetUp();
    // Long enough that no real tick falls into a gesture.
    F().HScroll3.SetMax(5000);
    F().HScroll3.SetValue(5000);
    // With the two calls before it, this does the same as SetDelay(5000).
    R().ChangeTimeNumericData();
    SetChars(15);
  }
  // SupMenuDragging is included so that a text window's drag is also shown to leave that mark
  // down.
  bool NoDragFlag() {
    const auto& p = F().panel;
    return !p.TextLabelDragged && !p.TiltedTextDragged && !p.SupMenuDragging;
  }
};

TEST_F(TextWindow, DraggingTheFlatWindowPausesAndItsDropMovesAndResumes) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Tick();
  support::UserInput input(F());
  const double left = F().Label19.Left(), top = F().Label19.Top();
  // One line high with 15 characters: 270 twips.
  input.Move(F().Label19, QPointF(300, 60));
  EXPECT_EQ(R().TextGrabX, 300);
  EXPECT_EQ(R().TextGrabY, 60);
  // The drop point is still inside the window, 210 being less than its height of 270, so the label
  // itself receives the drop. It moves by drop point minus grab point: 900 - 300 = 600 across and
  // 210 - 60 = 150 down, give or take one pixel.
  input.Drag(F().Label19, QPointF(300, 60), F().Label19, QPointF(900, 210));
  EXPECT_NEAR(F().Label19.Left(), left + 600, 15);
  EXPECT_NEAR(F().Label19.Top(), top + 150, 15);
  EXPECT_EQ(F().Shape1.Left(), F().Label19.Left());
  EXPECT_TRUE(TimersRun());
  EXPECT_FALSE(R().ReadingPaused);
  EXPECT_TRUE(NoDragFlag());
  // The last log entry being the label's own drop shows which handler placed the window, rather
  // than the end of the drag.
  EXPECT_TRUE(ShellProbe::ERROR_STRING_N(F().shell).back().endsWith(QStringLiteral("LABEL19\tDRAG_DROP")))
      << ShellProbe::ERROR_STRING_N(F().shell).back().toStdString();
}

TEST_F(TextWindow, APausedReadingStaysPausedAfterADrag) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  // Paused before the drag begins: the end of a drag may resume only a reading that was running
  // when the drag started.
  Run("OpenMenu1322TMN2");
  support::UserInput input(F());
  input.Move(F().Label19, QPointF(300, 60));
  input.Drag(F().Label19, QPointF(300, 60), F().Label19, QPointF(600, 200));
  EXPECT_FALSE(TimersRun());
  EXPECT_TRUE(R().ReadingPaused);
  EXPECT_TRUE(NoDragFlag());
}

TEST_F(TextWindow, ADragThatEndsElsewhereIsPlacedAndResumes) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  support::UserInput input(F());
  const struct {
    const char* name;
    bool outside;
  } cases[] = {{"over the task panel", false}, {"outside the window", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The grab point is recorded anew for each case, because the first case leaves the window in
    // another place.
    input.Move(F().Label19, QPointF(300, 60));
    if (c.outside)
      input.DragToWindowPoint(F().Label19, QPointF(300, 60), QPoint(-200, -200));
    else
      input.Drag(F().Label19, QPointF(300, 60), F().Picture1, QPointF(600, 3000));
    EXPECT_TRUE(TimersRun());
    EXPECT_FALSE(R().ReadingPaused);
    EXPECT_TRUE(NoDragFlag());
    // Kept beside the panel.
    EXPECT_GE(F().Label19.Left(), F().Picture1.Width() + 240);
    // Let go at pixel -200, the window's top would be -200 * 15 - 60 = -3060, so it has to be
    // pulled down to the margin.
    EXPECT_GE(F().Label19.Top(), 120);
    EXPECT_TRUE(F().Label19.Visible());
  }
}

TEST_F(TextWindow, TheTiltedWindowIsDraggedTheSameWay) {
  ShowReadingPage(1);
  Run("OpenMenu1323TMN1");
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  Tick();
  ASSERT_TRUE(F().Picture29.Visible());
  support::UserInput input(F());
  const double left = F().Picture29.Left(), top = F().Picture29.Top();
  input.Move(F().Picture29, QPointF(600, 600));
  // The tilted window has a grab record of its own, apart from TextGrabX.
  EXPECT_EQ(R().TiltedGrabX, 600);
  input.Drag(F().Picture29, QPointF(600, 600), F().Picture29, QPointF(1200, 300));
  EXPECT_NEAR(F().Picture29.Left(), left + 600, 15);
  EXPECT_NEAR(F().Picture29.Top(), top - 300, 15);
  EXPECT_TRUE(TimersRun());
  EXPECT_TRUE(NoDragFlag());
  // Placing the tilted window must not bring back the flat one or its frame.
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(F().Shape1.Visible());
}

TEST_F(TextWindow, PlacementKeepsTheWindowInTheFreeArea) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  const double panel = F().Picture1.Width();
  const double w = F().Label19.Width(), h = F().Label19.Height();
  const struct {
    const char* name;
    double left, top, wantLeft, wantTop;
  } cases[] = {
      {"over the panel", 200, 3000, panel + 240, 3000},
      {"past the right edge", F().Width(), 3000, F().Width() - w - 120, 3000},
      {"below the window", panel + 500, F().Height(), panel + 500, F().Height() - h - 120},
      {"above the window", panel + 500, -500, panel + 500, 120},
  };
  // Each case breaks one edge and keeps the other coordinate, so a correction on one axis must not
  // touch the other. With a Width of 12000 and w = 3000, a window put at 12000 comes back to 12000
  // - 3000 - 120 = 8880.
  for (const auto& c : cases) {
    F().Label19.Move(c.left, c.top);
    R().TextPosition();
    EXPECT_DOUBLE_EQ(F().Label19.Left(), c.wantLeft) << c.name;
    EXPECT_DOUBLE_EQ(F().Label19.Top(), c.wantTop) << c.name;
  }
  // Wider than the free area: the right edge wins.
  F().Label19.SetWidth(F().Width());
  R().TextPosition();
  // With w equal to the main window's width, Width - w - 120 leaves -120. The left limit of panel
  // + 240 gives way, and the window reaches under the panel.
  EXPECT_DOUBLE_EQ(F().Label19.Left(), -120);
}

// A window too wide for the free area reaches under the task panel: a tick
// that placed it into the free area and back would have all it passed over,
// the panel's controls too, painted again on every tick.
TEST_F(TextWindow, AWindowWiderThanTheFreeAreaMovesOnceATickAtMost) {
  OpenFile(Fixture(QStringLiteral("вечер.txt")));
  // The bar counts pixels, so 1310 is 19650 twips. Taking the larger maximum keeps the bar's range
  // from shrinking.
  F().HScroll6.SetMax(std::max(F().HScroll6.Max(), 1310));
  F().HScroll6.SetValue(1310);  // wider than the main window
  R().ChangeTextWidth();
  // This tick and the event run let the window settle at its new width before counting starts, so
  // that moves caused by the resizing are not counted.
  Tick();
  QApplication::processEvents();
  struct MoveCount : QObject {
    int moves = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Move) ++moves;
      return false;
    }
  } window;
  F().Label19.Widget()->installEventFilter(&window);
  Tick();
  QApplication::processEvents();
  EXPECT_LE(window.moves, 1) << "moved into the free area and back";
}

TEST_F(TextWindow, NothingIsPlacedWithNoTextOpen) {
  // 10 lies left of the free area, so a placement would show as a changed Left. With no text open,
  // TextPosition must leave the window alone yet still clear the one-time drag records set below.
  F().Label19.Move(10, 10);
  R().NoResumeOnce = true;
  ReadingProbe::LeaveDragRecords(R());
  R().ReadingPaused = true;
  R().TextPosition();
  EXPECT_EQ(F().Label19.Left(), 10);
  EXPECT_FALSE(F().Label19.Visible());
  EXPECT_FALSE(R().NoResumeOnce || ReadingProbe::TextJustDropped(R()) || ReadingProbe::ResumeAfterTextDrag(R()));
}

}  // namespace
}  // namespace readingtest
