// Not built yet: the dialog's pause of the reading and the pause item's
// inset caption.

#include "mainwindow/Form1.h"

namespace reading {

void Reading::StopStartReadText() {}
void Reading::SupMenuReadCaption() {}

}  // namespace reading
