// The window's own events, the shell's timers, the log-in and report boxes
// and the shell's page handlers.

#include <cmath>

#include "appearance/Appearance.h"
#include "dialog/Dialog.h"
#include "mainwindow/Form1.h"
#include "shell/Shell.h"

namespace shell {

Shell::~Shell() { form.platform.hotKeys.SetWake({}); }

void Shell::Wire() {
  form.Load = [this] { Form_Load(); };
  form.Activate = [this] { Form_Activate(); };
  form.Resize = [this] { form.appearance.Form_Resize(); };
  form.Unload = [this](int&) { Form_Unload(); };
  form.MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
  form.DragDrop = [this](forms::Control&, float x, float y) { Form_DragDrop(x, y); };
  form.WorkTimeTimer.Tick = [this] { WorkTimeTimer_Timer(); };
  form.HotKeyTimer.Tick = [this] { HotKeyTimer_Timer(); };
  // At rest the two polls need not wake the program: the hot keys have
  // nothing to read until a key comes, and the work time nothing to count
  // until the clock's second changes.
  form.HotKeyTimer.SetQuiet([this] {
    return form.platform.hotKeys.AnythingToRead() ? std::chrono::milliseconds{0} : forms::Timer::UntilWoken;
  });
  form.platform.hotKeys.SetWake([this] { form.HotKeyTimer.Wake(); });
  form.WorkTimeTimer.SetQuiet([this] {
    const QDateTime now = form.platform.clock.Now();
    if (storage::Variant::Integer(static_cast<qint16>(now.time().second())) != LastWorkSecond)
      return std::chrono::milliseconds{0};
    return form.platform.clock.UntilNextSecond(now);
  });
  form.AuthorizationLabelTimer.Tick = [this] { AuthorizationLabelTimer_Timer(); };
  DialogLeftoversTimer->Tick = [this] { DialogLeftoversTimer_Timer(); };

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

  // The report box of page 6.1 and the fade of section 6's header.
  form.Text1.Change = [this] { Text1_Change(); };
  form.Text1.MouseDown = [this](int Button, int Shift, float X, float Y) { Text1_MouseDown(Button, Shift, X, Y); };
  form.Text1.MouseMove = [this](int Button, int Shift, float X, float Y) { Text1_MouseMove(Button, Shift, X, Y); };
  form.HideErrorLabelTimer.Tick = [this] { HideErrorLabelTimer_Timer(); };

  // The shell's page handlers: end of work, tray, log-in and passwords,
  // the error report, the author's web pages and mail.
  const std::pair<const char*, void (Shell::*)()> pageHandlers[] = {
      {"OpenMenu1211SMN1", &Shell::EndWork},
      {"OpenMenu1221SMN1", &Shell::HideToTray},
      {"OpenMenu1207SMN2", &Shell::OpenMenu1207SMN2},
      {"OpenMenu1208SMN2", &Shell::OpenMenu1208SMN2},
      {"OpenMenu1211SMN2", &Shell::OpenMenu1211SMN2},
      {"OpenMenu1216SMN2", &Shell::OpenMenu1216SMN2},
      {"OpenMenu1218SMN2", &Shell::OpenMenu1218SMN2},
      {"OpenMenu1407FoMN1", &Shell::OpenMenu1407FoMN1},
      {"OpenMenu1408FoMN1", &Shell::OpenMenu1408FoMN1},
      {"OpenMenu1411FoMN1", &Shell::OpenMenu1411FoMN1},
      {"OpenMenu1416FoMN1", &Shell::OpenMenu1416FoMN1},
      {"OpenMenu1418FoMN1", &Shell::OpenMenu1418FoMN1},
      {"OpenMenu1421FoMN1", &Shell::OpenMenu1421FoMN1},
      {"OpenMenu1407FoMN3", &Shell::OpenMenu1407FoMN3},
      {"OpenMenu1408FoMN3", &Shell::OpenMenu1408FoMN3},
      {"OpenMenu1521FiMN1", &Shell::OpenMenu1521FiMN1},
      {"OpenMenu1621SiMN1", &Shell::OpenMenu1621SiMN1},
      {"OpenMenu1623SiMN1", &Shell::OpenMenu1623SiMN1},
  };
  for (const auto& [name, handler] : pageHandlers)
    form.dialog.handlers.Register(QString::fromLatin1(name), [this, handler] { (this->*handler)(); });
}

void Shell::Form_Activate() { form.Picture1.SetHeight(form.Height() - 240); }

}  // namespace shell
