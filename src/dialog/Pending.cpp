// Not built yet: opening, closing and placing the dialog, and drops on it.

#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::ShowHideSupMenu() {}
void Dialog::ShowSupMenu() {}
void Dialog::HideSupMenu() {}
void Dialog::SupMenuPosition() {}
void Dialog::SecondMenuFrameDragDrop() {}
void Dialog::SupMenuCurrentPosition() {}

}  // namespace dialog
