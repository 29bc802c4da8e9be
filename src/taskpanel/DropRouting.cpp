// Drops on the task panel: every control of the panel hands a drop to one
// routine, which logs it, pins the dragged page frame into the current
// section's inset, ends the drag and places the insets' remove marks. The
// panel's background, header strips and insets also end every hover look.

#include <vector>

#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace taskpanel {

void TaskPanel::DragDropBarElement() {
  form.shell.LogDrop(form.dialog.DragTargetName);
  // One pin at a time: a drop that comes while a pin or an inset's
  // animation runs would size that inset for the wrong slots. It only ends
  // its drag.
  if (!PinningRuns && !form.insets.AnimationRunning()) {
    PinningRuns = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{PinningRuns};
    DragDropSecondMenuElements();
  }
  FrameDragOverFalse();
  for (int section = 1; section <= SectionCount; ++section) form.insets.HideLabelsPositionOf(section);
}

void TaskPanel::WireDrops() {
  std::vector<forms::Control*> targets{&form.Picture1, &form.Picture16};
  // Strips, titles, buttons, arrows, insets and every inset label; section
  // 5's strip too, which shows below its title.
  std::vector<forms::PictureBox*> passive{&form.Picture1, &form.Picture10};
  for (const Section& s : sections_) {
    forms::Control* title = s.title ? static_cast<forms::Control*>(s.title) : s.titleBox;
    targets.insert(targets.end(), {s.header, title, s.button, s.noticeArrow, s.inset});
    for (int k = 0; k < SlotsPerInset; ++k) targets.insert(targets.end(), {s.slots[k], s.rows[k], s.removeMarks[k]});
    passive.insert(passive.end(), {s.header, s.inset});
  }
  for (forms::Control* target : targets) {
    target->DragDrop = [this, target](forms::Control&, float, float) {
      form.dialog.DragTargetName = target->Name().toUpper();
      DragDropBarElement();
    };
  }
  for (forms::PictureBox* surface : passive)
    surface->MouseMove = [this](int, int, float, float) { form.dialog.LabelMouseMove(); };
}

}  // namespace taskpanel
