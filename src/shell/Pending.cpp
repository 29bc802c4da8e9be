// Not built yet: the end of work, the tray and the printed section titles.

#include "mainwindow/Form1.h"

namespace shell {

void Shell::OpenMenu1221SMN1() {}
void Shell::LoadTray() {}
void Shell::UnloadTray() {}
void Shell::ErrorLabelName() {}

}  // namespace shell
