// The scroll bars of the reading numbers and their value labels: after every
// change of a bar's value (and during a thumb drag) its value label shows
// the value and the reading number it serves takes it. HScroll1 serves the
// tilt angle on page 3.1 and the characters per window on page 3.3.
// Scroll-bar changes are not logged.

#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "reading/Reading.h"

namespace dialog {

namespace {

// The range each number of HScroll1 accepts. A value the bar still shows
// from the other page's range is stored in neither number.
constexpr int TiltMin = 0, TiltMax = 360;
constexpr int CharsMin = 10, CharsMax = 5000;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

void Dialog::ScrollBar_Change(const forms::HScrollBar& bar) {
  reading::Reading& reading = form.reading;
  const int value = bar.Value();
  struct BarRow {
    const forms::HScrollBar* bar;
    forms::Label* valueLabel;
    void (reading::Reading::*serves)();
  };
  const BarRow rows[] = {
      {&form.HScroll1, &form.Label118, nullptr},
      {&form.HScroll2, &form.Label119, nullptr},
      {&form.HScroll3, &form.Label121, &reading::Reading::ChangeTimeNumericData},
      {&form.HScroll4, &form.Label120, nullptr},
      {&form.HScroll5, &form.Label122, nullptr},
      {&form.HScroll6, &form.Label123, &reading::Reading::ChangeTextWidth},
      {&form.HScroll7, &form.Label116, nullptr},
      {&form.HScroll8, &form.Label117, &reading::Reading::ChangeTextAmount},
  };
  for (const BarRow& row : rows) {
    if (row.bar != &bar) continue;
    row.valueLabel->SetCaption(QString::number(value));
    if (row.serves) (reading.*row.serves)();
  }
  if (&bar != &form.HScroll1) return;
  if (SectionPage[3] == 1 && Within(value, TiltMin, TiltMax)) reading.ChangeTextCorner();
  if (SectionPage[3] == 3 && Within(value, CharsMin, CharsMax)) reading.ChangeReadNumericData();
}

}  // namespace dialog
