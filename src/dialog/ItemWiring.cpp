// The events of the dialog's item labels, value labels, page links and
// scroll bars.

#include "dialog/Dialog.h"
#include "dialog/ItemLabels.h"
#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::WireItemEvents() {
  for (const ItemLabelRow& row : ItemLabelRows) {
    forms::Label& item = ItemLabel(row.name);
    // The handlers outlive the loop yet may hold references: `item` names a label of the form and
    // `row` an entry of the constant table, neither of them a loop copy.
    item.Click = [this, &item, &row] { ItemLabel_Click(item, row); };
    item.MouseMove = [this, &item, &row](int, int, float, float) { ItemLabel_MouseMove(item, row); };
    item.DragDrop = [this, &item](forms::Control&, float x, float y) { DialogLabel_DragDrop(item, x, y); };
  }
  // The loop variable here is itself a pointer that ends with each pass, so it is captured by
  // value.
  for (forms::Label* item : {&form.Label7, &form.Label8, &form.Label9, &form.Label10})
    item->DblClick = [this, item] { ItemLabel_DblClick(*item); };
  form.Label51.DblClick = [this] { Label51_DblClick(); };

  for (const char* name : ValueLabelNames) {
    forms::Label& value = ItemLabel(name);
    // Makes the same call PageLink_MouseMove makes before lighting a link, but lights nothing
    // afterwards.
    value.MouseMove = [this](int, int, float, float) { LabelMouseMove(); };
    value.DragDrop = [this, &value](forms::Control&, float x, float y) { DialogLabel_DragDrop(value, x, y); };
  }

  for (const char* name : PageLinkNames) {
    forms::Label& link = ItemLabel(name);
    link.Click = [this, &link] { PageLink_Click(link); };
    link.MouseMove = [this, &link](int, int, float, float) { PageLink_MouseMove(link); };
    link.DragDrop = [this, &link](forms::Control&, float x, float y) { PageLink_DragDrop(link, x, y); };
  }

  for (forms::HScrollBar* bar : {&form.HScroll1, &form.HScroll2, &form.HScroll3, &form.HScroll4, &form.HScroll5,
                                 &form.HScroll6, &form.HScroll7, &form.HScroll8}) {
    // Both events need the same handler, and MutedBar takes exactly these two off while a page
    // builder ranges a bar, then puts them back.
    bar->Change = [this, bar] { ScrollBar_Change(*bar); };
    bar->Scroll = [this, bar] { ScrollBar_Change(*bar); };
  }
}

}  // namespace dialog
