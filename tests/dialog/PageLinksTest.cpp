// The page links: a click switches the section shown to the page the link
// names, rebuilds the dialog for it and shows the new page's pinned frames
// as slots of the section's inset; the dialog keeps beside its header.

#include <gtest/gtest.h>

#include "OpenDialogFixture.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace {

using dialog::MenuPage;
using dialog::Text;

class PageLinks : public dialogtest::OpenDialogFixture {
 protected:
  // The link controls in the order of a page's `links`.
  std::array<forms::Label*, 3> Links() { return {&form->Label15, &form->Label13, &form->Label14}; }

  // Slot captions of the section's inset, "" for a hidden slot.
  QStringList ShownSlots(int section) {
    QStringList shown;
    for (forms::Label* slot : form->panel.Sections(section).slots)
      shown << (slot->Visible() ? slot->Caption() : QStringLiteral(""));
    return shown;
  }
};

// Every link of every page of sections 1..4, with every frame of the target
// page pinned: the section lands on the named page and its inset shows the
// slots of that page's pinned frames.
TEST_F(PageLinks, EveryLinkOfEveryPageSwitchesToItsPage) {
  Form1& f = Started();
  int switches = 0;
  for (const MenuPage& from : dialog::AllPages()) {
    if (from.section > 4) continue;
    for (int l = 0; l < 3; ++l) {
      const QString name = Text(from.links[l]);
      if (name.isEmpty()) continue;
      const MenuPage* to = dialog::FindPageByName(from.section, name);
      ASSERT_NE(to, nullptr) << name.toStdString();
      SCOPED_TRACE(QStringLiteral("%1.%2 -> %3").arg(from.section).arg(from.page).arg(name).toStdString());
      f.reading.ReadingMode = 3;  // the frame of page 3.3 that counts only in mode 3 counts
      f.reading.PinnedTiltFrameByMode[3] = true;
      f.reading.TiltedTextByMode[3] = 1;  // the tilt frame of page 3.1 shows
      for (int frame = 1; frame <= 4; ++frame) f.panel.PinnedFrameFlags(to->section, to->page, frame) = true;
      OpenOn(from.section, from.page);

      input->Click(*Links()[l]);

      EXPECT_EQ(f.dialog.SectionPage[from.section], to->page);
      EXPECT_EQ(f.Label6.Caption(), Text(to->title));
      QStringList expected{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
      for (const dialog::MenuFrame& frame : to->frames)
        if (frame.slot) expected[frame.slot - 1] = Text(frame.slotCaption);
      EXPECT_EQ(ShownSlots(from.section), expected);
      EXPECT_EQ(f.insets.InsetSlotCount, expected.size() - expected.count(QStringLiteral("")));
      EXPECT_EQ(f.Picture6.Height(), f.Picture7.Height() + 1200);
      EXPECT_EQ(LoggedEvents().last(), Links()[l]->Name().toUpper() + QStringLiteral("\tCLICK"));
      ++switches;
    }
  }
  EXPECT_EQ(switches, 33);  // the links of the sixteen pages of sections 1..4
  EXPECT_TRUE(f.dialog.PageLinkUsed);
}

TEST_F(PageLinks, AnUnpinnedPageHidesTheInsetAndOtherInsetsKeepTheirSlots) {
  Form1& f = Started();
  const QStringList section2Before = ShownSlots(2);
  OpenOn(1, 1);
  for (int frame = 1; frame <= 4; ++frame) f.panel.PinnedFrameFlags(1, 3, frame) = false;
  input->Click(f.Label13);  // "Панель управления"
  EXPECT_EQ(f.dialog.SectionPage[1], 3);
  EXPECT_EQ(ShownSlots(1),
            QStringList({QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}));
  EXPECT_FALSE(f.Picture11.Visible());
  EXPECT_EQ(ShownSlots(2), section2Before);
}

TEST_F(PageLinks, TheSwitchHidesTheReportBoxAndTheMarksOfThePageBefore) {
  Form1& f = Started();
  OpenOn(1, 1);
  f.Text1.SetVisible(true);
  const forms::Colour normal = f.Frame1.ForeColor();
  ASSERT_NE(f.Label7.ForeColor(), normal);  // the chosen layout is marked
  input->Click(f.Label15);                  // "Текст для чтения"
  EXPECT_FALSE(f.Text1.Visible());
  for (forms::Label* item : {&f.Label7, &f.Label52}) EXPECT_EQ(item->ForeColor(), normal);
}

// The dialog stands beside its section's header, or where the user put it,
// unless its new height no longer fits the window below that place.
TEST_F(PageLinks, TheDialogKeepsBesideItsHeaderWithinTheWindow) {
  Form1& f = Started();
  OpenOn(3, 2);
  input->Click(f.Label13);  // "Режимы чтения"
  const double beside = f.Picture4.Top() + f.Picture1.Top() - 120;
  EXPECT_EQ(f.Picture6.Top(), beside);

  OpenOn(3, 2);
  f.Picture4.SetTop(f.Height() - 600);
  input->Click(f.Label14);  // "Общие настройки"
  EXPECT_EQ(f.Picture6.Top(), f.Height() - f.Picture6.Height() - 120);
}

// The mark that keeps a placement from resuming the reading lasts while the
// switch runs and not beyond it: page 3.3 places the text window in its new
// width, and a reading the dialog paused stays paused until the dialog
// closes.
TEST_F(PageLinks, NoResumeMarkLastsOnlyWhileTheSwitchRuns) {
  Form1& f = Started();
  f.reading.DelayTimeByMode[f.reading.ReadingMode] = 1500;
  OpenOn(3, 2);
  f.reading.TextOpen = true;
  f.reading.ReadingPaused = true;
  f.reading.ReadingPausedByDialog = true;
  input->Click(f.Label14);  // "Общие настройки"
  EXPECT_EQ(f.dialog.SectionPage[3], 3);
  EXPECT_FALSE(f.ReadTimer.Enabled());
  EXPECT_TRUE(f.reading.ReadingPausedByDialog);
  EXPECT_FALSE(f.reading.NoResumeOnce);
}

// A drop on a link hands its name and the point in whole twips to the drop
// routine of the page bar, which logs it with one tab.
TEST_F(PageLinks, ADropOnALinkIsLoggedWithTheLinksName) {
  Form1& f = Started();
  OpenOn(1, 1);
  f.Frame1.SetDragMode(forms::DragAutomatic);
  input->Drag(f.Frame1, QPointF(150, 150), f.Label14, QPointF(300, 120));
  EXPECT_EQ(f.dialog.ActiveLabel, &f.Label14);
  EXPECT_EQ(f.dialog.DragTargetName, QStringLiteral("LABEL14"));
  EXPECT_EQ(f.dialog.DropX, 300);
  EXPECT_EQ(LoggedEvents().last(), QStringLiteral("LABEL14\tDRAG_DROP"));
  EXPECT_EQ(f.dialog.SectionPage[1], 1);
}

}  // namespace
