// Events of the error report, the tray and the web and mail items: the
// report box, the section-6 fade and the page handlers these parts own.

#include "mainwindow/Form1.h"

namespace shell {

void Shell::WireReportAndTray() {
  form.Text1.Change = [this] { Text1_Change(); };
  form.Text1.MouseDown = [this](int Button, int Shift, float X, float Y) { Text1_MouseDown(Button, Shift, X, Y); };
  form.Text1.MouseMove = [this](int Button, int Shift, float X, float Y) { Text1_MouseMove(Button, Shift, X, Y); };
  form.HideErrorLabelTimer.Tick = [this] { HideErrorLabelTimer_Timer(); };

  const std::pair<const char*, void (Shell::*)()> pageHandlers[] = {
      {"OpenMenu1221SMN1", &Shell::OpenMenu1221SMN1},   {"OpenMenu1216SMN2", &Shell::OpenMenu1216SMN2},
      {"OpenMenu1407FoMN1", &Shell::OpenMenu1407FoMN1}, {"OpenMenu1408FoMN1", &Shell::OpenMenu1408FoMN1},
      {"OpenMenu1411FoMN1", &Shell::OpenMenu1411FoMN1}, {"OpenMenu1416FoMN1", &Shell::OpenMenu1416FoMN1},
      {"OpenMenu1418FoMN1", &Shell::OpenMenu1418FoMN1}, {"OpenMenu1421FoMN1", &Shell::OpenMenu1421FoMN1},
      {"OpenMenu1407FoMN3", &Shell::OpenMenu1407FoMN3}, {"OpenMenu1408FoMN3", &Shell::OpenMenu1408FoMN3},
      {"OpenMenu1621SiMN1", &Shell::OpenMenu1621SiMN1}, {"OpenMenu1623SiMN1", &Shell::OpenMenu1623SiMN1},
  };
  for (const auto& [name, handler] : pageHandlers)
    form.dialog.handlers.Register(QString::fromLatin1(name), [this, handler] { (this->*handler)(); });
}

}  // namespace shell
