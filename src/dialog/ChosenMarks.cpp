// The marks of the chosen option of an exclusive group: a dialog frame's
// four items back to the normal colour before a choice marks its own item,
// and the chosen row of an inset marked again after a choice or after the
// rows were filled. Inset rows are told apart by what they show, since the
// same rows serve every frame pinned into the inset.

#include <array>

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace dialog {

namespace {

using Rows = std::array<forms::Label*, 4>;

// The normal item colour is read from Frame1 for every frame.
void Unmark(const forms::Frame& frame1, const Rows& items) {
  for (forms::Label* item : items) item->SetForeColor(frame1.ForeColor());
}

void Paint(const Rows& rows, forms::Colour colour) {
  for (forms::Label* row : rows) row->SetForeColor(colour);
}

// The row of value 1..4 in `rows`; nothing for another value.
void MarkRow(const Rows& rows, int value, forms::Colour colour) {
  if (value >= 1 && value <= 4) rows[value - 1]->SetForeColor(colour);
}

bool Shows(const forms::Label& row, const char* caption) { return row.Caption() == Text(caption); }

}  // namespace

void Dialog::SecondMenuSetColor_111() {
  Unmark(form.Frame1, {&form.Label7, &form.Label8, &form.Label9, &form.Label10});
}
void Dialog::SecondMenuSetColor_112() {
  Unmark(form.Frame1, {&form.Label16, &form.Label17, &form.Label18, &form.Label22});
}
void Dialog::SecondMenuSetColor_113() {
  Unmark(form.Frame1, {&form.Label11, &form.Label12, &form.Label21, &form.Label23});
}
void Dialog::SecondMenuSetColor_114() {
  Unmark(form.Frame1, {&form.Label51, &form.Label52, &form.Label53, &form.Label54});
}

// Inset 1 showing the background layouts.
void Dialog::SetLightOnChosenLabel_111() {
  const Rows rows{&form.Label42, &form.Label43, &form.Label44, &form.Label45};
  Paint(rows, InsetItemForeColor.AsLong());
  if (Shows(form.Label42, "Растянуть на весь экран"))
    MarkRow(rows, form.appearance.BackgroundModeChoice, InsetHighlightColor.AsLong());
}

// Inset 1 showing the slide-show rows: recognised by the two transition rows
// themselves, so the mark stays while a show runs (row 1 then reads "stop"),
// and rows showing the layouts keep their own mark.
void Dialog::SetLightOnChosenLabel_113() {
  if (!Shows(form.Label44, "Переход с затемнениями") || !Shows(form.Label45, "Мгновенный переход")) return;
  const Rows transitions{&form.Label44, &form.Label45, nullptr, nullptr};
  form.Label44.SetForeColor(InsetItemForeColor.AsLong());
  form.Label45.SetForeColor(InsetItemForeColor.AsLong());
  const int chosen = form.appearance.SlideShowTransition;
  if (chosen == 1 || chosen == 2) transitions[chosen - 1]->SetForeColor(InsetHighlightColor.AsLong());
}

// Inset 3 showing the text sources; the rows list them as 1, 3, 2, 4.
void Dialog::SetLightOnChosenLabel_312() {
  const Rows rows{&form.Label20, &form.Label33, &form.Label32, &form.Label34};
  Paint(rows, InsetItemForeColor.AsLong());
  if (Shows(form.Label20, "Из указанного файла")) MarkRow(rows, form.reading.TextSource, InsetHighlightColor.AsLong());
}

// After a change of reading mode: inset 3's mode rows are marked again, or
// its special-option rows re-captioned for the new mode; rows holding
// anything else are left alone. Page 3.1's option items follow when it is
// shown.
void Dialog::SetLightOnChosenLabel_311() {
  auto& targets = form.insets.CaptionTarget;
  if (Shows(form.Label20, "Обычный текст")) {
    const Rows rows{&form.Label20, &form.Label33, &form.Label32, &form.Label34};
    Paint(rows, InsetItemForeColor.AsLong());
    MarkRow(rows, form.reading.ReadingMode, InsetHighlightColor.AsLong());
  } else if (Shows(form.Label20, "Обратное направление") || Shows(form.Label20, "Нормальное направление")) {
    targets = {&form.Label20, &form.Label32, &form.Label33, &form.Label34};
    LabelCaptionsMenu31_1();
  }
  if (SectionShown() == 3 && SectionPage[3] == 1) {
    targets = {&form.Label21, &form.Label23, &form.Label11, &form.Label12};
    LabelCaptionsMenu31_1();
  }
}

}  // namespace dialog
