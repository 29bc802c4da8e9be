// Drag and drop: DragOver to the source at the start and to each control
// under the pointer, DragDrop to the topmost control at the release with the
// point in its twips, no bubbling, and the source always told that its drag
// ended.

#include <QWidget>

#include "FormFixture.h"

namespace formstest {
namespace {

// The controls are stacked down the panel with gaps between them: Frame1 covers 300 to 1500 twips
// from the top, Label38 3000 to 3600 and Label39 4500 to 5100. A test can therefore aim at a
// control or at the bare panel. Only Frame1 starts a drag by itself, and the handlers write to one
// shared log, so its order is the order of events.
class DragDrop : public FormTest {
 protected:
  void SetUp() override {
    panel = &form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
    panel->Move(0, 0, 6000, 7500);
    frame = &form->Add<forms::Frame>(QStringLiteral("Frame1"), *panel);
    frame->Move(300, 300, 2400, 1200);
    frame->SetDragMode(forms::DragAutomatic);
    first = &form->Add<forms::Label>(QStringLiteral("Label38"), *panel);
    first->Move(300, 3000, 2400, 600);
    second = &form->Add<forms::Label>(QStringLiteral("Label39"), *panel);
    second->Move(300, 4500, 2400, 600);
    for (forms::Control* c : std::initializer_list<forms::Control*>{panel, frame, first, second}) {
      // The name is copied into the handler because the loop variable c is gone by the time a drag
      // calls it.
      const QString n = c->Name();
      c->DragOver = [this, n](forms::Control& source, float, float, int state) {
        log.Add(QStringLiteral("%1:DragOver%2 of %3").arg(n).arg(state).arg(source.Name()));
      };
    }
    frame->DragEnded = [this] { log.Add(QStringLiteral("Frame1:DragEnded")); };
    log.Watch(*frame);
  }

  // The match is on the text "Drop", which DragOver and DragEnded lines don't contain, so only
  // what the tests' own drop handlers log is returned.
  QStringList Drops() const { return log.lines.filter(QStringLiteral("Drop")); }

