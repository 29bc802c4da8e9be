// A pointer kept still while what lies under it changes: a control shown
// or hidden under it, a modal dialog closed over the window. The control
// then under the pointer gets one mouse move at the pointer's place, before
// any press that follows; nothing is sent when what lies under the pointer
// stays the control the last move reached, nor for a change elsewhere; a
// pointer that moves brings its own move and no other.

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <ostream>

#include "FormFixture.h"

namespace formstest {
namespace {

class StillPointerFixture : public FormTest {
 public:
  // For the rows of the table, which make their changes on the fixture.
  using FormTest::form;
  using FormTest::Input;
  using FormTest::log;

 protected:
  void SetUp() override {
    panel = &form->Add<forms::PictureBox>(QStringLiteral("Picture1"), *form);
    panel->Move(0, 0, 6000, 6000);
    under = &form->Add<forms::Label>(QStringLiteral("Label7"), *panel);
    under->Move(1500, 1500, 1500, 600);
    elsewhere = &form->Add<forms::Label>(QStringLiteral("Label8"), *panel);
    elsewhere->Move(1500, 3000, 1500, 600);
    // A box that comes up over the label, hidden until then.
    cover = &form->Add<forms::PictureBox>(QStringLiteral("Picture2"), *panel);
    cover->Move(1200, 1200, 2400, 1200);
    cover->SetVisible(false);
    for (forms::Control* c : {static_cast<forms::Control*>(form.get()), static_cast<forms::Control*>(panel),
                              static_cast<forms::Control*>(under), static_cast<forms::Control*>(elsewhere),
                              static_cast<forms::Control*>(cover)}) {
      log.Watch(*c);
      const QString n = c->Name();
      c->MouseMove = [this, n](int b, int, float x, float y) {
        log.Add(QStringLiteral("%1:MouseMove%2@%3,%4").arg(n).arg(b).arg(x).arg(y));
      };
    }
    // The pointer comes to rest on the label's point (300, 150).
    Input().BringPointer(*under, rest);
    QCoreApplication::processEvents();
    log.lines.clear();
  }
  // The same point of the window, as twips in `control`.
  QString At(forms::Control& control) {
    const QPoint window = Input().WindowPoint(*under, rest);
    const QPoint local = control.Widget()->mapFrom(form->Widget(), window);
    return QStringLiteral("%1,%2").arg(local.x() * 15).arg(local.y() * 15);
  }

  const QPointF rest{300, 150};

 public:
  forms::PictureBox* panel = nullptr;
  forms::Label* under = nullptr;
  forms::Label* elsewhere = nullptr;
  forms::PictureBox* cover = nullptr;
};

// What changes while the pointer stays put, and the controls that then get
// a move, in turn (none: nothing is sent).
struct Change {
  friend void PrintTo(const Change& row, std::ostream* os) { *os << row.name; }
  const char* name;
  std::function<void(StillPointerFixture&)> change;
  const char* moved;
};

class StillPointerChanges : public StillPointerFixture, public testing::WithParamInterface<Change> {};

TEST_P(StillPointerChanges, TheControlNowUnderThePointerGetsOneMove) {
  const Change& row = GetParam();
  row.change(*this);
  // The events that follow, as the hand waits.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  QStringList expected;
  if (row.moved) {
    for (const QString& name : QString::fromLatin1(row.moved).split(QLatin1Char(' '))) {
      forms::Control* moved = form->Find(name);
      ASSERT_NE(moved, nullptr);
      expected << QStringLiteral("%1:MouseMove0@%2").arg(name, At(*moved));
    }
  }
  EXPECT_EQ(log.lines, expected);
}

const Change Changes[] = {
    {"TheLabelHiddenUnderIt", [](StillPointerFixture& t) { t.under->SetVisible(false); }, "Picture1"},
    {"ABoxShownOverIt", [](StillPointerFixture& t) { t.cover->SetVisible(true); }, "Picture2"},
    {"ItsContainerHidden",
     [](StillPointerFixture& t) {
       t.cover->SetVisible(true);
       QCoreApplication::processEvents();
       t.log.lines.clear();
       t.cover->SetVisible(false);
     },
     "Label7"},
    {"AModalDialogClosedOverTheWindow",
     [](StillPointerFixture& t) {
       QDialog dialog(t.form->Widget());
       dialog.setModal(true);
       QTimer::singleShot(0, &dialog, &QDialog::accept);
       dialog.exec();
     },
     "TestForm Label7"},
    // Nothing under the pointer changed.
    {"AControlHiddenElsewhere", [](StillPointerFixture& t) { t.elsewhere->SetVisible(false); }, nullptr},
    {"TheLabelHiddenAndShownAgain",
     [](StillPointerFixture& t) {
       t.under->SetVisible(false);
       t.under->SetVisible(true);
     },
     nullptr},
    {"TheLabelMovedAway", [](StillPointerFixture& t) { t.under->Move(4000, 4000); }, nullptr},
    // A pointer that moves brings its own move.
    {"TheLabelHiddenAndThePointerMoved",
     [](StillPointerFixture& t) {
       t.under->SetVisible(false);
       t.Input().Move(*t.panel, QPointF(1500 + 330, 1500 + 150));
       t.log.lines.clear();
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(WhatChangesUnderIt, StillPointerChanges, testing::ValuesIn(Changes),
                         [](const testing::TestParamInfo<Change>& row) { return std::string(row.param.name); });

// The move owed comes before a press that follows at once: a box shown
// under the pointer is where the press lands, and it hears of the pointer
// first, as the hand moved onto it.
TEST_F(StillPointerFixture, TheOwedMoveComesBeforeTheNextPress) {
  cover->SetVisible(true);
  Input().DoubleClick(*under, rest);
  ASSERT_FALSE(log.lines.isEmpty());
  EXPECT_EQ(log.lines.first(), QStringLiteral("Picture2:MouseMove0@%1").arg(At(*cover)));
  EXPECT_EQ(log.lines.filter(QStringLiteral("MouseMove")).size(), 1) << log.lines.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(log.lines.contains(QStringLiteral("Picture2:DblClick")));
}

// A drop that code delivers where the pointer rests is a press there too.
TEST_F(StillPointerFixture, TheOwedMoveComesBeforeADropInPlace) {
  cover->SetDragMode(forms::DragAutomatic);
  cover->DragDrop = [this](forms::Control&, float, float) { log.Add(QStringLiteral("Picture2:DragDrop")); };
  cover->SetVisible(true);
  form->Drags().DropInPlace(*cover, Input().WindowPoint(*under, rest));
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Picture2:MouseMove0@%1").arg(At(*cover)),
                                    QStringLiteral("Picture2:DragDrop")}));
}

}  // namespace
}  // namespace formstest
