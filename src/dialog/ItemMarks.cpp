// Taking the chosen-item mark off the four items of one dialog frame: they
// take Frame1's text colour again, so that no mark of one page shows on
// another.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::SetItemColours(std::initializer_list<forms::Label*> items) {
  for (forms::Label* item : items) item->SetForeColor(form.Frame1.ForeColor());
}

void Dialog::SecondMenuSetColor_111() { SetItemColours({&form.Label7, &form.Label8, &form.Label9, &form.Label10}); }
void Dialog::SecondMenuSetColor_112() {
  SetItemColours({&form.Label16, &form.Label17, &form.Label18, &form.Label22});
}
void Dialog::SecondMenuSetColor_113() {
  SetItemColours({&form.Label11, &form.Label12, &form.Label21, &form.Label23});
}
void Dialog::SecondMenuSetColor_114() {
  SetItemColours({&form.Label51, &form.Label52, &form.Label53, &form.Label54});
}

}  // namespace dialog
