// Pinning the dialog's page frames by dragging them onto the task panel:
// where the slot appears and with which caption, which flag is set and
// saved, which drops pin nothing, the drag's end wherever it is let go, and
// the frames' hints.

#include <QDir>
#include <algorithm>
#include <vector>

#include "../dialog/OpenDialogFixture.h"
#include "ShellProbe.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "storage/FileTable.h"
#include "taskpanel/TaskPanel.h"

namespace taskpaneltest {
namespace {

using dialog::Text;

class Pinning : public dialogtest::OpenDialogFixture {
 protected:
  void SetUp() override {
    Started();
    // The dialog may be moved by its grip, as its option on page 2.1 allows:
    // the grip is the drag that brings no page frame.
    form->dialog.handlers.Run(QStringLiteral("OpenMenu1208SMN1"));
  }
  void TearDown() override {
    input.reset();
    AppFixture::TearDown();
  }
  Form1& F() { return *form; }

  forms::Frame& PageFrame(int n) {
    forms::Frame* frames[] = {&F().Frame1, &F().Frame2, &F().Frame3, &F().Frame4};
    return *frames[n - 1];
  }
  // A point inside the frame's caption band, away from its items.
  static QPointF FrameGrip() { return QPointF(60, 60); }

  bool AnyDragFlag() {
    const taskpanel::TaskPanel& p = F().panel;
    bool any = p.SupMenuDragging || p.TextLabelDragged || p.TiltedTextDragged;
    for (int k = 1; k <= 4; ++k) any = any || p.PageFrameDragged[k];
    return any;
  }
  // The slot labels of the section shown, in slot order.
  std::vector<int> ShownSlots(int s) {
    std::vector<int> shown;
    for (int k = 0; k < 4; ++k)
      if (Sec(s).slots[k]->Visible()) shown.push_back(k + 1);
    return shown;
  }
  // Unpins every frame of the section's page and empties its inset, as if
  // nothing had ever been pinned there.
  void EmptyInset(int s) {
    const int page = F().dialog.SectionPage[s];
    for (int f = 1; f <= 4; ++f) F().panel.PinnedFrameFlags(s, page, f) = false;
    for (int mode = 1; mode <= 4; ++mode) F().reading.PinnedTiltFrameByMode[mode] = false;
    for (forms::Label* slot : Sec(s).slots) slot->SetVisible(false);
    F().insets.InfMenuParam(s);
    F().insets.MenuItemsPosition(s <= 4 ? s : 4);
  }
};

// Every frame the catalogue gives a slot lands in that slot of the current
// section's inset with the slot's caption, whichever panel control it is
// dropped on, and sets its own flag (the tilt group its reading mode's).
TEST_F(Pinning, EveryPinnableFrameLandsInItsSlotWhereverItIsDropped) {
  Form1& f = F();
  // The panel's background below its lowest section, headers' titles and
  // buttons, a slot of another section's inset, and an inset's own strip.
  auto target = [&](int n, int s) -> forms::Control& {
    forms::Control* targets[] = {&f.Picture1, &f.Label4, Sec(s == 2 ? 4 : 2).slots[0],
                                 &f.Label47,  &f.Label3, Sec(s == 1 ? 3 : 1).inset};
    return *targets[n % std::size(targets)];
  };
  int pins = 0;
  f.reading.TiltedTextByMode = {};
  for (int s = 1; s <= 6; ++s) {
    for (int p = 1; p <= (s <= 4 ? 4 : 1); ++p) {
      const dialog::MenuPage* page = dialog::FindPage(s, p);
      ASSERT_NE(page, nullptr);
      for (const dialog::MenuFrame& frame : page->frames) {
        if (frame.slot == 0) continue;
        const QString where = QStringLiteral("%1.%2 frame %3").arg(s).arg(p).arg(frame.number);
        SCOPED_TRACE(where.toStdString());
        // The frames shown only in some states: the tilt group and page
        // 3.3's frame of reading mode 3.
        const bool tilt = s == 3 && p == 1 && frame.number == 1;
        f.reading.TiltedText = tilt;
        f.reading.ReadingMode = (s == 3 && p == 3 && frame.number == 4) ? 3 : 1;
        OpenOn(s, p);
        // The frame is not pinned yet: its slot is empty.
        forms::Label& slot = *Sec(s).slots[frame.slot - 1];
        f.panel.PinnedFrameFlags(s, p, frame.number) = false;
        slot.SetVisible(false);
        f.insets.InfMenuParam(s);
        f.insets.MenuItemsPosition(s <= 4 ? s : 4);
        std::vector<int> expected = ShownSlots(s);
        expected.push_back(frame.slot);
        std::sort(expected.begin(), expected.end());
        ASSERT_TRUE(PageFrame(frame.number).Visible());

        forms::Control& onto = target(pins, s);
        ASSERT_TRUE(onto.Visible()) << onto.Name().toStdString();
        input->Drag(PageFrame(frame.number), FrameGrip(), onto, QPointF(100, 60));

        EXPECT_EQ(WithoutSecond(LogLines().last()).section(QLatin1Char('\t'), 0, 0), onto.Name().toUpper());
        EXPECT_TRUE(slot.Visible());
        EXPECT_EQ(slot.Caption(), Text(frame.slotCaption));
        EXPECT_EQ(ShownSlots(s), expected);
        EXPECT_TRUE(Sec(s).inset->Visible());
        EXPECT_NEAR(Sec(s).inset->Height(), expected.size() * f.insets.InsetSlotHeight(), 1);
        EXPECT_TRUE(Sec(s).removeMarks[frame.slot - 1]->Visible());
        if (tilt) {
          EXPECT_TRUE(f.reading.PinnedTiltFrameByMode[f.reading.ReadingMode]);
          EXPECT_FALSE(f.panel.PinnedFrameFlags(s, p, frame.number)) << "the tilt group keeps its copy";
        } else {
          EXPECT_TRUE(f.panel.PinnedFrameFlags(s, p, frame.number));
        }
        EXPECT_FALSE(AnyDragFlag());
        ++pins;
      }
    }
  }
  EXPECT_EQ(pins, 51);
}

// The form of a drop's log line: one TAB after pictures, frames and
// two-digit labels, two after one- and three-digit labels.
TEST_F(Pinning, ADropIsLoggedWithItsTargetsName) {
  Form1& f = F();
  OpenOn(1, 1);
  struct Case {
    forms::Control* target;
    const char* logged;
  };
  TaskPanelProbe::ShowErrorTextParam(f.panel, 1);  // section 1's notice arrow shows
  const Case cases[] = {{&f.Label4, "LABEL4\t\tDRAG_DROP"},
                        {&f.Picture30, "PICTURE30\tDRAG_DROP"},
                        {&f.Label38, "LABEL38\tDRAG_DROP"},
                        {&f.Label91, "LABEL91\tDRAG_DROP"},
                        {&f.Picture22, "PICTURE22\tDRAG_DROP"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.target->Visible()) << c.logged;
    input->Drag(f.Label49, QPointF(300, 100), *c.target, QPointF(45, 45));
    ASSERT_FALSE(LoggedEvents().isEmpty());
    EXPECT_EQ(LoggedEvents().last(), Text(c.logged));
  }
  // Every inset label hands its drop on under its own name.
  for (int s = 1; s <= 6; ++s)
    for (int k = 0; k < 4; ++k)
      for (forms::Label* label : {Sec(s).slots[k], Sec(s).rows[k], Sec(s).removeMarks[k]}) {
        ASSERT_TRUE(label->DragDrop) << label->Name().toStdString();
        label->DragDrop(f.Label49, 0, 0);
        const QString name = label->Name().toUpper();
        EXPECT_EQ(LoggedEvents().last(), name + (name.size() == 7 ? QStringLiteral("\t") : QStringLiteral("\t\t")) +
                                             QStringLiteral("DRAG_DROP"));
      }
}

TEST_F(Pinning, SlotsStandInSlotOrderWhateverTheOrderOfPinning) {
  Form1& f = F();
  OpenOn(1, 1);
  EmptyInset(1);
  input->Drag(f.Frame2, FrameGrip(), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
  EXPECT_EQ(f.Label41.Top(), 120);  // frame 2 goes into slot 4
  input->Drag(f.Frame1, FrameGrip(), f.Label41, QPointF(100, 60));
  EXPECT_EQ(f.Label38.Top(), 120);
  EXPECT_EQ(f.Label41.Top(), 600);
  EXPECT_EQ(ShownSlots(1), (std::vector<int>{1, 4}));
  // The inset has grown to its two slots.
  EXPECT_NEAR(f.Picture11.Height(), 2 * f.insets.InsetSlotHeight(), 1);
  // Dropped again, a shown frame changes neither its caption nor its flag.
  f.Label38.SetCaption(QStringLiteral("как было"));
  f.panel.PinnedFrameFlags(1, 1, 1) = false;
  input->Drag(f.Frame1, FrameGrip(), f.Picture11, QPointF(2000, 700));
  EXPECT_EQ(f.Label38.Caption(), QStringLiteral("как было"));
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 1));
  EXPECT_TRUE(f.Picture11.Visible());
}

// Drops that bring no pinnable page frame pin nothing and end their drag.
TEST_F(Pinning, WhatIsNotAPinnableFrameIsNeverPinned) {
  Form1& f = F();
  auto flags = [&] {
    std::vector<bool> all;
    for (int i = 0; i < taskpanel::PinnedFrames::Count; ++i) all.push_back(f.panel.PinnedFrameFlags.at(i));
    return all;
  };
  // Every frame the user can see that has no slot.
  int tried = 0;
  for (int s = 1; s <= 6; ++s)
    for (int p = 1; p <= (s <= 4 ? 4 : 1); ++p)
      for (const dialog::MenuFrame& frame : dialog::FindPage(s, p)->frames) {
        if (frame.slot != 0) continue;
        OpenOn(s, p);
        if (!PageFrame(frame.number).Visible()) continue;
        const std::vector<int> slots = ShownSlots(s);
        const auto before = flags();
        input->Drag(PageFrame(frame.number), FrameGrip(), f.Label2, QPointF(100, 60));
        EXPECT_EQ(ShownSlots(s), slots) << s << "." << p << " frame " << frame.number;
        EXPECT_EQ(flags(), before) << s << "." << p << " frame " << frame.number;
        EXPECT_FALSE(AnyDragFlag());
        EXPECT_EQ(LoggedEvents().last(), QStringLiteral("LABEL2\t\tDRAG_DROP"));
        ++tried;
      }
  EXPECT_GT(tried, 0);
  // The dialog's grip dropped on the panel: nothing pinned, the inset shown
  // again at once.
  OpenOn(1, 1);
  EmptyInset(1);
  input->Drag(f.Label49, QPointF(300, 100), f.Label2, QPointF(100, 60));
  EXPECT_TRUE(ShownSlots(1).empty());
  EXPECT_FALSE(AnyDragFlag());
  // A frame dropped on the dialog's own frames is neither pinned nor moves
  // the dialog.
  OpenOn(2, 1);
  EmptyInset(2);
  const double left = f.Picture6.Left();
  input->Drag(f.Frame1, FrameGrip(), f.Frame3, QPointF(300, 300));
  EXPECT_TRUE(ShownSlots(2).empty());
  EXPECT_EQ(f.Picture6.Left(), left);
  EXPECT_FALSE(AnyDragFlag());
}

// A drag let go where no drop handler ends it leaves no frame marked, so the
// next drop on the panel pins nothing the user did not drop.
TEST_F(Pinning, ADragLetGoAnywhereEndsWithNoFrameMarked) {
  Form1& f = F();
  OpenOn(2, 1);
  EmptyInset(2);
  struct Case {
    const char* name;
    std::function<void()> letGo;
  };
  const Case cases[] = {
      {"outside the window", [&] { input->DragToWindowPoint(f.Frame3, FrameGrip(), QPoint(-40, -40)); }},
      {"on the dialog's scroll bar", [&] { input->Drag(f.Frame3, FrameGrip(), f.HScroll1, QPointF(100, 60)); }},
      {"on the dialog's title", [&] { input->Drag(f.Frame3, FrameGrip(), f.Label5, QPointF(100, 60)); }},
  };
  for (const Case& c : cases) {
    c.letGo();
    EXPECT_FALSE(AnyDragFlag()) << c.name;
    input->Drag(f.Label49, QPointF(300, 100), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
    EXPECT_TRUE(ShownSlots(2).empty()) << c.name;
  }
  // Section 5's strip takes a drop like the other strips.
  input->Drag(f.Frame3, FrameGrip(), f.Picture20, QPointF(1000, Sec(5).header->Height() - 20));
  EXPECT_EQ(LoggedEvents().last(), QStringLiteral("PICTURE20\tDRAG_DROP"));
  EXPECT_EQ(ShownSlots(2), std::vector<int>{2});
}

// Another dragged thing passing over a frame does not make it the dragged
// frame: only the frame the user took does.
TEST_F(Pinning, OnlyTheFrameTakenIsTheDraggedFrame) {
  Form1& f = F();
  OpenOn(1, 1);
  EmptyInset(1);
  // The tilted text window, passing over frame 1 on its way to the panel.
  const double dialogHeight = f.Picture6.Height();
  f.Picture6.SetHeight(3000);
  f.Picture29.Move(f.Picture6.Left(), f.Picture6.Top() + f.Picture6.Height() + 300, 1500, 1500);
  f.Picture29.SetVisible(true);
  ASSERT_EQ(&f.ControlAt(input->WindowPoint(f.Picture29, QPointF(300, 300))), &f.Picture29);
  ASSERT_EQ(&f.ControlAt(input->WindowPoint(f.Frame1, FrameGrip())), &f.Frame1);
  const QPoint overFrame = input->WindowPoint(f.Frame1, FrameGrip());
  const QPoint panel = input->WindowPoint(f.Picture1, QPointF(200, f.Picture1.Height() - 300));
  input->DragAlong(f.Picture29, QPointF(300, 300), {overFrame, overFrame + QPoint(3, 3), panel});
  EXPECT_TRUE(ShownSlots(1).empty());
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 1));
  // Dragging frame 2 across frame 1 marks frame 2 only.
  f.Picture29.SetVisible(false);
  f.Picture6.SetHeight(dialogHeight);
  ASSERT_EQ(&f.ControlAt(input->WindowPoint(f.Frame2, FrameGrip())), &f.Frame2);
  input->DragAlong(f.Frame2, FrameGrip(), {overFrame, panel});
  EXPECT_EQ(ShownSlots(1), std::vector<int>{4});
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 1));
}

