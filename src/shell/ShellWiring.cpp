// The window's own events and the shell's timers.

#include "mainwindow/Form1.h"

namespace shell {

void Shell::Wire() {
  form.Load = [this] { Form_Load(); };
  form.Activate = [this] { Form_Activate(); };
  form.Resize = [this] { form.appearance.Form_Resize(); };
  form.WorkTimeTimer.Tick = [this] { WorkTimeTimer_Timer(); };
}

void Shell::Form_Activate() { form.Picture1.SetHeight(form.Height() - 240); }

}  // namespace shell
