// The hover looks of the 72 inset labels. A look is applied on the first move
// over a label, after the global hover reset has ended every other look, and
// stays until the next reset; further moves only keep the tool tips up to
// date. Slot labels and remove marks take the highlight colour; item rows
// take the looks the four inset hover options choose.

#include "dialog/Dialog.h"
#include "insetcontrols/InsetControls.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

// The page-1.3 frame of the inset hover options: while it is pinned in
// slot 3 of section 1, a hovered row of section 1 is what its items restyle.
const QString HoverOptionsSlot = QStringLiteral("Свойства остальных пунктов");

}  // namespace

void InsetControls::SlotLabel_MouseMove(int section, int slot) {
  dialog::Dialog& d = form.dialog;
  forms::Label& label = *form.panel.Sections(section).slots.at(slot - 1);
  if (!d.Hovered.IsSet(label)) {
    d.LabelMouseMove();
    label.SetForeColor(static_cast<forms::Colour>(d.InsetHighlightColor.AsLong()));
    d.Hovered[label] = true;
  }
  SlotLabelToolTip(section, slot);
}

void InsetControls::RemoveMark_MouseMove(int section, int slot) {
  dialog::Dialog& d = form.dialog;
  forms::Label& mark = *form.panel.Sections(section).removeMarks.at(slot - 1);
  if (d.Hovered.IsSet(mark)) return;
  d.LabelMouseMove();
  mark.SetForeColor(static_cast<forms::Colour>(d.InsetHighlightColor.AsLong()));
  d.Hovered[mark] = true;
  mark.SetToolTipText(QStringLiteral("Убрать этот раздел меню"));
}

void InsetControls::ItemRow_MouseMove(int section, int row) {
  dialog::Dialog& d = form.dialog;
  forms::Label& label = *form.panel.Sections(section).rows.at(row - 1);
  if (!d.Hovered.IsSet(label)) {
    d.LabelMouseMove();
    d.ActiveLabel = &label;
    // Rows that only show information take the look too.
    d.MainMenuItemsVision();
    d.Hovered[label] = true;
    if (section == 1 && form.Label40.Caption() == HoverOptionsSlot) d.InsetItemHovered = true;
    if (section == 2) HotKeyToolTip(label);
  }
  if (section == 3) FileRowToolTip(label);
}

}  // namespace insetcontrols
