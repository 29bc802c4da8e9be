#pragma once
// What the slide-show benchmarks measure with: the show run at its timers'
// own rhythm (a fade step every 10 ms and the hold between two
// transitions, so that what the show does meanwhile, reading the next
// file, has the time it has in a real run), each tick timed by the clock
// and by the processor time the window's thread spent; and the program's
// resident memory.

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "AppearanceProbe.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"

namespace bench {

inline long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

// The window at 1600 x 900 with the dialog open on section 1, page 1.1,
// whose preview a show runs in; false when the preview is not shown.
inline bool ShowPreview(Form1& form) {
  form.RunLoad();
  form.Widget()->resize(1600, 900);
  form.Widget()->show();
  form.Label46.Click();
  forms::DoEvents();
  return AppearanceProbe::SlidePreviewShown(form.appearance);
}

inline double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct ShowTicks {
  // The fade steps, and the load ticks that put the next slide on display.
  std::vector<double> steps, stepsCpu, loads, loadsCpu;
};

// `cycles` whole transitions of the show running on `form`, each followed
// by its hold.
inline ShowTicks RunShow(Form1& form, int cycles) {
  ShowTicks ticks;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    while (form.ModifyPictureTimer.Enabled()) {
      const bool load = AppearanceProbe::SlideShowFadeStep(form.appearance) == 0;
      QElapsedTimer clock;
      const double cpu = ThreadCpuMilliseconds();
      clock.start();
      form.ModifyPictureTimer.Tick();
      (load ? ticks.loads : ticks.steps).push_back(clock.nsecsElapsed() / 1e6);
      (load ? ticks.loadsCpu : ticks.stepsCpu).push_back(ThreadCpuMilliseconds() - cpu);
      QThread::msleep(static_cast<unsigned long>(form.ModifyPictureTimer.Interval()));
    }
    QThread::msleep(static_cast<unsigned long>(form.SlideShowTimer.Interval()));
    form.SlideShowTimer.Tick();
  }
  return ticks;
}

inline void PrintCosts(const char* what, std::vector<double> costs) {
  if (costs.empty()) return;
  const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size());
  std::sort(costs.begin(), costs.end());
  std::printf("%s: mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms over %zu\n", what, mean,
              costs[costs.size() * 99 / 100], costs.back(), costs.size());
}

}  // namespace bench
