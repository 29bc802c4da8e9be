// The remove marks "^" beside the slot labels: a click unpins the page frame
// that the slot holds on the section's page shown in the inset, the slot
// goes at once and the inset collapses with the sections below moving up.
// The cleared pin keeps the slot away after page changes and is saved at
// the end of work. Which frame a slot holds is the menu catalogue's slot
// column of that page.

#include "dialog/MenuCatalogue.h"
#include "dialog/SupMenuSettings.h"
#include "insetcontrols/InsetControls.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

// The tilt group: page 3.1, frame 1, pinned once per reading mode.
bool IsTiltGroup(int section, int page, int frame) { return section == 3 && page == 1 && frame == 1; }

// The page whose frames the section's inset shows: sections 5 and 6 have
// their one page only.
int InsetPage(const Form1& form, int section) { return section <= 4 ? dialog::Settings(form).SectionPage[section] : 1; }

}  // namespace

void InsetControls::WireMarksAndHover() {
  for (int section = 1; section <= taskpanel::SectionCount; ++section) {
    const taskpanel::Section& s = form.panel.Sections(section);
    for (int k = 1; k <= taskpanel::SlotsPerInset; ++k) {
      forms::Label* mark = s.removeMarks[k - 1];
      mark->Click = [this, mark, section, k] {
        form.shell.LogAction(mark->Name(), false, QStringLiteral("CLICK"));
        RemoveMark_Click(section, k);
      };
      mark->MouseMove = [this, section, k](int, int, float, float) { RemoveMark_MouseMove(section, k); };
      s.slots[k - 1]->MouseMove = [this, section, k](int, int, float, float) { SlotLabel_MouseMove(section, k); };
      s.rows[k - 1]->MouseMove = [this, section, k](int, int, float, float) { ItemRow_MouseMove(section, k); };
    }
  }
}

void InsetControls::RemoveMark_Click(int section, int slot) {
  insets::Insets& insets = form.insets;
  // A click while an inset moves would collapse it under the animation that
  // is laying it out: it is only logged, like a slot click then.
  if (insets.AnimationRunning()) return;

  const taskpanel::Section& s = form.panel.Sections(section);
  // The slot goes and its pin is cleared before the collapse lets any other
  // event run.
  s.slots.at(slot - 1)->SetVisible(false);

  const int page = InsetPage(form, section);
  if (const dialog::MenuPage* shown = dialog::FindPage(section, page)) {
    for (const dialog::MenuFrame& frame : shown->frames) {
      if (frame.slot != slot) continue;
      form.panel.PinnedFrameFlags(section, page, frame.number) = false;
      // The tilt group's pin of the current mode is what the next mode
      // change copies back: it goes too, the other modes' pins stay.
      const int mode = form.reading.ReadingMode;
      if (IsTiltGroup(section, page, frame.number) && mode >= 1 && mode <= reading::ModeCount)
        form.reading.PinnedTiltFrameByMode[mode] = false;
    }
  }

  // A slot that is no longer pinned is no open slot to come back to: the
  // height keeper would pick it and then find nothing to close.
  const int code = section * 100 + page * 10 + slot;
  if (insets.LastOpenedSlot == code) insets.LastOpenedSlot = 0;
  for (int& entry : insets.OpenedSlotHistory)
    if (entry == code) entry = 0;

  insets.HideInfMenuLabel(section);
  insets.InfMenuParam(section);
}

}  // namespace insetcontrols
