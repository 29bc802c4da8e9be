/*
 * Ties the dialog to its form, connects its events once on construction, and sends the four
 * section selectors through one shared page switch.
 */
#include "dialog/Dialog.h"

#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace dialog {

Dialog::Dialog(Form1& owner) : form(owner) {
  WireEvents();
  WireItemEvents();
}

// SupMenuSection is 0 while the dialog is closed, and then the panel's section answers: 0 with
// panel section 3 gives 3.
int Dialog::SectionShown() const { return SupMenuSection != 0 ? SupMenuSection : form.panel.CurrentSection; }

void Dialog::SelectFirstMenu() { SelectSectionMenu(1); }
void Dialog::SelectSecondMenu() { SelectSectionMenu(2); }
void Dialog::SelectThirdMenu() { SelectSectionMenu(3); }
void Dialog::SelectFourthMenu() { SelectSectionMenu(4); }

}  // namespace dialog
