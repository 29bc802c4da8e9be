// Not built yet: the notice panel and the header clicks.

#include "mainwindow/Form1.h"

namespace taskpanel {

void TaskPanel::ShowErrorTextGeneral() {}
void TaskPanel::HideErrorText() {}
void TaskPanel::PrintErrorText() {}
void TaskPanel::ShowErrorTextParam02() {}
void TaskPanel::SectionLabelClick(int) {}

}  // namespace taskpanel
