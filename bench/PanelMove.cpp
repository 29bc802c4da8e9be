// Prints how long the task panel takes to move to the other edge of a
// window 1600 pixels wide and back, at each drop speed, with the forms
// layer's own pacing, and how many frames (visible changes of the panel's
// place) each move draws. The window is shown, so that every step is
// painted as on a real display.

#include <QElapsedTimer>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace {

constexpr int WindowPixels = 1600;

struct Move {
  double milliseconds = 0;
  long long frames = 0;
};

// One move as the option's item starts it, timed, its frames counted.
Move MoveOnce(Form1& form) {
  Move move;
  double last = form.Picture1.Left();
  forms::Pacing::SetPassHook([&] {
    if (form.Picture1.Left() != last) {
      last = form.Picture1.Left();
      ++move.frames;
    }
  });
  QElapsedTimer clock;
  clock.start();
  form.dialog.handlers.Run(QStringLiteral("OpenMenu1218SMN1"));
  move.milliseconds = clock.nsecsElapsed() / 1e6;
  forms::Pacing::SetPassHook({});
  return move;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  form.SetWindowState(forms::WindowNormal);
  form.Move(0, 0, WindowPixels * 15, 900 * 15);
  form.Show();
  for (int i = 0; i < 50; ++i) forms::DoEvents();
  std::printf("pass period %lld us, window %.0f twips (%.0f px) wide, panel %.0f twips\n",
              static_cast<long long>(forms::Pacing::MinimumPassPeriod().count()), form.Width(), form.Width() / 15,
              form.Picture1.Width());

  for (const int speed : {1, 2, 4}) {
    form.dialog.DropSpeed = speed;
    const Move right = MoveOnce(form);
    const Move left = MoveOnce(form);
    std::printf("DropSpeed %d: to the right %.0f ms, %lld frames; back %.0f ms, %lld frames\n", speed,
                right.milliseconds, right.frames, left.milliseconds, left.frames);
  }
  return 0;
}