TEST_F(Pinning, AFrameTellsWhetherItIsPinned) {
  Form1& f = F();
  const QString canDrag = QStringLiteral("Этот раздел меню можно перетащить на панель задач");
  const QString copied = QStringLiteral("Этот раздел меню скопирован на панель задач");
  auto enter = [&](forms::Frame& frame) {
    input->Move(f.Picture1, QPointF(200, f.Picture1.Height() - 300));
    input->Move(frame, FrameGrip());
  };
  struct Case {
    int section, page, pinned, entered;
    std::array<bool, 4> copiedTips;
  };
  // Pages 2.3 and 2.4 show frames 2 and 3 with the same empty caption: each
  // frame tells its own state.
  const Case cases[] = {
      {2, 1, 3, 3, {false, false, true, false}},  {2, 1, 3, 1, {false, false, false, false}},
      {2, 3, 3, 2, {false, false, false, false}}, {2, 3, 3, 3, {false, false, true, false}},
      {6, 1, 2, 2, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    OpenOn(c.section, c.page);
    for (int k = 1; k <= 4; ++k) f.panel.PinnedFrameFlags(c.section, c.page, k) = k == c.pinned;
    enter(PageFrame(c.entered));
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(PageFrame(k).ToolTipText(), c.copiedTips[k - 1] ? copied : canDrag)
          << c.section << "." << c.page << " entered " << c.entered << " frame " << k;
  }
}

// A drop that comes while a pin's inset is still unfolding only ends its
// drag: the inset is sized for the first pin.
TEST_F(Pinning, ADropDuringAPinOnlyEndsItsDrag) {
  Form1& f = F();
  OpenOn(1, 1);
  EmptyInset(1);
  bool nested = false;
  OnceDuringPasses([&] { return TaskPanelProbe::PinningRuns(f.panel); },
                   [&] {
                     nested = true;
                     input->Drag(f.Frame3, FrameGrip(), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
                   });
  input->Drag(f.Frame1, FrameGrip(), f.Label2, QPointF(100, 60));
  ASSERT_TRUE(nested);
  EXPECT_EQ(ShownSlots(1), std::vector<int>{1});
  EXPECT_FALSE(f.panel.PinnedFrameFlags(1, 1, 3));
  EXPECT_FALSE(AnyDragFlag());
  EXPECT_NEAR(f.Picture11.Height(), f.insets.InsetSlotHeight(), 1);
  EXPECT_TRUE(LoggedEvents().contains(QStringLiteral("PICTURE1\tDRAG_DROP")));
}

// A pin is the user's: saved at the end of work in the record of its
// section, page and frame, and back after the next log-in, the tilt group's
// too.
TEST_F(Pinning, PinsAreSavedAndComeBackAfterALogIn) {
  Form1& f = F();
  f.shell.UserName = QStringLiteral("Anna");
  ShellProbe::SetAuthenticated(f.shell, true);
  ASSERT_TRUE(QDir().mkpath(ShellProbe::UserFolder(f.shell)));
  const QString settings = ShellProbe::SettingsPath(f.shell);
  auto record = [&](int number) {
    storage::FileTable files;
    files.Open(1, settings, storage::OpenMode::Random, {.recordLength = 128});
    const storage::Variant value = files.Get(1, number);
    files.Close(1);
    return value;
  };
  {
    storage::FileTable files;
    files.Open(1, settings, storage::OpenMode::Random, {.recordLength = 128});
    files.Put(1, 1, storage::Variant::Integer(1));
    files.Close(1);
  }

  OpenOn(4, 2);
  EmptyInset(4);
  input->Drag(f.Frame3, FrameGrip(), f.Picture1, QPointF(200, f.Picture1.Height() - 300));
  ASSERT_TRUE(f.panel.PinnedFrameFlags(4, 2, 3));
  f.reading.TiltedText = true;
  OpenOn(3, 1);
  input->Drag(f.Frame1, FrameGrip(), f.Label3, QPointF(100, 60));
  ASSERT_TRUE(f.reading.PinnedTiltFrameByMode[1]);
  // The reading trainer copies the mode's pin, as after a mode change.
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN1"));
  ShellProbe::PutUserInformation(f.shell);
  EXPECT_EQ(record(10 + taskpanel::PinnedFrames::Index(4, 2, 3)), storage::Variant::Integer(1));
  EXPECT_EQ(record(10 + taskpanel::PinnedFrames::Index(3, 1, 1)), storage::Variant::Integer(1));
  EXPECT_EQ(record(10 + taskpanel::PinnedFrames::Index(4, 2, 2)), storage::Variant::Integer(0));

  // A new run: nothing pinned but the start pins, then the log-in.
  f.panel.PinnedFrameFlags(4, 2, 3) = false;
  f.panel.PinnedFrameFlags(3, 1, 1) = false;
  f.reading.PinnedTiltFrameByMode = {};
  ShellProbe::GetUserInformation(f.shell);
  EXPECT_TRUE(f.panel.PinnedFrameFlags(4, 2, 3));
  EXPECT_EQ(f.dialog.SectionPage[4], 2);
  EXPECT_TRUE(f.Label65.Visible());
  EXPECT_EQ(f.Label65.Caption(), QStringLiteral("2"));
  // The next copy of the mode's pin keeps the loaded tilt pin.
  f.dialog.handlers.Run(QStringLiteral("OpenMenu1316TMN1"));
  EXPECT_TRUE(f.panel.PinnedFrameFlags(3, 1, 1));
}

// The panel's background, its header strips (section 5's too) and its
// insets end every hover look as the pointer moves over them.
TEST_F(Pinning, ThePanelsSurfacesEndEveryHoverLook) {
  Form1& f = F();
  forms::Control* surfaces[] = {&f.Picture1, &f.Picture20, &f.Picture11, &f.Picture14};
  for (forms::Control* surface : surfaces) {
    input->Move(f.Picture1, QPointF(200, f.Picture1.Height() - 300));
    input->Move(*Sec(1).button, QPointF(3300, 300));
    ASSERT_TRUE(f.dialog.Hovered.IsSet(*Sec(1).button));
    ASSERT_EQ(Sec(1).button->BackStyle(), forms::Opaque);
    ASSERT_TRUE(surface->Visible()) << surface->Name().toStdString();
    // Section 5's strip shows only along its lower edge.
    const double y = surface == &f.Picture20 ? surface->Height() - 20 : 20;
    ASSERT_EQ(&f.ControlAt(input->WindowPoint(*surface, QPointF(1000, y))), surface) << surface->Name().toStdString();
    input->Move(*surface, QPointF(1000, y));
    EXPECT_FALSE(f.dialog.Hovered.IsSet(*Sec(1).button)) << surface->Name().toStdString();
    EXPECT_EQ(Sec(1).button->BackStyle(), forms::Transparent) << surface->Name().toStdString();
  }
}

}  // namespace
}  // namespace taskpaneltest