  forms::PictureBox* panel = nullptr;
  forms::Frame* frame = nullptr;
  forms::Label* first = nullptr;
  forms::Label* second = nullptr;
};

TEST_F(DragDrop, DragOverThreeControlsThenDropOnTheLast) {
  float dropX = -1, dropY = -1;
  forms::Control* dropped = nullptr;
  second->DragDrop = [&](forms::Control& source, float x, float y) {
    dropped = &source;
    dropX = x;
    dropY = y;
    log.Add(QStringLiteral("Label39:Drop"));
  };
  Input().Press(*frame, forms::LeftButton, QPointF(600, 600));
  // 2250 lies below Frame1's bottom edge at 1500 and above Label38's top at 3000, so the pointer
  // is over the bare panel.
  Input().Move(*panel, QPointF(1500, 2250));
  Input().Move(*first, QPointF(600, 300));
  // A second move inside the same label, to get state 2 (still over it) after state 0 (entered).
  Input().Move(*first, QPointF(900, 300));
  Input().Move(*second, QPointF(300, 150));
  Input().Release(*second, forms::LeftButton, QPointF(300, 150));

  // State 0 is entering, 2 moving within and 1 leaving. Going from the panel to a label inside it
  // counts as leaving the panel, since only the topmost control under the pointer is told. The
  // drop comes straight after Label39's state 0, with no leaving call before it, and DragEnded is
  // last.
  EXPECT_EQ(log.lines, (QStringList{
                           QStringLiteral("Frame1:DragOver0 of Frame1"),  // the source, at the start
                           QStringLiteral("Frame1:DragOver1 of Frame1"),  // left
                           QStringLiteral("Picture1:DragOver0 of Frame1"),
                           QStringLiteral("Picture1:DragOver1 of Frame1"),
                           QStringLiteral("Label38:DragOver0 of Frame1"),
                           QStringLiteral("Label38:DragOver2 of Frame1"),
                           QStringLiteral("Label38:DragOver1 of Frame1"),
                           QStringLiteral("Label39:DragOver0 of Frame1"),
                           QStringLiteral("Label39:Drop"),
                           QStringLiteral("Frame1:DragEnded"),
                       }));
  EXPECT_EQ(dropped, frame);
  // The point is measured from Label39's own corner, not the panel's. 300 and 150 twips are
  // exactly 20 and 10 pixels, so nothing is lost to rounding and exact comparison holds.
  EXPECT_EQ(dropX, 300.0f);
  EXPECT_EQ(dropY, 150.0f);
  EXPECT_FALSE(form->Drags().Active());
  EXPECT_FALSE(form->Drags().Outline()->isVisible());
}

TEST_F(DragDrop, OutlineFollowsThePointer) {
  Input().Press(*frame, forms::LeftButton, QPointF(150, 150));
  QWidget* outline = form->Drags().Outline();
  ASSERT_TRUE(outline->isVisible());
  EXPECT_EQ(outline->size(), frame->Widget()->size());
  Input().Move(*second, QPointF(150, 150));
  // The outline keeps the grab offset: the press was 10 pixels inside Frame1's corner and the
  // pointer is now 10 pixels inside Label39's, at (30, 310) in the window, so the outline's corner
  // lands on Label39's at (20, 300).
  EXPECT_EQ(outline->pos(), second->Widget()->mapTo(form->Widget(), QPoint(0, 0)));
  Input().Release(*second, forms::LeftButton, QPointF(150, 150));
}

TEST_F(DragDrop, ADropIsNotPassedToTheContainer) {
  panel->DragDrop = [this](forms::Control&, float, float) { log.Add(QStringLiteral("Picture1:Drop")); };
  Input().Drag(*frame, QPointF(600, 600), *first, QPointF(300, 300));  // Label38 has no drop handler
  EXPECT_TRUE(Drops().isEmpty());
  EXPECT_EQ(log.lines.last(), QStringLiteral("Frame1:DragEnded"));
}

TEST_F(DragDrop, ADropOutsideTheWindowStillEndsTheDrag) {
  panel->DragDrop = [this](forms::Control&, float, float) { log.Add(QStringLiteral("Picture1:Drop")); };
  // The point is in window pixels, so -40 is beyond the top left corner and no control lies under
  // the release.
  Input().DragToWindowPoint(*frame, QPointF(600, 600), QPoint(-40, -40));
  EXPECT_TRUE(Drops().isEmpty());
  EXPECT_EQ(log.lines.last(), QStringLiteral("Frame1:DragEnded"));
  EXPECT_FALSE(form->Drags().Active());
}

TEST_F(DragDrop, AnAutomaticDragSourceGetsNoMouseEventsOfItsOwn) {
  Input().Click(*frame);
  // SetUp watches Frame1's mouse and click events, so an empty result means that none were raised,
  // not that none were recorded. The press begins a drag at once and the release ends it.
  EXPECT_TRUE(log.lines.filter(QStringLiteral("Mouse")).isEmpty());
  EXPECT_TRUE(log.lines.filter(QStringLiteral("Click")).isEmpty());
  EXPECT_EQ(log.lines.last(), QStringLiteral("Frame1:DragEnded"));
}

TEST_F(DragDrop, ADragStartedByCodeInMouseDownDropsAtTheRelease) {
  first->MouseDown = [this](int, int, float, float) { first->Drag(forms::DragBegin); };
  first->DragEnded = [this] { log.Add(QStringLiteral("Label38:DragEnded")); };
  second->DragDrop = [this](forms::Control& source, float, float) {
    log.Add(QStringLiteral("Label39:Drop of %1").arg(source.Name()));
  };
  log.Watch(*first);
  // This has to come after Watch, which assigns MouseDown along with the other mouse and click
  // handlers; set earlier, it would be replaced and no drag would begin.
  first->MouseDown = [this](int, int, float, float) {
    log.Add(QStringLiteral("Label38:MouseDown"));
    first->Drag(forms::DragBegin);
  };
  Input().Drag(*first, std::nullopt, *second, std::nullopt);
  EXPECT_EQ(Drops(), QStringList{QStringLiteral("Label39:Drop of Label38")});
  // The press turned into a drag, so the release must not count as a click on the source as well.
  EXPECT_TRUE(log.lines.filter(QStringLiteral("Label38:Click")).isEmpty());
  EXPECT_EQ(log.lines.last(), QStringLiteral("Label38:DragEnded"));
}

}  // namespace
}  // namespace formstest
