// Prints how long the drop-down dialog takes to open and to close at each
// drop speed, on the offscreen platform with the forms layer's own pacing,
// driven through a section header's click handler.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "forms/Font.h"
#include "mainwindow/Form1.h"

int main(int argc, char** argv) {
  BenchApp app(argc, argv);

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  std::printf("pass period %lld us\n", static_cast<long long>(forms::Pacing::MinimumPassPeriod().count()));

  const int rounds = 5;
  for (const int speed : {1, 2, 4}) {
    form.dialog.DropSpeed = speed;
    double opening = 0, closing = 0;
    for (int round = 0; round < rounds; ++round) {
      QElapsedTimer clock;
      clock.start();
      form.Label46.Click();  // opens section 1's dialog
      opening += clock.nsecsElapsed() / 1e6;
      clock.restart();
      form.Label46.Click();  // closes it
      closing += clock.nsecsElapsed() / 1e6;
    }
    std::printf("DropSpeed %d: opening %.0f ms, closing %.0f ms (mean of %d)\n", speed, opening / rounds,
                closing / rounds, rounds);
  }
  return 0;
}
