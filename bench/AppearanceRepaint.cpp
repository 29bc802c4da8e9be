// Prints how long a colour change of the task panel, a colour change of the
// insets' letters and a font change of the section titles take, each with
// the window painted again, on a shown window with the forms layer's own
// painting.

#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchApp.h"
#include "BenchWindow.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"

namespace {

// Median and worst of a change followed by a full synchronous repaint.
void Measure(const char* what, Form1& form, const std::function<void(int)>& change) {
  std::vector<double> costs;
  for (int round = 0; round < 21; ++round) {
    QElapsedTimer clock;
    clock.start();
    change(round);
    form.Widget()->repaint();
    costs.push_back(clock.nsecsElapsed() / 1e6);
    forms::DoEvents();
  }
  std::sort(costs.begin(), costs.end());
  std::printf("%-34s median %.2f ms, worst %.2f ms\n", what, costs[costs.size() / 2], costs.back());
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  BenchWindow window(app);
  support::ScriptedPlatform& services = window.services;
  Form1& form = window.form;
  form.Label46.Click();  // the dialog open on section 1
  forms::DoEvents();

  auto colour = [](int round) { return static_cast<platform::ColourValue>(0x102030 * (round % 7 + 1)); };
  Measure("task panel colour (item 5)", form, [&](int round) {
    services.colourDialog.Answer(colour(round));
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1107FMN3"));
  });
  Measure("inset letters colour (item 9)", form, [&](int round) {
    services.colourDialog.Answer(colour(round));
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1118FMN3"));
  });
  const QString faces[] = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif")};
  Measure("section titles font and relayout", form, [&](int round) {
    services.fontDialog.Answer(platform::FontChoice{faces[round % 2], 12, false, false, false});
    form.dialog.handlers.Run(QStringLiteral("OpenMenu1110FMN3"));
  });
  return 0;
}
