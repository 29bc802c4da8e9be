// The insets follow the panel and the dialog, never the reading.
#include "insets/Slots.h"
#include "reading/Reading.h"
#include "taskpanel/TaskPanel.h"

void Slots::Open() {
  form.panel.Sections[0].Shown = true;
  form.reading.TextOpen();
  // form.shell.LogAction("a comment calls nothing");
  const int modes = reading::ModeCount;
  platform.reading = form.dialog.DropSpeed;
  myreading::Count = 0;
}
