// Which of the dialog's shared controls a page shows: the page-specific
// bars, value labels and boxes are hidden before a page is built, the items
// and link bullets follow their captions afterwards, and a page link's tool
// tip describes the page it leads to.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

void Dialog::HideMenuElements() {
  form.Text2.SetVisible(false);
  form.Text3.SetVisible(false);
  const std::pair<forms::HScrollBar*, forms::Label*> bars[] = {
      {&form.HScroll1, &form.Label118}, {&form.HScroll2, &form.Label119}, {&form.HScroll3, &form.Label121},
      {&form.HScroll4, &form.Label120}, {&form.HScroll5, &form.Label122}, {&form.HScroll6, &form.Label123},
      {&form.HScroll7, &form.Label116}, {&form.HScroll8, &form.Label117},
  };
  for (auto [bar, valueLabel] : bars) {
    bar->SetVisible(false);
    valueLabel->SetVisible(false);
  }
}

void Dialog::HideInformationLabels() { form.Text1.SetVisible(false); }

void Dialog::SecondMenuItemsVisibility() {
  forms::Label* const items[] = {
      &form.Label7,  &form.Label8,  &form.Label9,  &form.Label10, &form.Label11, &form.Label12,
      &form.Label21, &form.Label23, &form.Label16, &form.Label17, &form.Label18, &form.Label22,
      &form.Label51, &form.Label52, &form.Label53, &form.Label54,
  };
  for (forms::Label* item : items) item->SetVisible(!item->Caption().isEmpty());
  form.Shape19.SetVisible(!form.Label13.Caption().isEmpty());
  form.Shape18.SetVisible(!form.Label14.Caption().isEmpty());
  form.Shape20.SetVisible(!form.Label15.Caption().isEmpty());
}

void Dialog::SupMenuToolTipText() {
  if (!ActiveLabel) return;
  const int section = form.panel.CurrentSection;
  if (section < 1 || section > SectionCount) return;
  const QString& caption = ActiveLabel->Caption();
  if (caption.isEmpty()) {
    if (Section(section).emptyLinkClearsToolTip) ActiveLabel->SetToolTipText(QString());
    return;
  }
  const MenuPage* page = FindPageByName(section, caption);
  if (page && page->toolTip) ActiveLabel->SetToolTipText(Text(page->toolTip));
}

void Dialog::FrameControlMouseMove(forms::Control& control) {
  LabelMouseMove();
  control.SetMousePointer(0);
}

void Dialog::WireEvents() {
  forms::Control* const frameControls[] = {&form.Label5,   &form.Label6,   &form.Picture6,
                                           &form.Picture7, &form.Picture8, &form.Picture12};
  for (forms::Control* control : frameControls)
    control->MouseMove = [this, control](int, int, float, float) { FrameControlMouseMove(*control); };
}

}  // namespace dialog
