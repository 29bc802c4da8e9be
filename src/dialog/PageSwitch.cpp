// The page switch of sections 1..4: the page named by ActiveLabel's caption
// is built, becomes the section's page, and its pinned frames come up as
// slots of the section's inset; then the panel makes room for the inset.

#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

namespace {

// Between the dialog's height and its page body's height after a switch.
constexpr double DialogAboveBody = 1200;

}  // namespace

void Dialog::SelectSectionMenu(int section) {
  // Read once: the builder re-captions the links.
  SelectSectionPage(section, ActiveLabel ? ActiveLabel->Caption() : QString());
}

void Dialog::SelectSectionPage(int section, const QString& name) {
  if (section < 1 || section > 4) return;
  taskpanel::TaskPanel& panel = form.panel;
  insets::Insets& insets = form.insets;

  // The page goes into the dialog only while the dialog is closed or shows
  // this section: a log-in opens sections 1..4 while page 5.1 is shown.
  const bool intoDialog = SupMenuSection == 0 || SupMenuSection == section;
  if (const MenuPage* page = FindPageByName(section, name)) {
    if (intoDialog) ShowPage(section, page->page);
    SectionPage[section] = page->page;
    // The tilt frame is pinned per reading mode; its flag follows the mode.
    const int mode = form.reading.ReadingMode;
    if (section == 3 && page->page == 1 && mode >= 1 && mode <= reading::ModeCount)
      panel.PinnedFrameFlags(3, 1, 1) = form.reading.PinnedTiltFrameByMode[mode];

    for (const MenuFrame& frame : page->frames) {
      if (frame.slot == 0 || !panel.PinnedFrameFlags(section, page->page, frame.number)) continue;
      if (section == 3 && page->page == 1 && frame.number == 1 && !form.HScroll1.Visible()) continue;
      if (section == 3 && page->page == 3 && frame.number == 4 && form.reading.ReadingMode != 3) continue;
      forms::Label* slot = panel.Sections(section).slots.at(frame.slot - 1);
      slot->SetCaption(Text(frame.slotCaption));
      slot->SetVisible(true);
      ++insets.InsetSlotCount;
    }
  }

  if (intoDialog) form.Picture6.SetHeight(form.Picture7.Height() + DialogAboveBody);
  panel.LastMenuObject();
  // Section 4's header is the lowest element of the panel whenever nothing
  // below it shows, so it stands in until the lowest object is known.
  const forms::Control* lowest = panel.LastTaskPanelObject;
  if (!lowest) lowest = panel.Sections(4).header;
  InsetHeightExceeded = insets.InsetSlotCount * insets.InsetSlotHeight() + lowest->Top() + lowest->Height() + 120 >
                        form.Picture1.Height();
  insets.CheckMenuHeightSupMenuChange();
  if (InsetHeightExceeded) {
    insets.ShowMenuItems(section);
    InsetHeightExceeded = false;
  }
  insets.MenuItemsPosition(section);
}

}  // namespace dialog
