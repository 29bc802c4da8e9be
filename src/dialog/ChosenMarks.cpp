// The marks of the chosen item: on a dialog page the chosen item's letters
// take the highlight colour; among section 3's inset rows the chosen mode or
// source takes the inset highlight colour.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"

namespace dialog {

namespace {

const QString ReverseOff = QStringLiteral("Нормальное направление");
const QString ReverseOn = QStringLiteral("Обратное направление");

// Marks one of section 3's four rows, in the order the slot clicks fill
// them: value 1 row 1, 2 row 3, 3 row 2, 4 row 4.
void MarkInsetRow(Form1& form, int value) {
  forms::Label* rows[] = {&form.Label20, &form.Label33, &form.Label32, &form.Label34};
  for (forms::Label* row : rows) row->SetForeColor(static_cast<forms::Colour>(form.dialog.InsetItemForeColor.AsLong()));
  if (value >= 1 && value <= 4)
    rows[value - 1]->SetForeColor(static_cast<forms::Colour>(form.dialog.InsetHighlightColor.AsLong()));
}

}  // namespace

void Dialog::SecondMenuSetColor(int group) {
  static const std::array<std::array<const char*, 4>, 4> groups{{
      {"Label7", "Label8", "Label9", "Label10"},
      {"Label16", "Label17", "Label18", "Label22"},
      {"Label11", "Label12", "Label21", "Label23"},
      {"Label51", "Label52", "Label53", "Label54"},
  }};
  for (const char* name : groups.at(group - 1)) ItemLabel(name).SetForeColor(form.Frame1.ForeColor());
}

void Dialog::SetLightOnChosenLabel_312() {
  if (form.Label20.Caption() == QStringLiteral("Из указанного файла")) {
    MarkInsetRow(form, form.reading.TextSource);
    return;
  }
  for (forms::Label* row : {&form.Label20, &form.Label32, &form.Label33, &form.Label34})
    row->SetForeColor(static_cast<forms::Colour>(InsetItemForeColor.AsLong()));
}

void Dialog::SetLightOnChosenLabel_311() {
  auto& targets = form.insets.CaptionTarget;
  if (form.Label20.Caption() == QStringLiteral("Обычный текст")) {
    MarkInsetRow(form, form.reading.ReadingMode);
  } else if (form.Label20.Caption() == ReverseOff || form.Label20.Caption() == ReverseOn) {
    // Rows that show the special options are rewritten for the new mode;
    // rows that show anything else are left alone.
    targets = {&form.Label20, &form.Label32, &form.Label33, &form.Label34};
    LabelCaptionsMenu31_1();
  }
  if (form.panel.CurrentSection == 3 && SectionPage[3] == 1) {
    targets = {&form.Label21, &form.Label23, &form.Label11, &form.Label12};
    LabelCaptionsMenu31_1();
  }
}

}  // namespace dialog
