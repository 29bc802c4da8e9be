// The slot labels of the six insets: a click unfolds the slot's item rows
// under it with the inset growing pass by pass, folds them again when the
// slot is the unfolded one, and switches over from another unfolded slot of
// the same inset. Which slot is unfolded is read from the inset's row 1.

#include "dialog/Dialog.h"
#include "insetcontrols/InsetControls.h"
#include "insetcontrols/SlotContents.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"
#include "shell/Shell.h"
#include "taskpanel/TaskPanel.h"

namespace insetcontrols {

namespace {

// The slide preview unfolds under this slot of section 1, on every page.
constexpr int PreviewSection = 1;
constexpr int PreviewSlot = 2;

}  // namespace

InsetControls::InsetControls(Form1& owner) : form(owner) {}

void InsetControls::Wire() {
  for (int section = 1; section <= taskpanel::SectionCount; ++section) {
    const auto& slots = form.panel.Sections(section).slots;
    for (int slot = 1; slot <= taskpanel::SlotsPerInset; ++slot) {
      forms::Label* label = slots[slot - 1];
      label->Click = [this, label, section, slot] {
        form.shell.LogAction(label->Name(), false, QStringLiteral("CLICK"));
        SlotOpening(section, slot);
      };
    }
  }
  WireMarksAndHover();
  WireRows();
}

void InsetControls::SlotOpening(int section, int slot) {
  insets::Insets& insets = form.insets;
  // A click that comes while an inset moves would run its whole unfold
  // inside that animation's loop, which then goes on with heights and rows
  // that are no longer its own: it is only logged.
  if (insets.AnimationRunning()) return;
  insets::Insets::AnimationGuard running(insets);

  const bool previewSlot = section == PreviewSection && slot == PreviewSlot;
  if (previewSlot && form.Picture16.Visible()) {
    form.Picture16.SetVisible(false);
    SlidePreviewJustHidden = true;
  }
  insets.HideInfMenuLabels(section);
  insets.HideMenuBeforeShow(section);
  insets.CountMenuLabels(section);

  const int page = form.dialog.SectionPage[section];
  // Sections 5 and 6 have their one page only.
  const bool pageHasSlots = section <= 4 || page == 1;
  if (const SlotEntry* entry = pageHasSlots ? FindSlot(section, page, slot) : nullptr) {
    if (IsUnfolded(*entry))
      insets.HideSupInfAllMenu(section);
    else
      Unfold(*entry);
  }
  if (previewSlot) SlidePreviewJustHidden = false;
  insets.HideLabelsPositionOf(section);
}

bool InsetControls::IsUnfolded(const SlotEntry& entry) const {
  const QString shown = form.panel.Sections(entry.section).rows[0]->Caption();
  switch (entry.fold) {
    case Fold::SlidePreview: return SlidePreviewJustHidden || form.Picture16.Visible();
    case Fold::Toggle: return shown == dialog::Text(entry.toggles[0]) || shown == dialog::Text(entry.toggles[1]);
    case Fold::Prefix: return shown.startsWith(dialog::Text(entry.prefix));
    case Fold::Exact: {
      // The tilt frame's first row follows the current mode's option.
      if (entry.readsTiltCorner) form.reading.ChooseTextCorner();
      bool kept = false;
      return shown == RowCaption(entry, 1, kept);
    }
  }
  return false;
}

QString InsetControls::RowCaption(const SlotEntry& entry, int row, bool& kept) const {
  const RowText& text = entry.rows.at(row - 1);
  kept = false;
  if (!form.dialog.Holds(text.when)) {
    if (!text.textOff) kept = true;
    return text.textOff ? dialog::Text(text.textOff) : QString();
  }
  QString caption = dialog::Text(text.text) + form.dialog.ComposedText(text.composed);
  switch (text.value) {
    case Value::None: break;
    case Value::HScroll1: caption += QString::number(form.HScroll1.Value()); break;
    case Value::HScroll3: caption += QString::number(form.HScroll3.Value()); break;
    case Value::HScroll6: caption += QString::number(form.HScroll6.Value()); break;
    case Value::HScroll8: caption += QString::number(form.HScroll8.Value()); break;
    case Value::FailureDate: caption += form.shell.FailureDay + form.shell.FailureMonth + form.shell.FailureYear; break;
  }
  return caption;
}

int InsetControls::ExtraHeight(const SlotEntry& entry) const {
  return form.dialog.Holds(entry.extraWhen) ? entry.extraHeight : entry.extraHeightOff;
}

void InsetControls::Unfold(const SlotEntry& entry) {
  insets::Insets& insets = form.insets;
  const int section = entry.section;
  const int code = OpenSlotCode(entry);
  if (insets.LastOpenedSlot != code) insets.HideInfMenu();
  insets.LastOpenedSlot = code;
  insets.OpenSlotExtraHeight = ExtraHeight(entry);
  insets.CheckHideInfMenu();
  // The room is counted as the program's 16-bit sum.
  const auto target = static_cast<qint16>(insets.InsetClosedHeight.at(section) + insets.OpenSlotExtraHeight);
  if (!insets.OpenInfMenuTo(section, target)) return;

  if (entry.fold == Fold::SlidePreview) {
    for (auto* row : form.panel.Sections(section).rows) {
      row->SetCaption(QString());
      row->SetVisible(false);
    }
    insets.ShowFirstSupInfOtherFirstImage();
    return;
  }
  CaptionRows(entry);
  insets.ShowSupInfOtherMenu(section, entry.slot);
  switch (entry.marking) {
    case Marking::None: break;
    case Marking::Light111: form.dialog.SetLightOnChosenLabel_111(); break;
    case Marking::Light113: form.dialog.SetLightOnChosenLabel_113(); break;
    case Marking::Light311: form.dialog.SetLightOnChosenLabel_311(); break;
    case Marking::Light312: form.dialog.SetLightOnChosenLabel_312(); break;
  }
}

void InsetControls::CaptionRows(const SlotEntry& entry) {
  const auto& rows = form.panel.Sections(entry.section).rows;
  for (int row = 1; row <= taskpanel::SlotsPerInset; ++row) {
    bool kept = false;
    const QString caption = RowCaption(entry, row, kept);
    forms::Label* label = rows[row - 1];
    if (kept) {
      label->SetVisible(false);
      continue;
    }
    label->SetCaption(caption);
    label->SetVisible(!caption.isEmpty());
  }
  if (entry.captions == dialog::StateCaptions::None) return;
  for (int target = 0; target < 4; ++target)
    if (entry.targets[target] != 0) form.insets.CaptionTarget[target] = rows[entry.targets[target] - 1];
  dialog::Dialog& d = form.dialog;
  switch (entry.captions) {
    case dialog::StateCaptions::None: break;
    case dialog::StateCaptions::Menu11: d.LabelCaptionsMenu11_1(); break;
    case dialog::StateCaptions::Menu12: d.LabelCaptionsMenu12_1(); break;
    case dialog::StateCaptions::Menu13: d.LabelCaptionsMenu13_1(); break;
    case dialog::StateCaptions::Menu14: d.LabelCaptionsMenu14_1(); break;
    case dialog::StateCaptions::Menu21: d.LabelCaptionsMenu21_1(); break;
    case dialog::StateCaptions::Menu31: d.LabelCaptionsMenu31_1(); break;
  }
}

}  // namespace insetcontrols
