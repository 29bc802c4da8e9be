// Prints how long a slot of an information inset takes to unfold and to
// fold at each drop speed, for a slot of one row and one of four rows, on
// the offscreen platform with the forms layer's own pacing, driven through
// the slot label's click handler; and how many steps of the inset reached
// the event loop (the frames it could draw).

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "dialog/Dialog.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"
#include "taskpanel/TaskPanel.h"

namespace {

struct Figures {
  double unfoldMs = 0, foldMs = 0;
  double cpuMs = 0;  // processor time of the process over both
  long long unfoldFrames = 0, foldFrames = 0;
};

// Counts the passes after which the inset stands at a new height.
class FrameCounter {
 public:
  explicit FrameCounter(const forms::Control& inset) : inset_(inset) {
    forms::Pacing::SetPassHook([this] {
      if (inset_.Height() != last_) ++frames_;
      last_ = inset_.Height();
    });
  }
  ~FrameCounter() { forms::Pacing::SetPassHook({}); }
  long long Frames() const { return frames_; }

 private:
  const forms::Control& inset_;
  double last_ = inset_.Height();
  long long frames_ = 0;
};

Figures Measure(forms::Label& slot, const forms::Control& inset, int rounds) {
  Figures f;
  const std::clock_t cpuStart = std::clock();
  for (int round = 0; round < rounds; ++round) {
    QElapsedTimer clock;
    {
      FrameCounter frames(inset);
      clock.start();
      slot.Click();
      f.unfoldMs += clock.nsecsElapsed() / 1e6;
      f.unfoldFrames += frames.Frames();
    }
    {
      FrameCounter frames(inset);
      clock.restart();
      slot.Click();
      f.foldMs += clock.nsecsElapsed() / 1e6;
      f.foldFrames += frames.Frames();
    }
  }
  f.cpuMs = 1000.0 * (std::clock() - cpuStart) / CLOCKS_PER_SEC / rounds;
  f.unfoldMs /= rounds;
  f.foldMs /= rounds;
  f.unfoldFrames /= rounds;
  f.foldFrames /= rounds;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);

  support::ScriptedPlatform services;
  services.dataPlace.root = app.DataRoot();
  Form1 form(services.Get());
  form.RunLoad();
  // Section 4 on page 4.2, whose frames unfold one row each.
  for (int frame = 1; frame <= 4; ++frame) form.panel.PinnedFrameFlags(4, 2, frame) = true;
  form.panel.OpenSectionOnPage(4, 2);
  std::printf("pass period %lld us\n", static_cast<long long>(forms::Pacing::MinimumPassPeriod().count()));

  const int rounds = 5;
  for (const int speed : {1, 2, 4}) {
    form.dialog.DropSpeed = speed;
    const Figures four = Measure(form.Label38, form.Picture11, rounds);  // "Фоновый рисунок", 4 rows
    const Figures one = Measure(form.Label64, form.Picture15, rounds);   // "1", 1 row
    std::printf(
        "DropSpeed %d: 4 rows unfold %.0f ms (%lld frames), fold %.0f ms (%lld frames); "
        "1 row unfold %.0f ms (%lld frames), fold %.0f ms (%lld frames) (mean of %d); "
        "processor busy %.0f%% of the 4-row time\n",
        speed, four.unfoldMs, four.unfoldFrames, four.foldMs, four.foldFrames, one.unfoldMs, one.unfoldFrames,
        one.foldMs, one.foldFrames, rounds, 100 * four.cpuMs / (four.unfoldMs + four.foldMs));
  }
  return 0;
}
