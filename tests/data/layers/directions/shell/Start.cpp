// The shell makes the tray component; it calls no inset control.
#include "Local.h"
#include "Missing.h"
#include "tray/Form3.h"

void Start() {
  form.tray.reset();
  form.insetcontrols.SlotClick(1);
  form_.Form2->Show();
}
