// Prints how long the notice panel takes to slide out and back at each drop
// speed, on the offscreen platform with the forms layer's own pacing.

#include <QElapsedTimer>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

int main(int argc, char** argv) {
  BenchApp app(argc, argv);

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  std::printf("pass period %lld us, step period %lld us\n",
              static_cast<long long>(forms::Pacing::MinimumPassPeriod().count()),
              static_cast<long long>(forms::Pacing::MinimumStepPeriod().count()));

  const int rounds = 3;
  for (const int speed : {1, 2, 4}) {
    form.dialog.DropSpeed = speed;
    double out = 0, back = 0;
    for (int round = 0; round < rounds; ++round) {
      QElapsedTimer clock;
      clock.start();
      form.panel.RaiseNotice(2, QStringLiteral("Проверка"));
      out += clock.nsecsElapsed() / 1e6;
      clock.restart();
      form.panel.HideErrorText();
      back += clock.nsecsElapsed() / 1e6;
    }
    std::printf("DropSpeed %d: slides out in %.0f ms, back in %.0f ms (mean of %d)\n", speed, out / rounds,
                back / rounds, rounds);
  }
  return 0;
}
