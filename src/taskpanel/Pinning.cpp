// Pinning a page frame of the dialog into the current section's inset: the
// frame the user dragged becomes a slot of the inset, captioned as the menu
// catalogue says, and its flag is kept per section, page and frame (the
// tilt group per reading mode). Which frame goes into which slot with which
// caption is the catalogue's slot columns; a frame without a slot cannot be
// pinned.

#include "dialog/MenuCatalogue.h"
#include "dialog/SupMenuSettings.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

namespace {

// The tilt group: page 3.1, frame 1. It is pinned per reading mode.
bool IsTiltGroup(int section, int page, int frame) { return section == 3 && page == 1 && frame == 1; }

// Sections 1..4 have four pages; sections 5 and 6 pin only on page 1.
bool PinsOnPage(int section, int page) { return section <= 4 ? page >= 1 && page <= 4 : page == 1; }

}  // namespace

void TaskPanel::DragDropSecondMenuElements() {
  insets::Insets& insets = form.insets;
  insets.InsetSlotCount = 0;
  const int s = CurrentSection;
  if (s < 1 || s > SectionCount) return;
  forms::PictureBox& inset = *Sections(s).inset;
  inset.SetVisible(false);

  const int p = dialog::Settings(form).SectionPage[s];
  // The shared count may be taken over by the height keeper's animations,
  // which run handlers between their passes: what this pin added is kept
  // here, and the inset's slots are counted afresh at the end.
  bool slotAdded = false;
  if (PinsOnPage(s, p)) {
    insets.InfMenuCounter(s);
    if (const dialog::MenuPage* page = dialog::FindPage(s, p)) {
      for (const dialog::MenuFrame& frame : page->frames) {
        if (frame.slot == 0 || !PageFrameDragged.at(frame.number)) continue;
        forms::Label& slot = *Sections(s).slots.at(frame.slot - 1);
        if (slot.Visible()) continue;
        slot.SetCaption(dialog::Text(frame.slotCaption));
        slotAdded = InfMenuPositionFrame(s, frame.slot) || slotAdded;
        if (IsTiltGroup(s, p, frame.number)) {
          const int mode = form.reading.ReadingMode;
          if (mode >= 1 && mode <= reading::ModeCount) form.reading.PinnedTiltFrameByMode[mode] = true;
        } else {
          PinnedFrameFlags(s, p, frame.number) = true;
        }
      }
    }
  }

  if (slotAdded && insets.VisibleSlotCount(s) != 0) {
    insets.InsetSlotCount = insets.VisibleSlotCount(s);
    insets.ShowMenuItems(s);
    return;
  }
  inset.SetVisible(inset.Height() > 120);
}

void TaskPanel::ShowPinnedSlots(int section) {
  if (section < 5 || section > SectionCount || !Sections(section).header->Visible()) return;
  const dialog::MenuPage* page = dialog::FindPage(section, 1);
  if (!page) return;
  bool slotAdded = false;
  for (const dialog::MenuFrame& frame : page->frames) {
    if (frame.slot == 0 || !PinnedFrameFlags(section, 1, frame.number)) continue;
    forms::Label& slot = *Sections(section).slots.at(frame.slot - 1);
    if (slot.Visible()) continue;
    slot.SetCaption(dialog::Text(frame.slotCaption));
    slotAdded = InfMenuPositionFrame(section, frame.slot) || slotAdded;
  }
  if (!slotAdded) return;
  insets::Insets& insets = form.insets;
  insets.InsetSlotCount = insets.VisibleSlotCount(section);
  insets.ShowMenuItems(section);
  insets.HideLabelsPositionOf(section);
}

bool TaskPanel::InfMenuPositionFrame(int section, int slot) {
  insets::Insets& insets = form.insets;
  FrameDragOverFalse();
  insets.CheckHideInfMenuDragDrop();
  forms::Label& label = *Sections(section).slots.at(slot - 1);
  const bool added = !label.Visible();
  if (added) ++insets.InsetSlotCount;
  label.SetVisible(true);
  insets.RestackSlots(section);
  return added;
}

}  // namespace taskpanel
