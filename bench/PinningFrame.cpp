// Prints how long pinning a page frame takes, from the drop on the task
// panel to the end of the inset's growth, at each drop speed, with the
// forms layer's own pacing, and how many visible steps the growth draws.

#include <QElapsedTimer>
#include <cstdio>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "TaskPanelProbe.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "insets/Insets.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

int main(int argc, char** argv) {
  BenchApp app(argc, argv);

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  form.Label46.Click();  // the dialog shows page 1.1
  std::printf("pass period %lld us\n", static_cast<long long>(forms::Pacing::MinimumPassPeriod().count()));

  // Every move of section 2's header is one visible step of the growth.
  double lastTop = 0;
  int frames = 0;
  forms::Pacing::SetPassHook([&] {
    if (form.Picture3.Top() != lastTop) ++frames;
    lastTop = form.Picture3.Top();
  });

  const int rounds = 5;
  for (const int speed : {1, 2, 4}) {
    form.dialog.DropSpeed = speed;
    double total = 0;
    int drawn = 0;
    for (int round = 0; round < rounds; ++round) {
      // Frame 1 of page 1.1 not pinned yet: its slot is empty.
      form.panel.PinnedFrameFlags(1, 1, 1) = false;
      form.Label38.SetVisible(false);
      form.insets.InfMenuParam(1);
      form.insets.MenuItemsPosition(1);
      forms::DoEvents();

      lastTop = form.Picture3.Top();
      frames = 0;
      QElapsedTimer clock;
      clock.start();
      // The user lets frame 1 go over the panel's background.
      form.panel.PageFrameDragged[1] = true;
      form.dialog.DragTargetName = QStringLiteral("PICTURE1");
      TaskPanelProbe::DragDropBarElement(form.panel);
      total += clock.nsecsElapsed() / 1e6;
      drawn += frames;
      if (!form.Label38.Visible()) std::printf("the frame was not pinned\n");
    }
    std::printf("DropSpeed %d: pinning %.0f ms, %d visible steps (mean of %d)\n", speed, total / rounds, drawn / rounds,
                rounds);
  }
  forms::Pacing::SetPassHook({});
  return 0;
}
