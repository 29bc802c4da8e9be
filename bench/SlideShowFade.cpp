// Prints what the slide show costs: one step of the fade (the 10 ms timer's
// tick) at the previews' size with photographs of 3000 x 2000 pixels, mean
// and worst over whole transitions, the load ticks apart (they put the next
// slide on display); how long a show over a folder of 2,000 pictures takes to
// start; and the memory over 200 slides.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "AppearanceProbe.h"
#include "BenchApp.h"
#include "ScriptedPlatform.h"
#include "appearance/Appearance.h"
#include "forms/DoEvents.h"
#include "mainwindow/Form1.h"

namespace {

// A photograph-like picture: gradients and a few shapes, a colour per seed.
QImage Photo(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 230));
  gradient.setColorAt(1, QColor::fromHsv((seed * 37 + 120) % 360, 180, 90));
  painter.fillRect(image.rect(), gradient);
  for (int k = 0; k < 12; ++k) {
    painter.setBrush(QColor::fromHsv((seed * 53 + k * 29) % 360, 160, 200));
    painter.drawEllipse(QPoint((k * 997 + seed * 131) % width, (k * 571 + seed * 71) % height), width / 9, height / 7);
  }
  return image;
}

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

double Milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Cost {
  double wall, cpu;
};

// One tick of the transition timer, timed by the clock and by the processor
// time this thread spent in it (which a busy machine does not inflate).
Cost TimedTick(Form1& form) {
  QElapsedTimer clock;
  const double cpu = ThreadCpuMilliseconds();
  clock.start();
  form.ModifyPictureTimer.Tick();
  return {Milliseconds(clock), ThreadCpuMilliseconds() - cpu};
}

void PrintCosts(const char* what, std::vector<double> costs) {
  const double mean = std::accumulate(costs.begin(), costs.end(), 0.0) / costs.size();
  std::sort(costs.begin(), costs.end());
  std::printf("%s: mean %.3f ms, 99th percentile %.3f ms, worst %.3f ms over %zu\n", what, mean,
              costs[costs.size() * 99 / 100], costs.back(), costs.size());
}

void Start(Form1& form, support::ScriptedPlatform& services, const QString& chosen) {
  services.fileDialog.Answer(chosen);
  form.Label51.Click();
}

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  support::ScriptedPlatform services;
  Form1 form(services.Get());
  form.RunLoad();
  form.Widget()->resize(1600, 900);
  form.Widget()->show();
  form.Label46.Click();  // the dialog open on section 1, page 1.1: its preview shown
  forms::DoEvents();
  if (!AppearanceProbe::SlidePreviewShown(form.appearance)) {
    std::printf("the dialog's preview is not shown\n");
    return 1;
  }

  // Whole transitions over three photographs.
  QTemporaryDir photos;
  for (int k = 0; k < 3; ++k) Photo(3000, 2000, k).save(photos.filePath(QStringLiteral("p%1.jpg").arg(k)), "JPG", 90);
  Start(form, services, photos.filePath(QStringLiteral("p0.jpg")));
  std::vector<double> steps, stepsCpu, loads, loadsCpu;
  // The ticks come at the timers' own rhythm: a fade step every 10 ms, and
  // the hold between two transitions, so that what the show does meanwhile
  // (reading the next file) has the time it has in a real run.
  for (int cycle = 0; cycle < 6; ++cycle) {
    while (form.ModifyPictureTimer.Enabled()) {
      const bool load = AppearanceProbe::SlideShowFadeStep(form.appearance) == 0;
      const Cost cost = TimedTick(form);
      (load ? loads : steps).push_back(cost.wall);
      (load ? loadsCpu : stepsCpu).push_back(cost.cpu);
      QThread::msleep(static_cast<unsigned long>(form.ModifyPictureTimer.Interval()));
    }
    QThread::msleep(static_cast<unsigned long>(form.SlideShowTimer.Interval()));
    form.SlideShowTimer.Tick();
  }
  // The very first step allocates the previews' surfaces; the rest are the
  // steady rhythm.
  std::printf("first fade step: %.3f ms\n", steps.front());
  steps.erase(steps.begin());
  stepsCpu.erase(stepsCpu.begin());
  PrintCosts("fade step, 3000x2000 slides, clock    ", steps);
  PrintCosts("fade step, 3000x2000 slides, processor", stepsCpu);
  PrintCosts("load tick (a 3000x2000 JPEG comes on display), clock    ", loads);
  PrintCosts("load tick (a 3000x2000 JPEG comes on display), processor", loadsCpu);
  form.Label51.Click();  // stopped

  // A folder of 2,000 pictures: the first 200 of them photographs.
  QTemporaryDir many;
  for (int k = 0; k < 2000; ++k) {
    const QString name = many.filePath(QStringLiteral("s%1.jpg").arg(k, 4, 10, QLatin1Char('0')));
    Photo(k < 200 ? 800 : 32, k < 200 ? 600 : 24, k).save(name, "JPG", 85);
  }
  QElapsedTimer clock;
  clock.start();
  services.fileDialog.Answer(many.filePath(QStringLiteral("s0000.jpg")));
  form.AnimationPassCounter = 2;
  form.appearance.SlideShowOpenPicture();
  std::printf("start over 2,000 pictures: %.1f ms (%lld names listed)\n", Milliseconds(clock),
              static_cast<long long>(AppearanceProbe::SlideShowListing(form.appearance).size()));
  const long before = ResidentKilobytes();
  for (int slide = 1; slide <= 200; ++slide) {
    while (form.ModifyPictureTimer.Enabled()) form.ModifyPictureTimer.Tick();
    form.SlideShowTimer.Tick();
    if (slide == 1 || slide % 50 == 0) std::printf("  slide %3d: resident %ld KB\n", slide, ResidentKilobytes());
  }
  std::printf("memory over 200 slides: %ld KB before, %ld KB after\n", before, ResidentKilobytes());
  return 0;
}
