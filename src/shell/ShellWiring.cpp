// The window's own events, the shell's timers, the log-in boxes and the
// shell's page handlers.

#include <cmath>

#include "mainwindow/Form1.h"

namespace shell {

void Shell::Wire() {
  form.Load = [this] { Form_Load(); };
  form.Activate = [this] { Form_Activate(); };
  form.Resize = [this] { form.appearance.Form_Resize(); };
  form.Unload = [this](int&) { Form_Unload(); };
  form.MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
  form.DragDrop = [this](forms::Control&, float x, float y) { Form_DragDrop(x, y); };
  form.WorkTimeTimer.Tick = [this] { WorkTimeTimer_Timer(); };
  form.HotKeyTimer.Tick = [this] { HotKeyTimer_Timer(); };
  form.AuthorizationLabelTimer.Tick = [this] { AuthorizationLabelTimer_Timer(); };

  form.Text2.KeyPress = [this](int& key) { Text2_KeyPress(key); };
  form.Text2.Change = [this] { Text2_Change(); };
  form.Text3.KeyPress = [this](int& key) { Text3_KeyPress(key); };
  form.Text3.Change = [this] { Text3_Change(); };
  for (forms::TextBox* box : {&form.Text2, &form.Text3})
    box->MouseMove = [this](int, int, float, float) { form.dialog.LabelMouseMove(); };
  // A dragged dialog dropped on a text box of a page moves as a drop on the
  // box's group frame does: the log-in boxes sit in Frame1, the report box
  // in Frame3.
  const std::pair<forms::TextBox*, forms::Frame*> pageBoxes[] = {
      {&form.Text1, &form.Frame3}, {&form.Text2, &form.Frame1}, {&form.Text3, &form.Frame1}};
  for (const auto& [box, frame] : pageBoxes) {
    box->DragDrop = [this, box = box, frame = frame](forms::Control&, float x, float y) {
      dialog::Dialog& d = form.dialog;
      d.DragTargetName = box->Name().toUpper();
      d.DropTargetTextBox = box;
      d.DropTargetFrame = frame;
      d.DropX = static_cast<qint32>(std::lround(x));
      d.DropY = static_cast<qint32>(std::lround(y));
      d.SecondMenuLabelDragDropText();
    };
  }

  dialog::PageHandlers& handlers = form.dialog.handlers;
  handlers.Register(QStringLiteral("OpenMenu1211SMN1"), [this] { OpenMenu1211SMN1(); });
  handlers.Register(QStringLiteral("OpenMenu1207SMN2"), [this] { OpenMenu1207SMN2(); });
  handlers.Register(QStringLiteral("OpenMenu1208SMN2"), [this] { OpenMenu1208SMN2(); });
  handlers.Register(QStringLiteral("OpenMenu1211SMN2"), [this] { OpenMenu1211SMN2(); });
  handlers.Register(QStringLiteral("OpenMenu1218SMN2"), [this] { OpenMenu1218SMN2(); });
  handlers.Register(QStringLiteral("OpenMenu1521FiMN1"), [this] { OpenMenu1521FiMN1(); });
}

void Shell::Form_Activate() { form.Picture1.SetHeight(form.Height() - 240); }

}  // namespace shell
