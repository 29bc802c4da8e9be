// Not built yet: opening, closing and placing the dialog, the link switch
// and drops on the dialog.

#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::ShowHideSupMenu() {}
void Dialog::ShowSupMenu() {}
void Dialog::HideSupMenu() {}
void Dialog::SupMenuPosition() {}
void Dialog::SelectMenu() {}
void Dialog::SecondMenuFrameDragDrop() {}

}  // namespace dialog
