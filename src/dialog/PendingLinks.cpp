// Not built yet: the page switch through a page link.

#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::SelectMenu() {}

}  // namespace dialog
