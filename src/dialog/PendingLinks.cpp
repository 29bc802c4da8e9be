// Not built yet: the page switch through a page link and the hover reset.

#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::SelectMenu() {}
void Dialog::LabelMouseMove() {}

}  // namespace dialog
