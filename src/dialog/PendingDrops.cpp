// Not built yet beyond the action-log line: the drops on the dialog's labels
// (the move of a dragged dialog to the drop point belongs to its placing).

#include "mainwindow/Form1.h"

namespace dialog {

void Dialog::SecondMenuLabelDragDrop() { form.shell.LogDrop(DragTargetName); }
void Dialog::SecondMenuChooseItemLabelDragDrop() { form.shell.LogDrop(DragTargetName); }

}  // namespace dialog
